#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Value;
struct Field;

/// A JSON array. Copies share their elements; `clone` makes a separate one.
class List {
public:
    List();
    /// `List{a}` holds a, even when a is itself a list.
    List(std::initializer_list<Value> values);

    int size() const;
    bool empty() const { return size() == 0; }
    /// Null outside the list.
    Value operator[](int index) const;
    const Value* begin() const;
    const Value* end() const;

    void push_back(Value value);
    /// Grows the list with nulls as needed. A negative index does nothing.
    void set(int index, Value value);
    void insert(int index, Value value);
    void erase(int index);
    void clear();

    List clone() const;
    bool operator==(const List& other) const;

private:
    std::shared_ptr<std::vector<Value>> values_;
};

/// An open JSON object that keeps its keys in order. Copies share their fields, nested records and lists
/// included; `clone` makes a separate one. A getter gives its fallback for a missing or ill-typed value.
class Record {
public:
    Record();
    Record(std::initializer_list<Field> fields);

    int size() const;
    bool empty() const { return size() == 0; }
    bool has(std::string_view key) const;
    /// Null when absent.
    Value operator[](std::string_view key) const;
    std::vector<std::string> keys() const;
    const Field* begin() const;
    const Field* end() const;

    double number(std::string_view key, double fallback = 0) const;
    int integer(std::string_view key, int fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    std::string text(std::string_view key, std::string_view fallback = "") const;
    /// The nested one itself, or an empty one that belongs to nothing.
    Record record(std::string_view key) const;
    List list(std::string_view key) const;

    /// The nested one itself, which is first put there if need be.
    Record ensure_record(std::string_view key);
    List ensure_list(std::string_view key);

    void set(std::string_view key, Value value);
    void set_if_absent(std::string_view key, Value value);
    /// Sets every top-level key of `other` here; nested values are shared.
    void merge(const Record& other);
    void erase(std::string_view key);
    void clear();

    Record clone() const;
    bool is_same(const Record& other) const { return fields_ == other.fields_; }
    /// By content, in any order.
    bool operator==(const Record& other) const;

private:
    const Value& find(std::string_view key) const;

    std::shared_ptr<std::vector<Field>> fields_;
};

/// Any JSON value. Flags and numbers read as each other, and the text "infinity" reads as that number.
class Value {
public:
    Value() = default;
    /// A template, so that no pointer turns into a flag.
    Value(std::same_as<bool> auto flag) : type_(Type::flag), number_(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : type_(Type::number), number_(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(const std::string& text);
    Value(Record record);
    Value(List list);

    bool is_null() const { return type_ == Type::null; }
    bool is_flag() const { return type_ == Type::flag; }
    bool is_number() const { return type_ == Type::number; }
    bool is_text() const { return type_ == Type::text; }
    bool is_record() const { return type_ == Type::record; }
    bool is_list() const { return type_ == Type::list; }

    double number(double fallback = 0) const;
    int integer(int fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = "") const;
    Record record() const;
    List list() const;

    Value clone() const;
    /// By content; numbers within the tolerance.
    bool operator==(const Value& other) const;

private:
    enum class Type { null, flag, number, text, record, list };

    template <class T>
    const T& boxed() const {
        return *static_cast<const T*>(box_.get());
    }

    Type type_ = Type::null;
    double number_ = 0;
    std::shared_ptr<const void> box_;
};

struct Field {
    std::string key;
    Value value;
};

/// None when the text is not JSON, or is nested deeper than any real file.
std::optional<Value> parse_json(std::string_view text);

/// One compact line. Infinity is written as the text "infinity".
std::string to_json(const Value& value);

/// For people: a text as it stands, a number as `number_text` gives it, anything else as JSON.
std::string to_text(const Value& value);
