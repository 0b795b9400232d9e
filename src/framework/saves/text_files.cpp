/*
 * Reads and writes JSON records and plain text through storage. Records saved by save_struct come
 * back through load_struct, while get_prefab_data parses a whole file and never reports a failure.
 */
#include "framework/saves/text_files.hpp"

#include "engine/core/text.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"

Record get_prefab_data(std::string_view path) {
    return storage().read_json(path).value_or(Value()).record();
}

bool save_struct(const Record& record, std::string_view path) {
    return file_write_text(path, to_json(record));
}

std::optional<Record> load_struct(std::string_view path) {
    const std::optional<std::string> text = storage().read(path);
    if (!text) return std::nullopt;
    // Without a line break, find gives npos and substr takes the whole text.
    const std::optional<Value> value = parse_json(text->substr(0, text->find('\n')));
    if (value && value->is_record()) return value->record();
    sd("Error load struct", "left default struct", "no record on the first line of", path);
    return std::nullopt;
}

std::string file_read_text(std::string_view path) {
    // An empty file and a missing one look alike to the caller.
    return storage().read(path).value_or("");
}

bool file_write_text(std::string_view path, std::string_view text) {
    return storage().write(path, text);
}

std::vector<std::string> text_read_lines(std::string_view text) {
    std::vector<std::string> lines = split(replace_all(text, "\r\n", "\n"), '\n');
    // A closing line break leaves an empty last piece: "a\r\nb\r\n" splits into a, b and "", and
    // gives two lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string text_write_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}
