#pragma once

#include <memory>
#include <typeinfo>

void* find_globals(const std::type_info& type, std::shared_ptr<void> (*make)());

/// The running game's one T, made at first use and gone with the game. This is where run-wide state lives.
template <class T>
T& globals() {
    return *static_cast<T*>(find_globals(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}
