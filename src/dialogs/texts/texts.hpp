#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.hpp"

/// Loads the text table in the current language. It keeps that language until it is told to change.
void ums_scr_loc_text();
void ums_scr_change_loc();
/// `value` takes the place of every "$_". An unknown key stands for itself.
std::string ums_get_loc_text(std::string_view key, std::string_view value = "");

/// A link's label; "_" for an unknown key.
std::string get_text(std::string_view key, std::string_view language);

enum class DialogText {
    rate_us = 6,
    ok = 7,
    no_internet = 8,
    leave_feedback = 10,
    like_game = 11,
    exit = 14,
    retry_download = 17,
    start_in_english = 18,
    another_language = 19,
    no_internet_wide = 20,
};

/// White and centred, in the text table's language. It is rendered when first asked for, outlasts room changes, and
/// is freed by the next build.
Image spr_text(DialogText text);

/// Has every dialog text rendered anew, from the text table as it stands, when it is next asked for.
void build_dialog_texts();
/// The same after switching the table to the current language.
void rebuild_dialog_texts();
