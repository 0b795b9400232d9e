/*
 * Keeps one shared record for the developers' tools, whose text shows the game size as of the last
 * update and not the live one.
 */
#include "framework/persistent/debug_data.hpp"

#include <fmt/core.h>

#include "engine/core/globals.hpp"
#include "engine/core/text.hpp"
#include "framework/globals.hpp"

void DebugData::update() {
    game_width = global().game_width;
    game_height = global().game_height;
}

std::string DebugData::toString() const {
    // Doubled braces print as single ones in a format string.
    return fmt::format(
        "{{\n    editor_mode : {}\n    game_width : {}\n    game_height : {}\n    editor_jsons_type : {}\n}}",
        editor_mode, number_text(game_width), number_text(game_height), editor_jsons_type);
}

DebugData& debug_data() {
    return globals<DebugData>();
}
