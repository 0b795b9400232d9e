/*
 * Turns a room file into a scene of editor items and the scene back into the file. Choosing a file
 * in the browser leads through update_room to load_room, which spawns the items. Later changes go
 * through save_items, which gathers the items into data, writes the picture and the file, adds a
 * step to the history if asked, and refreshes the list of placed items. The history restores a
 * state by calling load_room again. An empty current_path means that no file is open, and then
 * nothing is written.
 */
#include "editor/room/room_editor.hpp"

#include <algorithm>

#include "editor/debug/overlay.hpp"
#include "editor/kit/buttons.hpp"
#include "editor/room/group_selector.hpp"
#include "editor/room/panels.hpp"
#include "editor/room/segments.hpp"
#include "editor/room/try_room.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/screenshots.hpp"
#include "framework/screen/screen.hpp"
#include "framework/upcalls.hpp"
#include "hotel/floor/camera.hpp"

namespace {

/// No item comes this far forward, however high things are piled.
constexpr double toolbar_depth = -90000;

// Flattens the room's path into one file name: "rooms/debug/room_a.json" becomes "debugroom_a.png"
// in the preview folder. The word "rooms" is taken out wherever it occurs in the path.
std::string preview_path(std::string name) {
    for (const std::string_view part : {"\\", "rooms", "/"}) name = replace_all(name, part, "");
    return "sprites\\misc\\room_preview\\" + replace_all(name, ".json", ".png");
}

int width_of(const RoomData& room) {
    return to_int(room.width());
}

void pick_segment_prefab(const std::string& folder) {
    auto& picker = instance_create<obj_list_items_select>(room_centre, toolbar_depth);
    // Choosing a row changes the segments that stand in the room and saves them as one step of the
    // history.
    picker.update_callback = [](obj_list_files& list) {
        if (const FileRow* prefab = list.selected_file()) change_segments(prefab->path());
        save_edited_items();
    };
    picker.init(folder);
}

}  // namespace

void save_edited_items() {
    // Does nothing in a room that has no room editor.
    if (auto* editor = the<obj_editor_rooms_controller>()) editor->save_items();
}

bool room_editor_hides_interface() {
    const auto* editor = the<obj_editor_rooms_controller>();
    return editor && editor->hide;
}

void obj_editor_rooms_controller::on_create() {
    obj_list_files& browser = create_browser();
    const Vec2 right_panel{view().interface_size.x - browser.column_width, 0};
    // Both lists stand in the same place, and the list of placed items starts invisible. It has to
    // exist before a room is loaded, because save_items uses it without a check.
    instance_create<obj_list_created_objects>(right_panel);
    instance_create<obj_list_items_room_editor>(right_panel);
    instance_create<obj_room_editor_items_selector>();
    instance_create<camera>();
    history_ = instance_create<obj_change_stack>();
    // Restoring a state goes through load_room, which saves without adding a step, so moving
    // through the history does not lengthen it.
    history_->data_callback = [this](const Record& state) { load_room(state); };
    create_toolbar(browser);
}

obj_list_files& obj_editor_rooms_controller::create_browser() {
    auto& browser = instance_create<obj_list_files>();
    browser.default_sprite_path = "sprites\\misc\\folder_spr.png";
    browser.default_file_name = "room_";
    browser.default_file_path = rooms_folder;
    browser.default_file_data = RoomData().record;
    browser.default_func_get_list = get_exists_rooms_list;
    // Folder rows come here too, and update_room_callback tells them from files.
    browser.update_callback = [this](obj_list_files& list) { update_room_callback(list.selected_row()); };
    browser.delete_callback = [this](obj_list_files& list) { clear_room(list.selected_file()); };
    browser.init();
    return browser;
}

void obj_editor_rooms_controller::create_toolbar(obj_list_files& browser) {
    // Buttons stand 64 apart, at 32, 96 and 160 from the left edge, and from 32 to 224 in from the
    // right edge.
    const auto add = [](double at, std::string_view icon, std::function<void()> action) {
        create_toolbar_button(at, toolbar_depth, icon, std::move(action));
    };
    const double right = view().interface_size.x;
    add(32, "spr_debug_plus_sprite", [files = Ref<obj_list_files>(browser)] { files->add_new_file(); });
    add(96, "spr_debug_delete_sprite", [files = Ref<obj_list_files>(browser)] { files->delete_file(); });
    add(160, "spr_debug_save", [this] { save_items(false); });
    add(right - 32, "spr_debug_chose_bg", [this] { chose_bg(); });
    add(right - 96, "spr_debug_choose_wall", [] { pick_segment_prefab("walls/"); });
    add(right - 160, "spr_debug_choose_floor", [] { pick_segment_prefab("floors/"); });
    add(right - 224, "spr_debug_objects", [] { the<obj_list_items_room_editor>()->_hide_show(); });
}

void obj_editor_rooms_controller::on_room_start() {
    // open_override_editor and start_room_try make the room persistent to keep it waiting. That is
    // taken back on return, so that leaving by another way does not keep it.
    set_room_persistent(false);
    // The scene that was visited fitted these to itself, while the view here is still panned and zoomed.
    global().game_width = view().camera.width();
    global().game_height = view().camera.height();
    set_view_box(view().camera);
}

