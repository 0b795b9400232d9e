/*
 * Moves JSON snapshots between two stacks and hands the one that becomes current to data_callback.
 * A new change empties the redo stack, so states that were undone before it cannot come back.
 */
#include "editor/kit/change_stack.hpp"

#include "engine/input/desktop.hpp"
#include "engine/world/room.hpp"

namespace {

void move_top(std::vector<std::string>& from, std::vector<std::string>& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
}

}  // namespace

void obj_change_stack::add_change_to_stack(const Record& state) {
    upd_stack.push_back(to_json(state));
    upd_stack_y.clear();
}

void obj_change_stack::clear_stack() {
    if (is_room_persistent()) return;
    upd_stack.clear();
    upd_stack_y.clear();
}

void obj_change_stack::on_step() {
    if (!ctrl_held()) return;
    if (key_pressed(Key::z) && !shift_held()) {
        // With Shift held, Ctrl+Z falls through to the next branch and redoes, as Ctrl+Y does.
        undo();
    } else if (key_pressed(Key::y) || key_pressed(Key::z)) {
        redo();
    }
}

// The oldest state is never moved away. With A and B on the stack, the first undo shows A, and so
// does each one after it.
void obj_change_stack::undo() {
    if (upd_stack.size() > 1) move_top(upd_stack, upd_stack_y);
    if (!upd_stack.empty()) apply_current();
}

void obj_change_stack::redo() {
    if (upd_stack_y.empty()) return;
    move_top(upd_stack_y, upd_stack);
    apply_current();
}

void obj_change_stack::apply_current() const {
    const std::optional<Value> state = parse_json(upd_stack.back());
    if (state && data_callback) data_callback(state->record());
}
