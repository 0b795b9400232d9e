#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/kit/content_files.hpp"
#include "editor/kit/list_panel.hpp"

/// Browses a tree of content files, and adds, clones and deletes them. As it is made, it is set up for the prefabs.
class obj_list_files : public obj_gui_clickable_list {
public:
    using Hook = std::function<void(obj_list_files&)>;

    std::vector<FileRow> list;
    /// The open sub-folder: "" or ending in "/".
    std::string add_path;
    std::vector<std::string> exclude_folders;

    /// The root of the tree that `default_func_get_list` lists.
    std::string default_file_path{prefabs_folder};
    std::vector<std::string> (*default_func_get_list)(std::string_view sub_folder) = get_exists_prefabs_list;
    /// How the name of a new file starts, and what the file holds.
    std::string default_file_name = "item_";
    Record default_file_data;
    std::string default_sprite_path = "sprites\\misc\\item_spr.png";

    /// The selected row is to be loaded. It may be a folder, or there may be none.
    Hook update_callback;
    /// The file has gone and its row is still selected. `update_callback` follows.
    Hook delete_callback;
    /// It does not hide and show with the room editor's interface.
    bool block_visible = false;

    obj_list_files();

    /// Lists that sub-folder. The selection keeps its index.
    void init(std::string sub_folder = "");
    FileRow* selected_row() { return has_selection() ? &list[selected_ind] : nullptr; }
    /// Null also while a folder is selected.
    FileRow* selected_file();

    void add_new_file();
    void clone_file();
    void delete_file();

    int row_count() const override { return static_cast<int>(list.size()); }
    std::string row_text(int row) const override { return list[row].path(); }
    void onClick() override;
    void on_step() override;

protected:
    void draw_row(int row) override;
    /// For a narrow window: the thumbnail over a label.
    void draw_captioned_row(int row, std::string_view caption) const;

private:
    void file_work(std::string_view default_answer, std::string_view log_tag, const Record& source);
    /// "" when there is to be no file.
    std::string ask_for_path(std::string_view default_answer, std::string_view log_tag) const;
    void call_update_callback();
    void call_delete_callback();
    /// The folder over the file's name, from `indent` on.
    void draw_row_path(int row, double indent) const;
};

/// A browser that pops up to pick one file, and closes on a stray press.
class obj_list_items_select : public obj_list_files {
public:
    void onClick() override;
    void on_create() override;
    void on_global_press() override;

protected:
    void draw_row(int row) override { draw_captioned_row(row, row_text(row)); }

private:
    bool has_just_opened_row_ = false;
};
