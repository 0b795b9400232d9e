/*
 * Plans one Ogg file for each tune or recipe, choosing the renderer by the file's extension.
 */
#include "bake/sounds.hpp"

#include <stdexcept>

#include "bake/files.hpp"
#include "bake/sounds/programs.hpp"
#include "bake/sounds/recipe.hpp"

void plan_sounds(Plan& plan) {
    plan.add_folder("content/sounds", [](const std::filesystem::path& file, const std::string&) {
        if (file.extension() != ".abc" && file.extension() != ".sfx") {
            throw std::runtime_error("a sound is a tune (.abc) or a recipe (.sfx)");
        }
        const auto render = file.extension() == ".abc" ? render_tune : render_recipe;
        const std::string text = read_whole(file);
        // Only the bare name is kept, so "bell.abc" and "bell.sfx" both ask for "sounds/bell.ogg",
        // which the plan later refuses as a clash. The text is captured by value because the job
        // runs after this function has returned.
        return std::vector<Job>{{{"sounds/" + file.stem().string() + ".ogg"}, text, [render, text] {
                                     return std::vector{encode_ogg(render(text))};
                                 }}};
    });
}
