#include "framework/images/loading.hpp"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/globals.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/surface.hpp"
#include "engine/services/services.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/storage/paths.hpp"
#include "framework/helpers/log.hpp"

namespace {

struct LoadedImages {
    std::map<std::string, Image, std::less<>> by_name;
    /// The freeing queue.
    std::vector<Image> load_res;
};

Image failed_picture(std::string_view path) {
    services().prompts().message_async("sprite load error: " + std::string(path));
    return spr_gear();
}

Image load_picture(std::string_view path) {
    const Image picture = Image::load(path);
    if (!picture) return failed_picture(path);
    picture.set_origin(picture.size() / 2);
    return picture;
}

bool is_stand_in(Image image) {
    return image == spr_gear() || image == skeleton_fake();
}

}  // namespace

Image spr_gear() {
    return Image::builtin("spr_gear");
}

Image skeleton_fake() {
    return Image::builtin("skeleton_fake");
}

Image loadSprite(std::string_view path, std::string_view name) {
    if (const Image kept = loaded_sprite(name)) return kept;
    // The name is tested first, so "spr_gear" never reads a file. A path with ".json" anywhere in
    // it counts as a skeleton.
    const Image image = name == "spr_gear"        ? spr_gear()
                        : contains(path, ".json") ? load_animation(path)
                                                  : load_picture(path);
    globals<LoadedImages>().by_name[std::string(name)] = image;
    return is_stand_in(image) ? image : free_with_room(image);
}

Image load_stored_sprite(std::string_view path, std::string_view name) {
    // Refused before loadSprite is reached, so the failure is not kept under the name, nor is an
    // image already kept there returned.
    return leaves_save_area(path) ? failed_picture(path) : loadSprite(path, name);
}

Image loaded_sprite(std::string_view name) {
    const auto& by_name = globals<LoadedImages>().by_name;
    const auto found = by_name.find(name);
    return found != by_name.end() && found->second ? found->second : Image();
}

void forget_sprite(std::string_view name) {
    // Drops only the name. An image that was queued stays in the queue and is still freed by
    // FreeRes.
    globals<LoadedImages>().by_name.erase(std::string(name));
}

Image load_animation(std::string_view path) {
    constexpr int tries = 3;
    for (int i = 0; i < tries; ++i) {
        if (const Image skeleton = load_skeleton(path)) return skeleton;
    }
    sd("AAAAAA ANIM LOAD FAIL", path);
    return skeleton_fake();
}

Image free_with_room(Image image) {
    globals<LoadedImages>().load_res.push_back(image);
    return image;
}

void FreeRes() {
    // The queue is emptied as it is taken, so the next FreeRes does not free the same images
    // again.
    for (const Image image : std::exchange(globals<LoadedImages>().load_res, {})) sprite_safe_delete(image);
}

void sprite_safe_delete(Image image) {
    if (!is_stand_in(image)) image.free();
}

void surface_safe_delete(Surface& surface) {
    surface = {};
}
