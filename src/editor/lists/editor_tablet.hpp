#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "hotel/tablet/tablet.hpp"

/// A tile that acts for a list editor, and buys nothing.
class obj_planshet_icon_EDITOR : public obj_planshet_icon {
public:
    std::function<void()> on_tap_callback;
    /// For a right press. A command tile has none.
    std::function<void()> on_delete_callback;

    obj_planshet_icon_EDITOR() { mt_right = true; }

    void on_right_press() override;

protected:
    void tap() override { on_tap_callback(); }
};

/// What an editor's tablet shows: a few command tiles, and then the entries.
struct TabletPage {
    struct Command {
        /// A built-in picture.
        std::string_view icon;
        std::function<void()> run;
    };

    std::vector<Command> commands;
    List entries;
    /// A tap and a right press, with the entry's position.
    std::function<void(int)> open;
    std::function<void(int)> remove;
};

/// The game's tablet without the means to close it.
class obj_planshet_EDITOR : public obj_planshet {
public:
    void show(TabletPage page);
    void update_objects() override;

protected:
    void create_controls() override {}
    obj_planshet_icon& create_icon(Vec2 at, double icon_depth) override;

private:
    void wire_entry_tiles();
    void insert_command_tiles();

    TabletPage page_;
};
