/*
 * Loads files from the baked data folder for the tests. Each loader starts from shipped_bytes,
 * parses or decodes what it read, and `loaded` turns an empty result into an exception that names
 * the path. Pictures and rigs stay in static maps after their first use, so repeated questions
 * about the same sprite cost one decode. The rest helps tests to state what they expect: boxes of
 * sprites, searches in lists, and name patterns with braces spelled out.
 */
#include "content/shipped.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bake/art/bitmaps.hpp"
#include "bake/art/lettering.hpp"
#include "bake/files.hpp"
#include "engine/core/text.hpp"

namespace {

const std::filesystem::path data = DATA_DIR;

template <class Thing>
Thing loaded(std::optional<Thing> thing, const std::string& path) {
    if (!thing) throw std::runtime_error(path + " does not load");
    return std::move(*thing);
}

// Takes the text between the braces, without them.
std::vector<std::string> choices_in(const std::string& braces) {
    if (braces == "L") return {languages.begin(), languages.end()};
    const size_t dots = braces.find("..");
    if (dots == std::string::npos) return split(braces, ',');
    std::vector<std::string> numbers;
    // stoi stops at the first dot, so "01..12" counts from 1 to 12.
    for (int i = std::stoi(braces); i <= std::stoi(braces.substr(dots + 2)); ++i) {
        // The position of the dots is the length of the first number and serves as the width: 2
        // for "01..12", which gives 01, 02 and on to 12.
        numbers.push_back(fmt::format("{:0{}}", i, dots));
    }
    return numbers;
}

void spell_out(const std::string& pattern, std::vector<std::string>& names) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) return names.push_back(pattern);
    const size_t close = pattern.find('}', open);
    // Fills in the first pair of braces and leaves the others to the recursion, so the last pair
    // varies fastest: "{1..3}{1,2}" gives 11, 12, 21, 22, 31, 32.
    for (const std::string& choice : choices_in(pattern.substr(open + 1, close - open - 1))) {
        spell_out(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
    }
}

}  // namespace

std::string shipped_bytes(const std::string& path) {
    return read_whole(data / replace_all(path, "\\", "/"));
}

Record shipped_record(const std::string& path) {
    return loaded(parse_json(shipped_bytes(path)), path).record();
}

const Bitmap& shipped_picture(const std::string& path) {
    // A std::map does not move its elements when it grows, so references handed out earlier stay
    // valid.
    static std::map<std::string, Bitmap> decoded;
    if (!decoded.contains(path)) decoded.emplace(path, loaded(decode_png(shipped_bytes(path)), path));
    return decoded.at(path);
}

const Rig& shipped_rig(const std::string& path) {
    static std::map<std::string, Rig> parsed;
    if (!parsed.contains(path)) parsed.emplace(path, Rig::parse(shipped_record(path)));
    return parsed.at(path);
}

std::vector<std::string> shipped_under(const std::string& folder) {
    std::vector<std::string> paths = files_under(data / folder);
    // Puts the folder back in front, so that each result can go straight to the loaders above.
    for (std::string& path : paths) path = (std::filesystem::path(folder) / path).generic_string();
    return paths;
}

Rect box_of(const std::string& sprite) {
    return sprite.ends_with(".json") ? shipped_rig(sprite).resting_box() : area_of(shipped_picture(sprite));
}

std::vector<Record> records_in(const List& list) {
    std::vector<Record> records;
    for (const Value& value : list) records.push_back(value.record());
    return records;
}

bool lists(const List& list, const Value& wanted) {
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

std::vector<std::string> spelled_out(const std::string& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : split(patterns, ' ')) {
        // Doubled or trailing spaces split into empty pieces, which are no names.
        if (!pattern.empty()) spell_out(pattern, names);
    }
    return names;
}
