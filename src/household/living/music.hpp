#pragma once

#include <optional>

#include "items/interactions/drop_onto_target.hpp"

/// Its picture says how it looks in the speaker and what it plays.
class obj_music_speaker_disk : public obj_item_interact_test {
public:
    obj_music_speaker_disk();

    int skin_ind = -1;
    /// Its melody.
    std::optional<Sound> vfx;

    /// Comes into view at `from`, and flies back to where it lay.
    void eject(Vec2 from);

    void init() override;
    void move_end() override;
};

/// Plays a disk over and over until a tap has it give the disk back. It is busy for all that time.
class obj_music_speaker : public obj_item_interact_test {
public:
    obj_music_speaker();

    Vec2 get_coords(const obj_item& /*disk*/) const override { return {x, y - 115}; }
    void _he_is_interat_with_me(obj_item& dropped) override;
    void onTapCallback() override;
    void animation_end_callback() override;

private:
    void give_disk_back();

    Ref<obj_music_speaker_disk> disk_inst;
    Voice vfx_inst;
};

/// A tap starts a melody, and another stops it and moves on to the next.
class obj_music_speaker_tap : public obj_item_interact_test {
public:
    obj_music_speaker_tap();

    void on_create() override;
    void onTapCallback() override;

private:
    /// Which of the melodies is next.
    int vfx = 0;
    Voice vfx_inst;
};

/// It stands open for as long as its tune plays.
class obj_music_box : public obj_item_interact_test {
public:
    obj_music_box();

    void onTapCallback() override;
    void on_step() override;

private:
    Voice vfx_inst;
};