void obj_editor_rooms_controller::update_room_callback(const FileRow* row) {
    if (!row) return;
    if (row->is_folder) {
        close_room();
    } else {
        update_room(row->path());
    }
}

void obj_editor_rooms_controller::clear_room(const FileRow* deleted) {
    // The picture goes together with its room. Without a deleted file, the open room is just
    // closed.
    if (deleted) storage().remove(preview_path(deleted->path()));
    close_room();
}

void obj_editor_rooms_controller::close_room() {
    // The items stay in the scene until the next load_room, but with the path cleared a save no
    // longer writes them to the room that was open.
    history_->clear_stack();
    current_path.clear();
    data = {};
}

void obj_editor_rooms_controller::update_room(const std::string& path) {
    close_room();
    const std::optional<Record> record = read_for_editing(path);
    // A file that cannot be read leaves the editor with no room open.
    if (!record) return;
    current_path = path;
    load_room(*record);
    // Added after loading, so that the first step holds the record as save_items has gathered it,
    // with its items, width and picture.
    history_->add_change_to_stack(data.record);
}

void obj_editor_rooms_controller::load_room(const Record& record) {
    // The old items go first: spawn_bgs would reuse their segments, and save_items would gather
    // them into the new room.
    each<obj_item_editor>().destroy_all();
    data = {};
    // Merging into fresh data keeps values of the previous room from showing through where the
    // record has none.
    data.record.merge(record);

    const List entries = data.items();
    // A room without items gets a strip of plain segments: a width of 0 gives 1 and a width of 14
    // gives 10. In other rooms the segments are among the entries, and their folder tells them
    // from plain items.
    if (entries.empty()) spawn_bgs(std::clamp(width_of(data), 1, most_segments));
    for (const Value& entry : entries) {
        obj_item_editor::spawn(entry.record(), editor_kind_of(entry.record().text("item_path")));
    }
    save_items(false);
}

void obj_editor_rooms_controller::save_items(bool push) {
    List entries;
    for (const obj_item_editor& item : each<obj_item_editor>()) entries.push_back(item.entry());
    data.record.set("items", entries);
    // The width is counted from the walls that stand in the scene, and is 1 even when there are
    // none.
    data.record.set("width", std::max(each<obj_item_editor_bg_wall>().count(), 1));
    save_room();
    // After save_room, so that the step includes the path of the picture. Steps are added and the
    // list is refreshed even while no file is open.
    if (push) history_->add_change_to_stack(data.record);
    the<obj_list_created_objects>()->init();
}

void obj_editor_rooms_controller::save_room() {
    if (current_path.empty()) return;
    // Comes before the file is written, because it sets "sprite" in the record.
    create_room_screenshot();
    _save_room();
}

void obj_editor_rooms_controller::_save_room() const {
    if (write_edited(data.record, current_path)) sd("Room saved! File: " + current_path);
}

/// Saved in one commit with the room that names it.
void obj_editor_rooms_controller::create_room_screenshot() {
    const std::string path = preview_path(current_path);
    const Image preview = make_room_screenshot({data.width() * segment_width, storey_height}, 0.0625);
    if (const auto bytes = preview.png()) {
        storage().write_later(path, *bytes);
        data.record.set("sprite", path);
        // The path is the same at each save, so a picture loaded from it earlier would be out of
        // date.
        forget_sprite(path);
    } else {
        // The record keeps the "sprite" it had, and the room itself is still saved.
        sd("File was not saved:", path);
    }
    preview.free();
}

void obj_editor_rooms_controller::chose_bg() {
    const std::string path = prompts().choose_file("Choose sprite", "file|*.png", "sprites\\bgs");
    // An empty path means that no file was chosen, and the backdrop stays as it is.
    if (path.empty()) return;
    data.record.set("bg_sprite", path);
    save_items(false);
}

void obj_editor_rooms_controller::change_room_size(int delta) {
    const int old_width = width_of(data);
    const int width = std::clamp(old_width + delta, 1, most_segments);
    // At either limit the strip and the items stay put: 10 segments and a delta of 1 still give
    // 10.
    if (width != old_width) resize_strip(old_width, width);
    data.record.set("width", width);
    sd("CURRENT ROOM SIZE " + std::to_string(width));
}

void obj_editor_rooms_controller::try_room() const {
    // The path is passed, not the data, so the room is tried as it was last written.
    if (!current_path.empty()) start_room_try(current_path);
}

void obj_editor_rooms_controller::on_key_pressed(Key key) {
    if (key == Key::h) hide = !hide;
    if (key == Key::space) try_room();
    if (key == Key::right && shift_held()) change_room_size(1);
    if (key == Key::left && shift_held()) change_room_size(-1);
}

void obj_editor_rooms_controller::on_draw() {
    // Read from the record at each draw, so a backdrop that was just chosen or restored shows
    // without further steps.
    const std::string backdrop = data.record.text("bg_sprite");
    if (!backdrop.empty()) draw_image(loadSprite(backdrop), {.at = position()});
}

void obj_editor_rooms_controller::on_draw_end() {
    const Rect shown = view().camera;
    draw_line({shown.left, character_y_position}, {shown.right, character_y_position}, colors::yellow, 1, 5);
    draw_rect_outline(Rect::at({}, room_size), colors::black, 1, hairline_width());
}
