#include "dialogs/texts/texts.hpp"

#include <map>

#include "dialogs/texts/translations.hpp"
#include "engine/core/globals.hpp"
#include "engine/core/text.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/text_images.hpp"
#include "framework/upcalls.hpp"

namespace {

struct DialogTexts {
    std::string language;
    std::map<DialogText, Image> images;
};

Image wrapped(std::string_view text, double size, double width) {
    return _text_to_sprite(text, size, TextLook::centred, width);
}

Image fitted(std::string_view text, double size, Vec2 box) {
    return ums_resize(size, text, TextLook::centred, box.x, box.y);
}

std::map<DialogText, Image> render_dialog_texts() {
    using enum DialogText;
    return {
        {rate_us, fitted(ums_get_loc_text("rate_us"), 26, {200, 100})},
        {ok, wrapped(ums_get_loc_text("ok"), 36, 250)},
        {no_internet, wrapped(ums_get_loc_text("no_internet"), 36, 425)},
        {leave_feedback, wrapped(ums_get_loc_text("leave_feedback"), 26, 400)},
        {like_game, fitted(ums_get_loc_text("like_game") + "\n" + ums_get_loc_text("rate_it"), 32, {1000, 120})},
        {exit, wrapped(ums_get_loc_text("exit"), 36, 350)},
        // Shown only while no language has been chosen.
        {retry_download, wrapped("retry download", 26, 200)},
        {start_in_english, wrapped("start en language", 26, 200)},
        {another_language, wrapped("select another language", 26, 200)},
        {no_internet_wide, wrapped(ums_get_loc_text("no_internet"), 32, 800)},
    };
}

}  // namespace

void ums_scr_loc_text() {
    globals<DialogTexts>().language = global().current_mod;
}

void ums_scr_change_loc() {
    ums_scr_loc_text();
}

std::string ums_get_loc_text(std::string_view key, std::string_view value) {
    const int position = array_find(loc_key, key);
    if (position < 0) return std::string(key);
    return replace_all(translation_for(globals<DialogTexts>().language).loc_val[position], "$_", value);
}

std::string get_text(std::string_view key, std::string_view language) {
    if (key != "terms_of_use" && key != "privacy_policy") return "_";
    const Translation& texts = translation_for(language);
    const std::string_view label = key == "terms_of_use" ? texts.terms_of_use : texts.privacy_policy;
    return label.empty() ? get_text(key, "en") : std::string(label);
}

std::string get_text(std::string_view key) {
    return get_text(key, global().current_mod);
}

Image spr_text(DialogText text) {
    return globals<DialogTexts>().images[text];
}

void build_dialog_texts() {
    auto& images = globals<DialogTexts>().images;
    for (const auto& [text, image] : images) image.free();
    images = render_dialog_texts();
}

void rebuild_dialog_texts() {
    ums_scr_change_loc();
    build_dialog_texts();
}
