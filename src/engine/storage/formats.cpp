/*
 * Turns records into the checksummed text of a map file and back, and INI text into nested
 * records. Unsealing cuts the JSON out by fixed lengths, seals it again and compares the result
 * with the input, so `seal` alone decides what a valid file looks like.
 */
#include "engine/storage/formats.hpp"

#include <fmt/core.h>
#include <ini.h>
#include <zlib.h>

#include "engine/core/text.hpp"

namespace {

// Used for its length: the zeros hold the place of the eight hex digits that `seal` prints.
constexpr std::string_view seal_start = R"({"crc32":"00000000","map":)";
constexpr std::string_view seal_end = "}\n";

std::string seal(std::string_view json) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return fmt::format(R"({{"crc32":"{:08x}","map":{}{})", checksum, json, seal_end);
}

int add_ini_value(void* sections, const char* section, const char* key, const char* value) {
    std::string_view text = value ? value : "";
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    const auto number = parse_number(text);
    // The nested record shares its fields with the one in `sections`, so this `set` fills it
    // there.
    static_cast<Record*>(sections)->ensure_record(section).set(key, number ? Value(*number) : Value(text));
    return 1;
}

}  // namespace

std::string seal_map(const Record& map) {
    return seal(to_json(map));
}

std::optional<Record> unseal_map(std::string_view bytes) {
    const size_t seal_size = seal_start.size() + seal_end.size();
    if (bytes.size() < seal_size) return std::nullopt;
    const std::string_view json = bytes.substr(seal_start.size(), bytes.size() - seal_size);
    // Compares wrapper and checksum together, before the parser sees the text.
    if (seal(json) != bytes) return std::nullopt;
    const auto map = parse_json(json);
    if (!map || !map->is_record()) return std::nullopt;
    return map->record();
}

Record parse_ini(const std::string& text) {
    Record sections;
    ini_parse_string(text.c_str(), add_ini_value, &sections);
    return sections;
}
