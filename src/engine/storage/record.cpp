/*
 * Holds JSON values as handles on shared storage. Copying a List or Record copies a pointer, so a
 * change made through one copy shows in the others until `clone` makes a separate tree. A Value
 * keeps text, lists and records behind one untyped pointer, and its type tag decides how that is
 * read back. Records are vectors of fields searched from the front, which keeps the order of
 * insertion at the cost of a pass for each lookup.
 */
#include "engine/storage/record.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/core/text.hpp"

List::List() : values_(std::make_shared<std::vector<Value>>()) {}

List::List(std::initializer_list<Value> values) : values_(std::make_shared<std::vector<Value>>(values)) {}

int List::size() const {
    return static_cast<int>(values_->size());
}

Value List::operator[](int index) const {
    return index >= 0 && index < size() ? (*values_)[index] : Value();
}

// Points into the vector, so a call that adds or removes elements, through this list or a copy of
// it, can leave the pointer dangling.
const Value* List::begin() const {
    return values_->data();
}

const Value* List::end() const {
    return begin() + size();
}

void List::push_back(Value value) {
    values_->push_back(std::move(value));
}

void List::set(int index, Value value) {
    if (index < 0) return;
    // The gap fills with nulls: setting index 5 in a list of two makes its size 6, with nulls at
    // 2, 3 and 4.
    if (index >= size()) values_->resize(index + 1);
    (*values_)[index] = std::move(value);
}

void List::insert(int index, Value value) {
    // An index out of range is moved to the nearer end: in a list of three, -4 inserts at the
    // front and 9 at the back.
    values_->insert(values_->begin() + std::clamp(index, 0, size()), std::move(value));
}

void List::erase(int index) {
    if (index >= 0 && index < size()) values_->erase(values_->begin() + index);
}

void List::clear() {
    values_->clear();
}

// Recurses through nested values, so a list that had been put inside itself would never finish.
List List::clone() const {
    List copy;
    for (const Value& value : *this) copy.push_back(value.clone());
    return copy;
}

bool List::operator==(const List& other) const {
    return *values_ == *other.values_;
}

Record::Record() : fields_(std::make_shared<std::vector<Field>>()) {}

// Keys are not checked for repeats here; a lookup finds the first field with the key.
Record::Record(std::initializer_list<Field> fields) : fields_(std::make_shared<std::vector<Field>>(fields)) {}

int Record::size() const {
    return static_cast<int>(fields_->size());
}

const Value& Record::find(std::string_view key) const {
    // Outlives the call, so that a reference can be returned for a missing key as well.
    static const Value absent;
    const Field* field = std::ranges::find(*this, key, &Field::key);
    return field == end() ? absent : field->value;
}

bool Record::has(std::string_view key) const {
    return std::ranges::find(*this, key, &Field::key) != end();
}

Value Record::operator[](std::string_view key) const {
    return find(key);
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> keys;
    for (const Field& field : *this) keys.push_back(field.key);
    return keys;
}

const Field* Record::begin() const {
    return fields_->data();
}

const Field* Record::end() const {
    return begin() + size();
}

// A missing key gives the null value, which returns the fallback just as an ill-typed one does.
// The other typed getters work the same way.
double Record::number(std::string_view key, double fallback) const {
    return find(key).number(fallback);
}

int Record::integer(std::string_view key, int fallback) const {
    return find(key).integer(fallback);
}

bool Record::flag(std::string_view key, bool fallback) const {
    return find(key).flag(fallback);
}

std::string Record::text(std::string_view key, std::string_view fallback) const {
    return find(key).text(fallback);
}

Record Record::record(std::string_view key) const {
    return find(key).record();
}

List Record::list(std::string_view key) const {
    return find(key).list();
}

Record Record::ensure_record(std::string_view key) {
    // A value of another type under the key is replaced. The handle returned below shares its
    // fields with the stored record, so filling it fills this one.
    if (!find(key).is_record()) set(key, Record());
    return record(key);
}

