#pragma once

#include "editor/kit/pop_up_list.hpp"

/// Opens a zone in its handle, or a zone's tag or name rule, by the key that it was opened for.
class obj_list_item_slots : public PopUpList {
public:
    void edit_parameter(const std::string& row) override;
};

class obj_list_item_doors : public PopUpList {
public:
    void edit_parameter(const std::string& row) override;
};

class obj_list_item_shadows : public PopUpList {
public:
    void edit_parameter(const std::string& row) override;
};

/// Opens the fields of one entry in a record's array of sprites. No key of a prefab leads here.
class obj_list_item_sprites_data : public PopUpList {
public:
    void init() override;
    void edit_parameter(const std::string& row) override;
};

/// The first row shows the depth level, and each of the others steps it.
class obj_list_depth : public InstantList {
public:
    void init() override;
    void edit_parameter(const std::string& row) override;

private:
    double curr_depth() const { return prefab_data.number(parameter_name); }
    void show_depth();
};

/// Chooses among the paint sets that it is given as rows, or none.
class obj_list_paint_info : public InstantList {
public:
    void init() override;
    void edit_parameter(const std::string& row) override;
};

/// `rows`, and then the label with a number for each element.
std::vector<std::string> numbered_rows(std::vector<std::string> rows, const std::string& label, const List& elements);
