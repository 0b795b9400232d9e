#pragma once

#include "editor/kit/content_files.hpp"
#include "editor/kit/pop_up_list.hpp"

/// Ticks texts into and out of an array of the prefab's record. Those that are in it are framed.
class TickList : public InstantList {
public:
    void edit_parameter(const std::string& row) override;

protected:
    void draw_row(int row) override;
    void frame_if_ticked(int row) const;

    List ticked;
};

/// The prefab's own tags.
class obj_list_tags : public TickList {
public:
    void init() override;
};

/// A zone's rule, whose type is the first row. `parameter_name` is the title, and ends in the zone's number.
class ZoneRuleList : public TickList {
public:
    void edit_parameter(const std::string& row) override;
    void on_draw_gui() override;

protected:
    /// Takes the zone's first rule in the array `param`, or adds an empty whitelist, and leaves the type as the only
    /// row.
    void open_rule(std::string_view param, std::string_view ticked_key);

private:
    void show_type();

    /// The rule that is being edited.
    Record current_struct;
};

class obj_list_item_tags : public ZoneRuleList {
public:
    void init() override;
};

/// Browses the prefabs for those that the rule names.
class obj_list_item_names : public ZoneRuleList {
public:
    void init() override;
    void edit_parameter(const std::string& row) override;

protected:
    void draw_row(int row) override;

private:
    void list_folder(std::string sub_folder);

    std::string add_path;
    /// What the rows after the first stand for.
    std::vector<FileRow> files_;
};
