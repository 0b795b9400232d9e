/*
 * Runs a TV as a round of taps: on, through the programmes, and off. Switching plays an animation
 * first, and has_switched brings up the first programme when that has ended. The picture is an
 * instance of its own that the TV creates, moves, draws and destroys, while program_ind says which
 * programme comes next.
 */
#include "household/living/tv.hpp"

#include <fmt/core.h>

#include "engine/input/desktop.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "household/upcalls.hpp"

namespace {

struct Program {
    std::string_view name;
    std::optional<Sound> sound;

    Image load() const {
        return loadSprite(fmt::format("sprites/items/anim/tv_programs/{0}/{0}.json", name),
                          fmt::format("_tv_{}", name));
    }
};

constexpr Program tv_programs[] = {
    {"weather_forecast", snd_items_TV1},
    {"sport", snd_items_TV2},
    {"culinary_program", {}},
    {"music", snd_items_TV5},
};

}  // namespace

void obj_item_tv::on_create() {
    SwitchedItem::on_create();
    // So that zapping never waits for a file.
    for (const Program& program : tv_programs) program.load();
}

void obj_item_tv::onTapCallback() {
    // Judged at each tap, even one that comes during switching and changes nothing else.
    judge_activity_wish("tv");
    if (rests_on()) {
        next_program();
    } else if (rests_off()) {
        turn_on();
    }
}

void obj_item_tv::turn_on() {
    start_switching(true);
    snd(snd_items_TV3);
}

void obj_item_tv::turn_off() {
    start_switching(false);
    snd(snd_items_TV4);
    // The next switch-on starts again from the first programme.
    program_ind = 0;
}

void obj_item_tv::has_switched(bool on) {
    if (on) next_program();
}

void obj_item_tv::next_program() {
    // The old picture and sound go first, so that they are gone on the way to turn_off too.
    instance_destroy(program_instance);
    program_sound_.stop();
    // The index counts from 0 to 3 while programmes remain; the tap that finds it at 4 switches
    // the TV off.
    if (program_ind == std::size(tv_programs)) return turn_off();

    const Program& program = tv_programs[program_ind++];
    program_instance = instance_create<obj_tv_program>(position(), depth - 1);
    program_instance->set_image(program.load());
    if (program.sound) program_sound_ = play_own_sound(*program.sound, true);
}

void obj_item_tv::onMeDrawed(DrawMode /*mode*/) {
    if (!program_instance) return;
    program_instance->set_position(position());
    // The programme's own on_draw is empty, so this is where it gets drawn, with the TV's tint and
    // alpha.
    program_instance->draw_self({.at = position(), .scale = scale * additionla_scale, .tint = tint, .alpha = alpha});
}

void obj_item_tv::on_destroy() {
    instance_destroy(program_instance);
    SwitchedItem::on_destroy();
}

void obj_item_small_tv::on_step() {
    constexpr double tuning_step = 0.01;
    obj_item_tv::on_step();
    if (key_held(Key::w)) additionla_scale += tuning_step;
    if (key_held(Key::s)) sd(additionla_scale -= tuning_step);
}
