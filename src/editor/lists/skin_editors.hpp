#pragma once

#include "editor/lists/list_editor.hpp"

/// Edits a list of groups, each an item with its other skins. A tap on a group shows its skins in the item view's
/// place.
class GroupedListEditor : public obj_BASE_SKIN_DECOR_GIFT_EDITOR {
public:
    void update_me() override;

protected:
    using obj_BASE_SKIN_DECOR_GIFT_EDITOR::obj_BASE_SKIN_DECOR_GIFT_EDITOR;

    /// The entries as they are to be shown.
    virtual List get_list_all_skins(List entries) { return entries; }

    void init_all_items_witn_skins() override;
    List get_list_all_items() override;
    void open_skins_for_ind(int index) override;
    Record new_element(const Record& prefab) const override;

private:
    List open_group() const { return elements()[my_ind].record().ensure_list("_data"); }
    void edit_skin_ind(int skin) { edit_entry(open_group()[skin].record()); }
    void add_skin();
    void delete_skin_ind(int skin);

    /// The group of the skin view.
    int my_ind = -1;
};

/// The game's skin list. Each entry's picture follows its prefab.
class obj_skin_object_EDITOR : public GroupedListEditor {
public:
    obj_skin_object_EDITOR();

    void on_create() override;

protected:
    List get_list_all_skins(List entries) override;
};

/// The older skin list, whose entries have pictures of their own. It cannot add a group.
class obj_skin_EDITOR : public GroupedListEditor {
public:
    obj_skin_EDITOR();

protected:
    void add_item_witn_skin() override {}
};
