/*
 * Finds a voice file, plays it and watches its position each step to learn when it ends. Each way
 * of finishing here destroys the player and sends the event to the requester.
 */
#include "framework/sound/voice_player.hpp"

#include <utility>

#include "engine/audio/audio.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"

void obj_fsnd::start() {
    // Only the file's own name is searched for a dot: "hello" becomes "hello.ogg".
    const std::string file = contains(file_name_of(name), ".") ? name : name + ".ogg";
    f_name = "sound/" + global().current_mod + "/" + file;
    sd(name, file.substr(file.rfind('.')), f_name);
    if (!storage().exists(f_name)) f_name = "sound/en/" + file;
    if (!storage().exists(f_name)) return finish();

    sound = audio().play_file(f_name);
    // With sound off the line still runs silently, so the requester is told at the usual time.
    sound.set_gain(global().sound ? 1 : 0);
    is_set = true;
}

void obj_fsnd::on_step() {
    constexpr int stalled_after = 10;
    if (!is_set) return;

    const double position = sound.position();
    // Ten steps without movement end the wait, even for a line that never started.
    kill = position == std::exchange(pre_pos, position) ? kill + 1 : 0;
    if (kill >= stalled_after) {
        sd("KIlll true");
        finish();
    } else if (position > 0) {
        is_playing = true;
    } else if (is_playing) {
        // Back at 0 after playing means the line is over.
        sound.stop();
        is_set = false;
        alarm[0] = pd;
        if (pd <= 0) finish();
    }
}

void obj_fsnd::finish() {
    destroy_now();
    send_user_event(cb_obj, cb_ev);
}
