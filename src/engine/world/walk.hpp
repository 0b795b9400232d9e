/*
 * Lets callers loop over a list of instances, or query it, while their code creates and destroys
 * instances. A walk remembers where the list is and how long it was, so what is appended later is
 * not visited. The iterator tests is_alive as it reaches each element, so what goes midway is
 * passed over. The queries are built on that iterator and share its filter.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "engine/world/instance.hpp"

/// The instances that were in a list when the walk began, in creation order, skipping those that have gone since.
/// It must not outlive the frame.
template <class T>
class Walk {
public:
    // The list is not copied: it must outlive the walk and not become shorter than the remembered
    // size. Growth does no harm, since elements are found by index.
    explicit Walk(const std::vector<Instance*>& list) : list_(&list), size_(list.size()) {}

    class Iterator {
    public:
        Iterator(const Walk& walk, size_t index) : list_(walk.list_), size_(walk.size_), index_(index) { skip_gone(); }

        T& operator*() const {
            if constexpr (std::is_base_of_v<Instance, T>) {
                return static_cast<T&>(*(*list_)[index_]);
            } else {
                // For a T that is not derived from Instance. The cast throws std::bad_cast on an
                // instance that is no T, so the list may hold only those that are.
                return dynamic_cast<T&>(*(*list_)[index_]);
            }
        }
        Iterator& operator++() {
            ++index_;
            skip_gone();
            return *this;
        }
        // Compares positions alone, so both iterators must come from the same walk.
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void skip_gone() {
            while (index_ < size_ && !(*list_)[index_]->is_alive()) ++index_;
        }

        const std::vector<Instance*>* list_;
        size_t size_;
        size_t index_;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size_}; }

    // begin() has already skipped the gone, so a list with nobody alive in it counts as empty.
    bool empty() const { return begin() == end(); }
    T* first() const { return empty() ? nullptr : &*begin(); }
    int count() const {
        return count_if([](const T&) { return true; });
    }

    template <class Test>
    T* first_where(Test test) const {
        for (T& instance : *this) {
            if (test(instance)) return &instance;
        }
        return nullptr;
    }
    template <class Test>
    std::vector<T*> where(Test test) const {
        std::vector<T*> found;
        for (T& instance : *this) {
            if (test(instance)) found.push_back(&instance);
        }
        // A snapshot: unlike the walk, it still holds an instance that goes afterwards.
        return found;
    }
    template <class Test>
    int count_if(Test test) const {
        int count = 0;
        for (T& instance : *this) count += test(instance) ? 1 : 0;
        return count;
    }

    /// By origin; the older wins a tie.
    T* nearest(Vec2 point) const {
        T* best = nullptr;
        for (T& instance : *this) {
            if (!best || distance(instance.position(), point) < distance(best->position(), point)) best = &instance;
        }
        return best;
    }
    /// By exact shape.
    std::vector<T*> at_point(Vec2 point) const {
        return where([&](const T& instance) { return instance.shape_contains(point); });
    }
    std::vector<T*> in_box(const Rect& area) const {
        return where([&](const T& instance) { return instance.box_overlaps(area); });
    }
    std::vector<T*> in_circle(Vec2 centre, double radius) const {
        return where([&](const T& each) { return each.has_shape() && each.box().overlaps_circle(centre, radius); });
    }

    void destroy_all() const {
        for (T& instance : *this) instance.destroy_now();
    }

private:
    const std::vector<Instance*>* list_;
    size_t size_;
};
