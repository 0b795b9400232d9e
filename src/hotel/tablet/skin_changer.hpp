#pragma once

#include "hotel/tablet/tablet_spawner.hpp"

class obj_item;

/// One change of skin, for the item that `callChangeSkin` chose. A skin is tried on a second item that stands in for
/// the hidden first one. Neither the room's file nor the stored counts know of it until the change is accepted.
class obj_skin_changer_controller : public TabletSpawner {
public:
    /// Tries that entry's skin on.
    void change_skin(int index);
    /// Adds a copy of it to the stock.
    void reward_skin(int index) const;

    void on_create() override;
    void update_planshet() override;
    void icons_rebuilt() override;
    void closing(bool commit) override;
    void closed() override;

private:
    obj_item* create_preview(int index) const;
    void mark_selected(int index);
    void commit_change();
    void destroy_that();

    /// Null once the change is over.
    Ref<obj_item> object_to_change_skin;
    Ref<obj_item> object_to_show_change_skin;
    /// The entries of the item's own skin, and of the one that shows.
    int own_ind_ = -1;
    int my_ind = -1;
};
