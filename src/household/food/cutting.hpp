#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// A loaf or a sausage: it is dropped onto the slicer, or the knife is dropped onto it.
class WholeFood : public obj_item_interact_test {
public:
    Vec2 get_coords(const obj_item& /*knife*/) const override { return position() + knife_offset_; }
    void _he_is_interat_with_me(obj_item& knife) override;
    void _i_am_interact_with_he(obj_item& target) override;

protected:
    explicit WholeFood(Vec2 knife_offset);

    /// A cutter or the bag has taken it over.
    virtual void vanish() { destroy_now(); }

private:
    Vec2 knife_offset_;
};

class obj_item_interact_bread_full : public WholeFood {
public:
    obj_item_interact_bread_full();

    void on_trash_can_interact() override;
};

class obj_item_interact_sausage_full : public WholeFood {
public:
    obj_item_interact_sausage_full() : WholeFood({-10, 10}) {}

protected:
    void vanish() override;
};

/// The food is part of its animation while it cuts, and then lies on it in five slices.
class Cutter : public obj_item_interact_test {
public:
    bool is_cutting_bread() const;

    /// The slices stay behind.
    void leftPressedEvent() override;

protected:
    struct Cut {
        Sound cut_snd;
        Vec2 slices_offset;
    };

    Cutter(Cut bread, Cut sausage);

    void cut(const obj_item& food);

private:
    void leave_slices(std::string_view stem, Vec2 offset);

    Cut bread_;
    Cut sausage_;
};

class obj_item_interact_slicer : public Cutter {
public:
    obj_item_interact_slicer();

    Vec2 get_coords(const obj_item& dropped) const override;
    void _he_is_interat_with_me(obj_item& dropped) override { cut(dropped); }
};

/// It can be carried off in the middle of a cut, but starts no other until that one is done.
class obj_item_interact_knife : public Cutter {
public:
    obj_item_interact_knife();

    bool is_can_interact(const obj_item& target) const override;
    void _i_am_interact_with_he(obj_item& target) override { cut(target); }
};

/// Cut food. Every press takes one slice off it.
class SlicedPack : public obj_item_interact_test {
public:
    void leftPressedEvent() override;

protected:
    SlicedPack(std::string_view stem, std::string_view slice) : base_path(stem), sausage_path(slice) {}

private:
    std::string_view base_path;
    /// One slice, be it of sausage or of bread.
    std::string_view sausage_path;
};

class obj_item_interact_bread_sliced_pack : public SlicedPack {
public:
    obj_item_interact_bread_sliced_pack();
};

class obj_item_interact_sausage_sliced_pack : public SlicedPack {
public:
    obj_item_interact_sausage_sliced_pack();
};
