#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/record.hpp"
#include "engine/world/instance.hpp"

/// Undo and redo, by whole snapshots of an editor's record. The history lasts as long as the editor's room does.
class obj_change_stack : public Instance {
public:
    /// Makes the editor show a record, which is its own to keep. It must not add a change.
    std::function<void(Record)> data_callback;

    /// Once when a file is loaded, and after every change.
    void add_change_to_stack(const Record& state);
    /// Does nothing while the room is persistent.
    void clear_stack();

    void on_step() override;

private:
    void undo();
    void redo();
    void apply_current() const;

    /// JSON texts. The current state is the last of the first; the last of the second was undone last.
    std::vector<std::string> upd_stack;
    std::vector<std::string> upd_stack_y;
};
