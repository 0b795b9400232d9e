/*
 * Carries out the text commands that play the game from outside. run_command wraps a line in a
 * Call, whose first word picks a handler from the table. The handler takes its arguments from the
 * Words, acts on the driver or on the engine's shared modules, and adds what it found to the
 * answer. A failed require, in a handler or in Words, drops that answer and gives one with the
 * error instead. Input commands set the state of pointers and keys, and frames run when a step
 * command asks for them.
 */
#include "drive/commands.hpp"

#include <map>
#include <stdexcept>
#include <utility>

#include "drive/driver.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/key_names.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/instances.hpp"
#include "engine/world/world.hpp"
#include "framework/globals.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "hotel/menu/facade.hpp"
#include "items/item/item.hpp"
#include "items/upcalls.hpp"

namespace {

void require(bool condition, const std::string& error) {
    if (!condition) throw std::invalid_argument(error);
}

/// The words of a command, taken from the left. A command takes them all before it acts.
class Words {
public:
    explicit Words(std::string_view line) : left_(line) {}

    // From "  step 10" this gives "step" and leaves " 10". With nothing but spaces left, the word
    // would be empty, which is refused.
    std::string next() {
        const std::string_view text = trimmed();
        const size_t end = std::min(text.find(' '), text.size());
        require(end > 0, "too few arguments");
        left_ = text.substr(end);
        return std::string(text.substr(0, end));
    }
    // Keeps the spaces inside the text, as file names and JSON need, and may give an empty string.
    std::string rest() {
        std::string text(trimmed());
        left_ = {};
        return text;
    }
    double number() {
        const std::string word = next();
        const std::optional<double> value = parse_number(word);
        // The limit refuses infinity too, and NaN fails the comparison. It also keeps whole
        // numbers within what an int holds.
        require(value && std::abs(*value) <= 1e9, "not a number: " + word);
        return *value;
    }
    int integer(int low, int high) {
        const double value = number();
        // Both ends are allowed, and a fraction such as 0.5 is refused, not rounded.
        require(value >= low && value <= high && value == std::floor(value), "out of range: " + number_text(value));
        return static_cast<int>(value);
    }
    int pointer() { return integer(0, pointer_count - 1); }
    // The braces matter: they guarantee that x is read before y, which the arguments of a function
    // call would not.
    Vec2 point() { return {number(), number()}; }
    Key key() {
        const std::string name = rest();
        const std::optional<Key> key = key_named(name);
        require(key.has_value(), "unknown key: " + name);
        return *key;
    }
    Record record() {
        const std::optional<Value> value = parse_json(rest());
        require(value && value->is_record(), "not a JSON object");
        return value->record();
    }

private:
    // With no word left, the search gives npos, and the minimum turns that into an empty view
    // where substr would throw.
    std::string_view trimmed() const { return left_.substr(std::min(left_.find_first_not_of(' '), left_.size())); }

