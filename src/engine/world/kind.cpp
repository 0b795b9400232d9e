/*
 * Turns kinds into readable names and back, and answers questions of descent through the registry.
 */
#include "engine/world/kind.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/world/world.hpp"

std::string class_name(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    // The demangler allocates with malloc; freeing null is harmless.
    std::free(readable);
    return name;
}

Kind Kind::named(std::string_view name) {
    return world().kinds.named(name);
}

std::string Kind::name() const {
    return type_ ? class_name(*type_) : "";
}

bool Kind::is_a(Kind ancestor) const {
    // The test needs an object, so one is built and dropped without entering the world. A kind
    // that cannot be built gives false.
    const auto specimen = world().kinds.construct(*this);
    return specimen && ancestor.includes(*specimen);
}