List Record::ensure_list(std::string_view key) {
    if (!find(key).is_list()) set(key, List());
    return list(key);
}

void Record::set(std::string_view key, Value value) {
    const auto field = std::ranges::find(*fields_, key, &Field::key);
    if (field == fields_->end()) {
        fields_->push_back({std::string(key), std::move(value)});
    } else {
        // Replaced where it stands, so the key keeps its place in the order.
        field->value = std::move(value);
    }
}

void Record::set_if_absent(std::string_view key, Value value) {
    if (!has(key)) set(key, std::move(value));
}

void Record::merge(const Record& other) {
    for (const auto& [key, value] : other) set(key, value);
}

void Record::erase(std::string_view key) {
    const auto field = std::ranges::find(*fields_, key, &Field::key);
    if (field != fields_->end()) fields_->erase(field);
}

void Record::clear() {
    fields_->clear();
}

Record Record::clone() const {
    Record copy;
    // Pushed straight in, which keeps the order and spares the search that `set` would make for
    // each key.
    for (const auto& [key, value] : *this) copy.fields_->push_back({key, value.clone()});
    return copy;
}

bool Record::operator==(const Record& other) const {
    // With equal sizes and no repeated keys, looking one way is enough. `has` tells a missing key
    // from one that holds null.
    return size() == other.size() && std::ranges::all_of(*this, [&](const Field& field) {
               return other.has(field.key) && other.find(field.key) == field.value;
           });
}

// The pointer must not be null, since a string_view measures the text by reading it.
Value::Value(const char* text) : Value(std::string_view(text)) {}
Value::Value(const std::string& text) : Value(std::string_view(text)) {}
Value::Value(std::string_view text) : type_(Type::text), box_(std::make_shared<std::string>(text)) {}
// The box holds a handle, so copies of this value and the record passed in share the same fields.
Value::Value(Record record) : type_(Type::record), box_(std::make_shared<Record>(std::move(record))) {}
Value::Value(List list) : type_(Type::list), box_(std::make_shared<List>(std::move(list))) {}

// A flag reads as 0 or 1. Text other than the two infinities gives the fallback, even when it
// spells a number such as "12".
double Value::number(double fallback) const {
    if (is_number() || is_flag()) return number_;
    if (is_text() && boxed<std::string>() == "infinity") return INFINITY;
    if (is_text() && boxed<std::string>() == "-infinity") return -INFINITY;
    return fallback;
}

int Value::integer(int fallback) const {
    return to_int(number(fallback));
}

bool Value::flag(bool fallback) const {
    // The fallback passes through as 0 or 1. The number 0.5 reads as false, and NaN does too.
    return number(fallback) > 0.5;
}

std::string Value::text(std::string_view fallback) const {
    return is_text() ? boxed<std::string>() : std::string(fallback);
}

Record Value::record() const {
    return is_record() ? boxed<Record>() : Record();
}

List Value::list() const {
    return is_list() ? boxed<List>() : List();
}

Value Value::clone() const {
    if (is_record()) return record().clone();
    if (is_list()) return list().clone();
    // Boxed text is constant, so sharing it cannot let one copy change another.
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (is_record()) return other.is_record() && record() == other.record();
    if (is_list()) return other.is_list() && list() == other.list();
    if (is_text() && other.is_text()) return boxed<std::string>() == other.boxed<std::string>();
    if (is_null()) return other.is_null();
    // Reached by flags, numbers and pairs of unlike types. A flag takes part as 0 or 1, and
    // whatever has no reading as a number comes in as NaN.
    return nearly(number(NAN), other.number(NAN));
}

std::string to_text(const Value& value) {
    if (value.is_text()) return value.text();
    // The JSON writer calls this function for infinite numbers, so they must be dealt with here
    // and not passed on to `to_json`.
    if (value.is_number() && std::isinf(value.number())) return value.number() > 0 ? "infinity" : "-infinity";
    return value.is_number() ? number_text(value.number()) : to_json(value);
}