    // Points into the caller's line, which must outlive the command.
    std::string_view left_;
};

/// What a command works with, and the answer that it adds to.
struct Call {
    Driver& driver;
    Words words;
    Record answer{{"ok", true}};
};

List to_list(const std::vector<std::string>& texts) {
    List list;
    for (const std::string& text : texts) list.push_back(text);
    return list;
}

// x and y are the instance's own coordinates, while at and box are in window pixels, ready to be
// used as a point for the pointer commands. Some entries appear only where they apply: prefab for
// items, holder for items with a parent, animation and skin for instances with a skeleton.
Record describe(const Instance& instance) {
    const Vec2 at = window_position(instance);
    const Rect box = window_box(instance);
    Record entry{{"id", instance.handle().id},
                 {"kind", instance.kind_name()},
                 {"x", instance.x},
                 {"y", instance.y},
                 {"depth", instance.depth},
                 {"visible", instance.visible},
                 {"at", List{at.x, at.y}},
                 {"box", List{box.left, box.top, box.right, box.bottom}}};
    if (const auto* item = dynamic_cast<const obj_item*>(&instance)) {
        entry.set("prefab", item->data.path());
        if (item->parent) entry.set("holder", item->parent->handle().id);
    }
    if (const Skeleton& skeleton = instance.skeleton()) {
        entry.merge({{"animation", skeleton.animation()}, {"skin", skeleton.skin()}});
    }
    return entry;
}

void tell_progress(Call& call) {
    call.answer.merge({{"frame", world().frame()}, {"room", current_room().name}});
}

void step(Call& call) {
    call.driver.step(call.words.integer(0, 1'000'000'000));
    // Told after the frames have run, so the answer gives the frame and room that the game has
    // reached.
    tell_progress(call);
    call.answer.set("running", call.driver.is_running());
}

// The pointer moves first, so that the button goes down at the new point and not where the pointer
// was.
void press(Call& call, int pointer, MouseButton button) {
    input().move_pointer(pointer, call.words.point());
    input().set_button(pointer, button, true);
}

void move(Call& call) {
    // Read on its own line because the order in which a call's arguments are evaluated is not
    // fixed, and the pointer comes before the point in the command.
    const int pointer = call.words.pointer();
    input().move_pointer(pointer, call.words.point());
}

/// Where the tutorial is, and in how many frames its next hand is due: null while none is.
Record tutorial_progress() {
    const Alarm* due = nullptr;
    // The scenario controller comes first. The facade's alarm is looked at only when there is no
    // controller.
    if (const obj_scenario_controller* script = the<obj_scenario_controller>()) {
        due = &script->alarm[obj_scenario_controller::tutorial_alarm];
    } else if (const obj_menu_hotel* facade = the<obj_menu_hotel>()) {
        due = &facade->alarm[obj_menu_hotel::tutorial_hint_alarm];
    }
    // An alarm that is set still counts as null once the tutorial is over.
    const Value hint_in = due && due->is_set() && !tutorial_over() ? Value(static_cast<int>(*due)) : Value();
    return {{"stage", static_cast<int>(tutorial_stage())}, {"step", tutorial_step()}, {"hint_in", hint_in}};
}

void tell_state(Call& call) {
    const Rect camera = view().camera;
    tell_progress(call);
    call.answer.merge({
        {"view", Record{{"x", camera.left}, {"y", camera.top}, {"w", camera.width()}, {"h", camera.height()}}},
        {"hotel_data", global().hotel_data},
        {"setting", global().setting},
        {"live_images", graphics().image_count()},
        {"tutorial", tutorial_progress()},
    });
}

void list_instances(Call& call) {
    const std::string name = call.words.next();
    const Kind kind = Kind::named(name);
    // Checked before the search, so that a misspelt kind gives an error and cannot be mistaken for
    // a kind with no instances.
    require(static_cast<bool>(kind), "unknown kind: " + name);
    List instances = call.answer.ensure_list("instances");
    for (const Instance& instance : each(kind)) instances.push_back(describe(instance));
}

void tell_log(Call& call) {
    // Takes the journal and leaves an empty one, so each log command tells what happened since the
    // one before. There is a journal to take because the driver turns keep_journal on.
    const Journal past = std::exchange(*journal(), {});
    List events = call.answer.ensure_list("events");
    for (const auto& [name, params] : past.events) events.push_back(Record{{"name", name}, {"params", params}});
    call.answer.merge({{"sounds", to_list(past.sounds)},
                       {"messages", to_list(past.messages)},
                       {"links", to_list(past.links)},
                       {"debug", to_list(past.debug)}});
}

void shoot(Call& call) {
    require(call.driver.has_pixels(), "there are no pixels");
    // The whole rest of the line is the file name, so it may contain spaces.
    const std::string file = call.words.rest();
    require(call.driver.save_screenshot(file), "cannot write " + file);
}

void read_map(Call& call) {
    const std::string name = call.words.next();
    const std::optional<Record> map = storage().read_map(name);
    require(map.has_value(), "no map " + name);
    call.answer.set("map", *map);
}

void write_map(Call& call) {
    const std::string name = call.words.next();
    require(!leaves_save_area(name), "outside the save area: " + name);
    // The JSON is parsed before write_map is entered, so a broken record changes nothing.
    storage().write_map(name, call.words.record());
    // Flushed at once, so that a failed write is reported in the answer to this command.
    require(storage().flush(), "cannot write " + name);
}

void resize(Call& call) {
    // Width and height are read in separate statements to keep their order. Zero is refused.
    const double width = call.words.integer(1, 8192);
    const double height = call.words.integer(1, 8192);
    resize_window({width, height});
}

// A new command needs a row here and a handler that takes a Call. The left button takes a pointer
// number, while right and middle use pointer 0. Releasing takes no point and happens where the
// pointer was last moved, so a drag is "down 0 100 200", "move 0 150 200" and "up 0", with steps
// between them for the game to see it.
const std::map<std::string_view, void (*)(Call&)> commands{
    {"step", step},
    {"down", [](Call& call) { press(call, call.words.pointer(), MouseButton::left); }},
    {"move", move},
    {"up", [](Call& call) { input().set_button(call.words.pointer(), MouseButton::left, false); }},
    {"right-down", [](Call& call) { press(call, 0, MouseButton::right); }},
    {"right-up", [](Call&) { input().set_button(0, MouseButton::right, false); }},
    {"middle-down", [](Call& call) { press(call, 0, MouseButton::middle); }},
    {"middle-up", [](Call&) { input().set_button(0, MouseButton::middle, false); }},
    {"wheel", [](Call& call) { input().turn_wheel(call.words.integer(-1000, 1000)); }},
    {"key-down", [](Call& call) { input().set_key(call.words.key(), true); }},
    {"key-up", [](Call& call) { input().set_key(call.words.key(), false); }},
    {"answer", [](Call& call) { services().scripted_prompts.queue_answer(call.words.rest()); }},
    {"state", tell_state},
    {"list", list_instances},
    {"log", tell_log},
    {"shot", shoot},
    {"read-map", read_map},
    {"write-map", write_map},
    {"clock", [](Call& call) { game_clock().skip(call.words.number()); }},
    {"online", [](Call& call) { services().device.online = call.words.integer(0, 1) == 1; }},
    {"service", [](Call& call) { services().deliver(call.words.record()); }},
    {"resize", resize},
};

}  // namespace

Record run_command(Driver& driver, std::string_view line) {
    try {
        Call call{driver, Words(line)};
        // Inside the try, so that a line without a word is answered like any other mistake.
        const std::string name = call.words.next();
        require(commands.contains(name), "unknown command: " + name);
        commands.at(name)(call);
        return call.answer;
    } catch (const std::invalid_argument& refusal) {
        // Other kinds of exception are not turned into answers and pass on to the caller.
        return {{"ok", false}, {"error", refusal.what()}};
    }
}
