/*
 * Lists one folder as rows and lets the player walk from folder to folder until a file is taken.
 * open rebuilds the rows and selects the first; keys, taps and drags then change only the
 * selection and the scroll, unless they lead to another open. select keeps the chosen row in view,
 * and scroll_to holds the scroll in range. The answer is the selected row's path, so it counts
 * only once confirm has returned true.
 */
#include "engine/services/prompts/file_chooser.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double heading_height = 34;
constexpr double row_height = 34;
constexpr int rows_shown = 9;
constexpr double list_padding = 8;
constexpr double bar_room = 16;
constexpr double icon_room = 44;
constexpr int rows_per_notch = 3;

Rect list_in(Rect area) {
    return {area.left, area.top + heading_height, area.right, area.bottom};
}

std::string folder_above(const std::string& folder) {
    // The empty folder stands for the game's own files, so the way up from there starts at their
    // place on the disk.
    return folder_of(folder.empty() ? storage().data_folder() : folder);
}

struct Entries {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

/// Beyond the game's files a person browses the disk itself, as a desktop's file dialog would.
Entries entries_of(const std::string& folder) {
    if (!leaves_save_area(folder)) return {storage().folders_in(folder), storage().files_in(folder)};
    Entries entries;
    std::error_code error;
    // A folder that cannot be read ends the loop at once, and a failed step ends it early, with no
    // exception thrown.
    for (fs::directory_iterator entry(folder, error); entry != fs::end(entry); entry.increment(error)) {
        (entry->is_directory(error) ? entries.folders : entries.files).push_back(entry->path().filename());
    }
    std::ranges::sort(entries.folders);
    std::ranges::sort(entries.files);
    return entries;
}

}  // namespace

FileChooser::FileChooser(const std::string& folder, std::string_view filter) {
    // Without a bar, find gives npos and npos + 1 wraps to 0, so the whole filter is taken as
    // patterns. "Images|*.png;*.jpg" gives "*.png" and "*.jpg".
    const std::string_view patterns = filter.substr(filter.find('|') + 1);
    patterns_ = split(patterns.empty() ? "*" : patterns, ';');
    open(storage().folder_exists(folder) ? folder : "");
}

double FileChooser::height() const {
    // 34 + 9 * 34 + 2 * 8 = 356 units whatever the folder holds, so the box can keep its layout as
    // others are opened.
    return heading_height + rows_shown * row_height + 2 * list_padding;
}

void FileChooser::open(const std::string& folder) {
    // confirm passes a path that lives in rows_, so the argument must not be read once rows_ is
    // replaced below; folder_ serves from here on.
    folder_ = storage().relative(folder);
    rows_ = {{"..", folder_above(folder_), true}};
    const Entries entries = entries_of(folder_);
    for (const std::string& name : entries.folders) {
        if (!name.starts_with('.')) rows_.push_back({name, join_path(folder_, name), true});
    }
    for (const std::string& name : entries.files) {
        if (matches(name)) rows_.push_back({name, join_path(folder_, name)});
    }
    select(0);
}

bool FileChooser::matches(const std::string& name) const {
    return std::ranges::any_of(patterns_, [&](const std::string& pattern) {
        // FNM_PERIOD keeps "*" from matching names that start with a dot; FNM_CASEFOLD lets
        // "*.png" take "A.PNG".
        return fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD | FNM_CASEFOLD) == 0;
    });
}

bool FileChooser::confirm() {
    if (!rows_[selected_].is_folder) return true;
    open(rows_[selected_].path);
    return false;
}

/// A tap opens a folder; it selects a file, and a second tap takes it.
bool FileChooser::update(Rect area, const Controls& controls) {
    use_keys(controls);
    const int first_before = first_row();
    const double dragged = controls.drag_from(list_in(area)).y;
    // 34 units of drag are one row; fractions stay in scroll_, so slow drags add up.
    scroll_to(scroll_ - dragged / row_height - input().wheel() * rows_per_notch);
    // Rows that a drag or the wheel moved in this frame take no tap.
    if (first_row() != first_before) return false;

    for (int row = first_row(); row < end_row(); ++row) {
        if (!controls.has_tapped(row_box(area, row))) continue;
        // Asked before select, which would make the row the selected one in any case.
        const bool takes_it = row == selected_ || rows_[row].is_folder;
        select(row);
        return takes_it && confirm();
    }
    return false;
}

