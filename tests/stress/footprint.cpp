/*
 * Takes a measure of the images, instances and heap bytes the game holds, and fails a trial when a
 * later measure exceeds an earlier one. Images and instances may not rise at all, while the heap
 * may rise by up to 1 MiB.
 */
#include "stress/footprint.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include "engine/graphics/graphics.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/instances.hpp"
#include "stress/trials.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// For lists that have grown to their greatest length, and sounds and shaders that were first needed late.
constexpr size_t heap_allowance = 1 << 20;

size_t heap_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks large enough for malloc to map on their own are missing from the first figure, so the
    // second is added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

}  // namespace

Footprint Footprint::now() {
    storage().flush();
    return {graphics().image_count(), each<Instance>().count(), heap_in_use()};
}

void ensure_no_growth(const Footprint& early, const Footprint& late) {
    ensure(late.images <= early.images, fmt::format("Images grew from {} to {}", early.images, late.images));
    ensure(late.instances <= early.instances,
           fmt::format("Instances grew from {} to {}", early.instances, late.instances));
    // Subtracting early from late would wrap round in size_t when the heap has shrunk.
    ensure(late.heap_bytes <= early.heap_bytes + heap_allowance,
           fmt::format("Memory grew from {} to {} bytes", early.heap_bytes, late.heap_bytes));
}
