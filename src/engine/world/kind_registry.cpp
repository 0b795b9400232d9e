/*
 * Looks kinds up by class name and builds them by type.
 */
#include "engine/world/kind_registry.hpp"

void KindRegistry::add(Kind kind, Factory factory) {
    by_name_[kind.name()] = kind;
    // A kind without a factory can still be named, but `construct` gives null for it.
    if (factory) factories_[kind.type_] = factory;
}

Kind KindRegistry::named(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? Kind() : found->second;
}

std::unique_ptr<Instance> KindRegistry::construct(Kind kind) const {
    const auto found = factories_.find(kind.type_);
    return std::unique_ptr<Instance>(found == factories_.end() ? nullptr : found->second());
}
