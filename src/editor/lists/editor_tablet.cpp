/*
 * Shows a `TabletPage` on the game's tablet, with command tiles placed ahead of the entries.
 * `show` stores the page, and `update_objects` has the base class build the entry tiles before it
 * wires them to the page's callbacks and adds the commands.
 */
#include "editor/lists/editor_tablet.hpp"

#include <algorithm>

#include "framework/helpers/log.hpp"

void obj_planshet_icon_EDITOR::on_right_press() {
    // A tile that is scrolled out of sight still has its touch box.
    if (on_delete_callback && parent->window().contains(mt_mouse())) on_delete_callback();
}

void obj_planshet_EDITOR::show(TabletPage page) {
    page_ = std::move(page);
    sprites_struct_list = page_.entries;
    if (inited) update_objects();
}

obj_planshet_icon& obj_planshet_EDITOR::create_icon(Vec2 at, double icon_depth) {
    return instance_create<obj_planshet_icon_EDITOR>(at, icon_depth);
}

void obj_planshet_EDITOR::update_objects() {
    obj_planshet::update_objects();
    // Must come before the command tiles are inserted, because it gives every tile in `objects`
    // the open and remove callbacks.
    wire_entry_tiles();
    insert_command_tiles();
    set_scroll_range(sprites_struct_list.size() + 2, 3);
    sd("elements_count", objects.size());
}

void obj_planshet_EDITOR::wire_entry_tiles() {
    for (obj_planshet_icon* entry_icon : objects) {
        auto& tile = *entry_icon->as<obj_planshet_icon_EDITOR>();
        tile.on_tap_callback = std::bind_front(page_.open, tile.ind);
        tile.on_delete_callback = std::bind_front(page_.remove, tile.ind);
    }
}

void obj_planshet_EDITOR::insert_command_tiles() {
    constexpr int no_entry = -50;
    constexpr double share_of_cell = 0.9;
    auto place = objects.begin();
    for (const TabletPage::Command& command : page_.commands) {
        const Image picture = Image::builtin(command.icon);
        auto& tile = *make_icon(picture, no_entry, share_of_cell).as<obj_planshet_icon_EDITOR>();
        // The longer side fills 0.9 of the cell: a 90 by 60 picture in a cell of 180 gets a scale
        // of 1.8. The 1.0 prevents a division by zero.
        tile.rest_at_scale(share_of_cell * tile.cell_size / std::max({picture.width(), picture.height(), 1.0}));
        tile.on_tap_callback = command.run;
        // Moves past the new tile, so commands A and B end up as A, B, then the entries.
        place = objects.emplace(place, tile) + 1;
    }
}
