#include "household/restocking/restocking.hpp"

#include "engine/core/clock.hpp"
#include "household/food/changing.hpp"

template <class Base>
void Restocks<Base>::destroyed(std::string_view path, const obj_item* item) {
    if (!is_my_food(path, item)) return;
    this->set_date_to_spawn(game_clock().now().plus_seconds(spawn_delay * 60).days);
    this->save_room(item);
}

template <class Base>
void Restocks<Base>::spawn() {
    if (!is_due()) return;
    if (is_in_use()) {
        this->alarm[check_alarm] = 1;
        return;
    }
    // The date goes first: the new food saves the room, and a save that is still due would bring it a second time.
    this->set_date_to_spawn(ItemData::nothing_to_spawn);
    refill();
}

template <class Base>
bool Restocks<Base>::is_due() const {
    const double date = this->data.date_to_spawn();
    if (date == ItemData::nothing_to_spawn) return !is_stocked();

    // A date further off than the whole wait means that the clock was set back.
    const double wait = DateTime{date}.seconds_since(game_clock().now());
    return wait < 0 || !at_most(wait, spawn_delay * 60);
}

/// A pack refills by being replaced, which must not happen in anybody's hand or under a piece that is on its way.
template <class Base>
bool Restocks<Base>::is_in_use() const {
    return this->md || this->is_check_draging || this->is_move_by_curve || this->hold_by_pers || this->is_busy_variable;
}

template <class Base>
void Restocks<Base>::place_at_load() {
    Base::place_at_load();
    this->alarm[check_alarm] = 1;
}

template <class Base>
void Restocks<Base>::on_alarm(int index) {
    if (index == check_alarm) return spawn();
    Base::on_alarm(index);
}

template <class Base>
void Restocks<Base>::on_step() {
    Base::on_step();
    if (!this->is_alive() || --steps_to_check_ > 0) return;
    steps_to_check_ = steps_between_checks;
    spawn();
}

template class Restocks<obj_item>;
template class Restocks<obj_item_interact_test>;

void FoodPack::init() {
    Restocks::init();
    _count = count_in_path(data.path()).value_or(-1);
}

void FoodPack::update_self(int count) {
    if (count != _count) turn_into(*this, path_with_count(base_path, count), overrided_data);
}

obj_item* FoodPack::give(std::string_view piece_path, int count_left) {
    obj_item* piece = hand_out(*this, piece_path, path_with_count(base_path, count_left), overrided_data);
    if (!piece) lift();
    return piece;
}

void FoodPack::take_piece_back() {
    set_busy(false);
    if (_count >= _max_count) return;
    if (_count + 1 == _max_count) set_date_to_spawn(ItemData::nothing_to_spawn);
    update_self(_count + 1);
}

bool FoodPack::is_stocked() const {
    const std::string full = data.prefab_to_spawn();
    return each<obj_item>().first_where([&](const obj_item& item) { return item.data.path() == full; });
}
