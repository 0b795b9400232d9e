/*
 * Runs the list in which files are opened, created, cloned and deleted. init fills it with the
 * rows of one folder, so the listing function and the root path have to be set first. Choosing a
 * folder calls init again, and choosing a file calls update_callback, whose receiver reads the
 * selection from the list it is given. New and cloned files both go through file_work, which ends
 * in the same callback.
 */
#include "editor/kit/file_browser.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/upcalls.hpp"
#include "items/records/item_data.hpp"

namespace {

// Removes the first match wherever it stands in the text, not only at its start.
std::string without_first(std::string text, std::string_view part) {
    if (const size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

/// Only the save folder can be changed, so a shipped file stays, and with it any edited copy.
bool remove_file(const std::string& path) {
    if (!storage().ships(path)) return storage().remove(path);
    sd("A shipped file has to be deleted from the game's data:", path);
    return false;
}

/// One line that shrinks rather than grow wider than `width`.
void draw_fitted_line(std::string_view text, Vec2 at, double width, double scale, Color color, Align align) {
    // The lower bound of 1 avoids a division by zero for empty text. A text 200 wide at full size
    // gets a scale of at most 0.5 in a width of 100.
    const double fit = std::min(scale, width / std::max(text_width(font0, text), 1.0));
    draw_text(font0, text, {.at = at, .scale = both(fit), .tint = color}, {align, VerticalAlign::middle});
}

}  // namespace

obj_list_files::obj_list_files() : default_file_data(ItemData().record) {
    column_width = 256;
    column_height = 60;
}

void obj_list_files::init(std::string sub_folder) {
    add_path = std::move(sub_folder);
    list = read_file_rows(default_func_get_list(add_path), default_sprite_path, exclude_folders);
    shift_y = 0;
}

// The pointer leads into `list`, so it holds only until the list is changed. Folders and the way
// up give null.
FileRow* obj_list_files::selected_file() {
    FileRow* row = selected_row();
    return row && !row->is_folder ? row : nullptr;
}

void obj_list_files::onClick() {
    if (selected_file()) return call_update_callback();
    // folder_behind returns a string of its own, which matters because init replaces the list that
    // `folder` points into.
    if (const FileRow* folder = selected_row()) init(folder_behind(*folder, default_file_path, add_path));
}

void obj_list_files::add_new_file() {
    file_work("test_", "Add new file", default_file_data);
}

void obj_list_files::clone_file() {
    constexpr std::string_view tag = "Clone file";
    const FileRow* row = selected_file();
    if (!row) return sd(tag, has_selection() ? "is folder !!!" : "No file selected");
    // With a default_file_name of "item_", "item_sofa.json" becomes "sofa" and the offered answer
    // "sofa_clone"; ask_for_path puts the prefix and the ending back.
    const std::string name = without_first(without_first(file_name_of(row->path()), ".json"), default_file_name);
    file_work(name + "_clone", tag, row->data);
}

// Asks again until the name is free or overwriting is accepted; an empty path ends it without a
// change.
void obj_list_files::file_work(std::string_view default_answer, std::string_view log_tag, const Record& source) {
    std::string path;
    do {
        path = ask_for_path(default_answer, log_tag);
        if (path.empty()) return;
    } while (storage().exists(path) && !prompts().question("Файл существует - ПЕРЕЗАПИСАТЬ?"));

    // `source` can be the record of a listed row, so the new path is set on a clone and the
    // original row keeps its own.
    Record data = source.clone();
    data.set("path", path);
    // This has to be asked before writing, after which the file exists in either case. A file
    // written over adds no second row.
    const bool is_new = !storage().exists(path);
    if (!write_edited(data, path)) return;
    if (is_new) list.push_back({false, data});
    const auto row = std::ranges::find(list, path, &FileRow::path);
    selected_ind = row == list.end() ? no_row : static_cast<int>(row - list.begin());
    call_update_callback();
}

// With the root "prefabs/", the sub-folder "chairs/" and the prefix "item_", the answer "big sofa"
// gives "prefabs/chairs/item_bigsofa.json". A refused name returns "" just as cancelling does, so
// file_work stops in both cases.
std::string obj_list_files::ask_for_path(std::string_view default_answer, std::string_view log_tag) const {
    const std::string answer =
        prompts().ask_text("Имя для " + default_file_name + " на англ: " + default_file_name, default_answer);
    const std::string name = replace_all(answer, " ", "");
    if (name.empty()) {
        sd(log_tag, "Cancel");
        return "";
    }
    if (name != answer) sd(log_tag, "White space deleted");
    if (contains(name, "/") || contains(name, "\\") || contains(name, "..")) {
        sd(log_tag, "A name cannot lead into another folder:", name);
        return "";
    }
    return default_file_path + add_path + default_file_name + name + ".json";
}

// Without a selection only the update callback runs, and a folder is left alone. If the file no
// longer exists, its row goes without a delete callback.
void obj_list_files::delete_file() {
    if (!has_selection()) return call_update_callback();
    if (!selected_file()) return;

    const std::string path = selected_file()->path();
    const bool exists = storage().exists(path);
    sd("try delete", path, selected_ind, exists);
    if (exists) {
        const bool is_deleted = remove_file(path);
        sd("try delete", is_deleted);
        if (!is_deleted) return;
        // Called while the row is still listed and selected, so that the receiver can see which
        // file it was.
        call_delete_callback();
    }
    list.erase(list.begin() + selected_ind);
    // The selection goes to the row above, which may be a folder: deleting row 3 selects row 2.
    selected_ind = (selected_ind > 0 ? selected_ind : row_count()) - 1;
    call_update_callback();
}

void obj_list_files::call_update_callback() {
    if (update_callback) update_callback(*this);
}

void obj_list_files::call_delete_callback() {
    if (delete_callback) delete_callback(*this);
}

void obj_list_files::on_step() {
    obj_gui_clickable_list::on_step();
    // In the room editor visibility is set anew at each step, so a list that is to keep its own
    // setting needs block_visible.
    if (in_room(rm_room_editor) && !block_visible) visible = !room_editor_hides_interface();
}

void obj_list_files::draw_row(int row) {
    const double indent = 0.2 * column_width + 40;
    draw_row_picture(row, loadSprite(list[row].sprite()), 0.15 * column_width, list[row].skin());
    draw_row_path(row, indent);
    if (row == selected_ind) draw_row_frame(row);
    widen_for(row_text(row), indent);
}

void obj_list_files::draw_row_path(int row, double indent) const {
    const std::string path = row_text(row);
    // The search starts before the last character to pass over a folder's final slash:
    // "prefabs/chairs/" is split into "prefabs/" and "chairs/". Without a slash, npos + 1 wraps to
    // 0, and the whole text is drawn as one centred line.
    const size_t name_start = path.find_last_of('/', path.size() - 2) + 1;
    const Vec2 at{x + indent, row_band(row).centre().y};
    const Vec2 half_line{0, name_start > 0 ? font0.line_height * text_scale / 2 + 1 : 0};
    const double width = room_for_text(indent);
    draw_fitted_line(path.substr(0, name_start), at - half_line, width, text_scale, colors::light_grey, Align::left);
    draw_fitted_line(path.substr(name_start), at + half_line, width, text_scale, colors::white, Align::left);
}

void obj_list_files::draw_captioned_row(int row, std::string_view caption) const {
    constexpr double caption_height = 16;
    const Rect cell = row_band(row).grown({-4, -2});
    const Rect label{cell.left, cell.bottom - caption_height, cell.right, cell.bottom};
    draw_thumbnail(loadSprite(list[row].sprite()), {cell.left, cell.top, cell.right, label.top - 1}, list[row].skin());
    draw_rect(label, colors::white, 0.9);
    draw_fitted_line(caption, label.centre(), label.width() - 8, text_scale, colors::black, Align::centre);
    if (row == selected_ind) draw_row_frame(row);
}

void obj_list_items_select::on_create() {
    // The list reaches from its own top down to the lower edge of the room.
    window_height = room_size.y - y;
}

void obj_list_items_select::onClick() {
    obj_list_files::onClick();
    // Cleared only after the base class has run the callback, which still needs the selected row.
    selected_ind = no_row;
    has_just_opened_row_ = true;
}

void obj_list_items_select::on_global_press() {
    obj_list_files::on_global_press();
    // The flag spares the list for one press, the one that opened a row, and is reset by being
    // read.
    if (!std::exchange(has_just_opened_row_, false)) close_on_stray_press();
}
