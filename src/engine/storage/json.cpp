#include <nlohmann/json.hpp>

#include "engine/storage/record.hpp"

namespace {

using Json = nlohmann::ordered_json;

/// Reading, writing and freeing all recurse, so depth is what a hostile file could crash them with.
constexpr int deepest_nesting = 64;

/// Counts brackets outside strings, in one pass: the parser's own depth callback makes it rescan every list at the
/// end of each of its members, which is quadratic in a room's items. Text that is not JSON is left to the parser.
bool nests_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (in_string) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest_nesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Value to_value(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get_ref<const std::string&>();
    if (json.is_array()) {
        List list;
        for (const Json& element : json) list.push_back(to_value(element));
        return list;
    }
    if (json.is_object()) {
        Record record;
        for (const auto& field : json.items()) record.set(field.key(), to_value(field.value()));
        return record;
    }
    return {};
}

Json from_number(double number) {
    if (std::isinf(number)) return to_text(number);
    const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json from_value(const Value& value) {
    if (value.is_flag()) return value.flag();
    if (value.is_number()) return from_number(value.number());
    if (value.is_text()) return value.text();
    if (value.is_list()) {
        Json array = Json::array();
        for (const Value& element : value.list()) array.push_back(from_value(element));
        return array;
    }
    if (value.is_record()) {
        Json object = Json::object();
        for (const auto& [key, member] : value.record()) object[key] = from_value(member);
        return object;
    }
    return {};
}

}  // namespace

std::optional<Value> parse_json(std::string_view text) {
    if (nests_too_deep(text)) return std::nullopt;
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return to_value(json);
}

std::string to_json(const Value& value) {
    return from_value(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}