void FileChooser::use_keys(const Controls& controls) {
    const std::pair<Key, int> steps[] = {{Key::up, -1},
                                         {Key::down, 1},
                                         {Key::page_up, -rows_shown},
                                         {Key::page_down, rows_shown},
                                         {Key::home, -row_count()},
                                         {Key::end, row_count()}};
    for (const auto& [key, step] : steps) {
        if (controls.has_struck(key)) select(selected_ + step);
    }
    // Tests the press alone, not has_struck, so a held key climbs one folder and not one in each
    // frame.
    if (input().key(Key::backspace).pressed) open(folder_above(folder_));
}

void FileChooser::select(int row) {
    selected_ = std::clamp(row, 0, row_count() - 1);
    // Moves the view no further than needed. With 20 rows and row 0 on top, choosing row 12 gives
    // clamp(0, 4, 12) = 4, which shows rows 4 to 12.
    scroll_to(std::clamp(first_row(), selected_ - rows_shown + 1, selected_));
}

void FileChooser::scroll_to(double row) {
    scroll_ = clamp(row, 0, std::max(row_count() - rows_shown, 0));
}

int FileChooser::end_row() const {
    return std::min(first_row() + rows_shown, row_count());
}

Rect FileChooser::row_box(Rect area, int row) const {
    const Vec2 corner = list_in(area).corner() + both(list_padding) + Vec2{0, (row - first_row()) * row_height};
    return Rect::at(corner, {width - 2 * list_padding - bar_room, row_height});
}

void FileChooser::draw(Rect area, const Canvas& canvas, const Controls& /*controls*/) const {
    const std::string heading = folder_.empty() ? "./" : join_path(folder_, "");
    canvas.text(fitting_end(heading, width - list_padding), area.corner() + Vec2{list_padding, heading_height / 2 - 4},
                row_text, tones::sun.outline);
    canvas.plate(list_in(area), 14, tones::paper);
    for (int row = first_row(); row < end_row(); ++row) draw_row(row_box(area, row), row, canvas);
    if (row_count() > rows_shown) draw_scroll_bar(list_in(area), canvas);
}

void FileChooser::draw_row(Rect box, int row, const Canvas& canvas) const {
    const Vec2 icon{box.left + icon_room / 2, box.centre().y};
    if (row == selected_) canvas.fill(box, 9, tones::sky.fill);
    if (rows_[row].is_folder) {
        canvas.fill(Rect::at(icon - Vec2{13, 11}, {13, 10}), 3, tones::sun.outline);
        canvas.plate(Rect::centred(icon + Vec2{0, 2}, {26, 19}), 5, tones::sun);
    } else {
        canvas.plate(Rect::centred(icon, {19, 24}), 5, tones::cream);
    }
    canvas.text(fitting_start(rows_[row].name, box.width() - icon_room), {box.left + icon_room, icon.y}, row_text);
}

void FileChooser::draw_scroll_bar(Rect list, const Canvas& canvas) const {
    const Rect track = Rect{list.right - list_padding - 8, list.top, list.right - list_padding, list.bottom}.grown(
        {0, -2 * list_padding});
    // 18 rows give a handle half as long as the track; the floor of 24 keeps it visible in long
    // lists.
    const double length = std::max(track.height() * rows_shown / row_count(), 24.0);
    // draw calls this only with more than rows_shown rows; with exactly that many, this would
    // divide by zero.
    const double top = mix(track.top, track.bottom - length, scroll_ / (row_count() - rows_shown));
    canvas.fill(track, 4, tones::cream.dark);
    canvas.fill({track.left, top, track.right, top + length}, 4, tones::cream.outline);
}
