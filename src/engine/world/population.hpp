#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/world/walk.hpp"

/// Owns the instances and keeps them listed by kind. Within a frame the lists only grow, which is what makes a
/// walk safe whatever its handlers create and destroy; `sweep` tidies them between frames.
class Population {
public:
    Population() = default;
    Population(const Population&) = delete;
    ~Population();

    Instance& add(std::unique_ptr<Instance> instance);
    void remove(Instance& instance);
    void sweep();

    Instance* find(InstanceHandle handle) const;
    Walk<Instance> everyone() const { return Walk<Instance>(everyone_); }
    /// Holds the gone and the suspended too.
    const std::vector<Instance*>& listed_as(Kind kind);
    /// Farthest first, as they stand now. Good until the next `sweep`.
    Walk<Instance> sorted_by_depth();

private:
    /// A kind's list is kept from the first time that it is asked for.
    struct Family {
        Kind kind;
        std::vector<Instance*> members;
    };

    const std::vector<Family*>& families_of(const Instance& instance);

    std::vector<std::unique_ptr<Instance>> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::uint32_t last_id_ = 0;

    std::vector<Instance*> everyone_;
    std::vector<Instance*> by_depth_;
    std::vector<Instance*> gone_;
    std::unordered_map<const std::type_info*, Family> families_;
    std::unordered_map<const std::type_info*, std::vector<Family*>> families_by_class_;
};
