/*
 * Keeps the owning slots and several lists of plain pointers into them in step. Adding puts an
 * instance in a slot and in the list of every family that includes it; removing merely marks it.
 * `sweep` then takes the marked ones out of the lists before deleting them, so it must not run
 * while a list is being walked.
 */
#include "engine/world/population.hpp"

#include <algorithm>
#include <utility>

namespace {

bool is_drawn_before(const Instance* a, const Instance* b) {
    // Ids are unique, so ties in depth still have one fixed order, even under an unstable sort.
    return a->depth != b->depth ? a->depth > b->depth : a->handle().id < b->handle().id;
}

}  // namespace

Population::~Population() {
    // `remove` leaves this list untouched, so the loop over it is sound.
    for (Instance* instance : everyone_) remove(*instance);
    sweep();
}

Instance& Population::add(std::unique_ptr<Instance> owned) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    Instance& instance = *owned;
    // A reused slot gets a new id, which makes older handles to that slot fail in `find`.
    instance.handle_ = {free_slots_.back(), ++last_id_};
    instance.state_ = Instance::State::alive;
    slots_[free_slots_.back()] = std::move(owned);
    free_slots_.pop_back();

    everyone_.push_back(&instance);
    for (Family* family : families_of(instance)) family->members.push_back(&instance);
    return instance;
}

void Population::remove(Instance& instance) {
    if (instance.state_ == Instance::State::gone) return;
    instance.state_ = Instance::State::gone;
    gone_.push_back(&instance);
}

void Population::sweep() {
    // A destructor may remove further instances.
    while (!gone_.empty()) {
        const auto is_gone = [](const Instance* instance) { return instance->state_ == Instance::State::gone; };
        std::erase_if(everyone_, is_gone);
        std::erase_if(by_depth_, is_gone);
        for (auto& [type, family] : families_) std::erase_if(family.members, is_gone);

        // The list is emptied first, so removals made by a destructor collect for the next pass
        // and do not disturb this loop.
        for (Instance* instance : std::exchange(gone_, {})) {
            const std::uint32_t slot = instance->handle_.slot;
            slots_[slot].reset();
            free_slots_.push_back(slot);
        }
    }
}

Instance* Population::find(InstanceHandle handle) const {
    Instance* instance = handle.slot < slots_.size() ? slots_[handle.slot].get() : nullptr;
    return instance && instance->handle_.id == handle.id && instance->is_alive() ? instance : nullptr;
}

const std::vector<Instance*>& Population::listed_as(Kind kind) {
    const auto [entry, is_new] = families_.try_emplace(kind.type_, Family{kind});
    Family& family = entry->second;
    if (is_new) {
        // The cached lists per class lack the new family; left in place, they would keep later
        // instances out of it.
        families_by_class_.clear();
        for (Instance* instance : everyone_) {
            if (kind.includes(*instance)) family.members.push_back(instance);
        }
    }
    return family.members;
}

const std::vector<Population::Family*>& Population::families_of(const Instance& instance) {
    // Cached by exact class, so the family tests run once per class rather than for each instance
    // added.
    const auto [entry, is_new] = families_by_class_.try_emplace(&typeid(instance));
    if (is_new) {
        for (auto& [type, family] : families_) {
            if (family.kind.includes(instance)) entry->second.push_back(&family);
        }
    }
    return entry->second;
}

Walk<Instance> Population::sorted_by_depth() {
    // Last frame's order is kept because it is nearly always still right. The newcomers stand last in both lists.
    by_depth_.insert(by_depth_.end(), everyone_.begin() + std::ssize(by_depth_), everyone_.end());
    for (Instance* instance : by_depth_) {
        // NaN compares false with everything, which would break the strict ordering that the sort
        // requires.
        if (std::isnan(instance->depth)) instance->depth = 0;
    }
    // The check is linear, so a frame in which the order still holds costs no sort.
    if (!std::ranges::is_sorted(by_depth_, is_drawn_before)) std::ranges::sort(by_depth_, is_drawn_before);
    return Walk<Instance>(by_depth_);
}
