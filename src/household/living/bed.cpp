/*
 * Gathers the bedding that painting a bed covers, in two stages and in that order, leaving out
 * pieces whose paint info names no item.
 */
#include "household/living/bed.hpp"

namespace {

template <class Bedding>
std::vector<Ref<obj_item>> paintable() {
    const auto found =
        each<Bedding>().where([](const obj_item& item) { return !item.data.paint_info().item().empty(); });
    return {found.begin(), found.end()};
}

}  // namespace

std::vector<std::vector<Ref<obj_item>>> obj_item_bed::etap_painting_instances() const {
    return {paintable<obj_item_bed_blanket>(), paintable<obj_item_bed_coach>()};
}
