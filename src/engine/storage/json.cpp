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

/// Builds the values as the parser reads them. The parser's own tree would be slower to build than the values, since
/// its ordered objects copy all their members each time they grow.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    Value result() const { return result_; }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t) override { return open(Record()); }
    bool start_array(std::size_t) override { return open(List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    /// Added to the record or list that is open, under the last key read; the first is the result.
    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (open_.back().is_record()) {
            open_.back().record().set(key_, std::move(value));
        } else {
            open_.back().list().push_back(std::move(value));
        }
        return true;
    }

    /// Records and lists are shared, so one is filled after it has been added.
    bool open(Value container) {
        add(container);
        open_.push_back(std::move(container));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Value result_;
    std::vector<Value> open_;
    std::string key_;
};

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
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.result();
}

std::string to_json(const Value& value) {
    return from_value(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}
