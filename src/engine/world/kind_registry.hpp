#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/world/instance.hpp"

/// The kinds that can be found and made by name.
class KindRegistry {
public:
    template <class T>
    void add() {
        Factory factory = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            factory = []() -> Instance* { return new T; };
        }
        add(Kind::of<T>(), factory);
    }

    Kind named(std::string_view name) const;
    /// An object that is not yet part of the world. Null for a kind that is not here or that needs arguments.
    std::unique_ptr<Instance> construct(Kind kind) const;

private:
    using Factory = Instance* (*)();

    void add(Kind kind, Factory factory);

    std::map<std::string, Kind, std::less<>> by_name_;
    std::map<const std::type_info*, Factory> factories_;
};
