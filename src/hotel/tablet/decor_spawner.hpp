#pragma once

#include "hotel/tablet/tablet_spawner.hpp"

class obj_item;

/// Serves the floor's catalogue: makes its tablet and the return box, and turns dropped icons into items.
class obj_decor_spawner_controller : public TabletSpawner {
public:
    /// Takes the entry's item out of stock and puts it near that point of the interface.
    /// False, with nothing changed, when there is no room for it.
    bool spawn(int index, Vec2 at);
    /// Makes a screen of that kind as soon as the tablet is out of sight; not at all if it is staying open.
    void open_when_closed(Kind screen, double screen_depth);

    void on_create() override;
    void update_planshet() override;
    void closing(bool commit) override;
    void closed() override;

private:
    void get_avaiable_items();
    void take_out_of_stock(int index, const obj_item& item);

    Kind obj_to_spawn;
    double depth_to_spawn = 0;
};
