/*
 * Looks up the dialogs' texts and turns them into images that are kept until the next build. A
 * missing image is rendered by render_dialog_text, which takes most of its words from
 * ums_get_loc_text. The language for those words is stored in DialogTexts beside the images, while
 * link labels follow the language they are asked for. After a change of language both the stored
 * language and the images have to be renewed, which rebuild_dialog_texts does.
 */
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
    /// Rendered when first shown, since most are never shown in a run.
    std::map<DialogText, Image> images;
};

Image wrapped(std::string_view text, double size, double width) {
    return _text_to_sprite(text, size, TextLook::centred, width);
}

Image fitted(std::string_view text, double size, Vec2 box) {
    return ums_resize(size, text, TextLook::centred, box.x, box.y);
}

Image render_dialog_text(DialogText text) {
    switch (text) {
    case DialogText::rate_us: return fitted(ums_get_loc_text("rate_us"), 26, {200, 100});
    case DialogText::ok: return wrapped(ums_get_loc_text("ok"), 36, 250);
    case DialogText::no_internet: return wrapped(ums_get_loc_text("no_internet"), 36, 425);
    case DialogText::leave_feedback: return wrapped(ums_get_loc_text("leave_feedback"), 26, 400);
    case DialogText::like_game:
        return fitted(ums_get_loc_text("like_game") + "\n" + ums_get_loc_text("rate_it"), 32, {1000, 120});
    case DialogText::exit: return wrapped(ums_get_loc_text("exit"), 36, 350);
    // Shown only while no language has been chosen.
    case DialogText::retry_download: return wrapped("retry download", 26, 200);
    case DialogText::start_in_english: return wrapped("start en language", 26, 200);
    case DialogText::another_language: return wrapped("select another language", 26, 200);
    case DialogText::no_internet_wide: return wrapped(ums_get_loc_text("no_internet"), 32, 800);
    }
    return {};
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
    // The values follow the order of loc_key, so "exit", at position 4 there, takes loc_val[4].
    return replace_all(translation_for(globals<DialogTexts>().language).loc_val[position], "$_", value);
}

std::string get_text(std::string_view key, std::string_view language) {
    if (key != "terms_of_use" && key != "privacy_policy") return "_";
    const Translation& texts = translation_for(language);
    const std::string_view label = key == "terms_of_use" ? texts.terms_of_use : texts.privacy_policy;
    // A language without a label of its own asks again for English, so English must have both.
    return label.empty() ? get_text(key, "en") : std::string(label);
}

std::string get_text(std::string_view key) {
    return get_text(key, global().current_mod);
}

Image spr_text(DialogText text) {
    // A first request puts an empty image in the map, which is then filled in place through the
    // reference.
    Image& image = globals<DialogTexts>().images[text];
    if (!image) image = render_dialog_text(text);
    return image;
}

void build_dialog_texts() {
    auto& images = globals<DialogTexts>().images;
    // Freed before clear(), after which the map could no longer reach them.
    for (const auto& [text, image] : images) image.free();
    images.clear();
}

void rebuild_dialog_texts() {
    ums_scr_change_loc();
    build_dialog_texts();
}
