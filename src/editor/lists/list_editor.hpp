#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/kit/selected_prefab.hpp"
#include "editor/lists/editor_tablet.hpp"

class obj_selected_prefab_skin;

/// Shows a list file on a tablet, and writes it after every change. Its room holds one editor and nothing else.
class obj_BASE_SKIN_DECOR_GIFT_EDITOR : public Instance {
public:
    /// An entry has been changed in the field list.
    virtual void update_me() { save_data(); }

    void on_create() override;

protected:
    /// The field list of an entry has a row for each of `fields`.
    obj_BASE_SKIN_DECOR_GIFT_EDITOR(std::string path, std::vector<std::string> fields);

    /// The file's entries, or its groups of them.
    List elements() const { return skins_data.list("data"); }
    void save_data() const;

    /// Shows the item view, which has a tile for each element.
    virtual void init_all_items_witn_skins();
    /// The entries that stand for the elements.
    virtual List get_list_all_items() = 0;
    /// An element's tile was tapped.
    virtual void open_skins_for_ind(int index) = 0;
    /// Adds the item of a prefab, which it asks for.
    virtual void add_item_witn_skin();
    virtual Record new_element(const Record& prefab) const = 0;

    void edit_entry(Record entry);

    Ref<obj_planshet_EDITOR> tablet;

private:
    void read_list();
    void delete_data_ind(int index);

    std::string my_path;
    std::vector<std::string> fields_;
    Record skins_data;
    /// The file holds something that was not understood, which saving would lose.
    bool is_read_only_ = false;
    Ref<obj_selected_prefab_skin> holder_;
};

/// Holds the entry that is being edited, and passes the news of its changes on to the editor.
class obj_selected_prefab_skin : public obj_selected_prefab {
public:
    Ref<obj_BASE_SKIN_DECOR_GIFT_EDITOR> papa;

    void update_data(const std::string&) override { data_updated(); }
    void data_updated() override;
    void save_data() override {}
    void clear() override {}

    void on_create() override {}
};

/// The picture that stands for a prefab on a tablet. None for a record that has no icon at all.
std::optional<std::string> catalogue_icon(const Record& prefab);
