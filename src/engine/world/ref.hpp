#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

/// Finds an instance again for as long as it lives. Ids count up in creation order and are never reused.
struct InstanceHandle {
    std::uint32_t slot = 0;
    std::uint32_t id = 0;

    bool is_alive() const;
};

/// A weak reference to an instance: it reads as a pointer, which is null once the instance is gone.
/// Keep a Ref; a plain pointer or reference is good only until the frame's end.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(decltype(nullptr)) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), handle_(target ? target->handle() : InstanceHandle()) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && handle_.is_alive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    InstanceHandle handle_;
};

/// Those that have not gone, in order.
template <class T>
std::vector<T*> still_alive(const std::vector<Ref<T>>& refs) {
    std::vector<T*> found;
    for (T* target : refs) {
        if (target) found.push_back(target);
    }
    return found;
}
