#pragma once

#include "editor/lists/list_editor.hpp"

/// Edits a plain list of entries. Alt+O gives the player one more of every item that a catalogue can hold.
class FlatListEditor : public obj_BASE_SKIN_DECOR_GIFT_EDITOR {
public:
    void on_key_pressed(Key key) override;

protected:
    /// `own_defaults` are given to every entry that is added or opened without them.
    explicit FlatListEditor(std::string path, Record own_defaults = {});

    List get_list_all_items() override { return elements(); }
    void open_skins_for_ind(int index) override;
    Record new_element(const Record& prefab) const override;

private:
    Record with_own_defaults(Record entry) const;

    Record own_defaults_;
};

class obj_planshet_decor_EDITOR : public FlatListEditor {
public:
    obj_planshet_decor_EDITOR() : FlatListEditor("planshet_data/planshet_data.json") {}
};

class obj_planshet_quest_gift_EDITOR : public FlatListEditor {
public:
    obj_planshet_quest_gift_EDITOR() : FlatListEditor("gift_data/gift_data.json", {{"_gift_taked", false}}) {}
};
