/*
 * Plays sounds according to the player's switches and gathers effects into a session that can be
 * stopped as one. The session is optional: until ss_start opens it, ss_add and ss_stop do nothing.
 */
#include "framework/sound/sound.hpp"

#include <optional>

#include "engine/audio/audio.hpp"
#include "engine/core/globals.hpp"
#include "framework/globals.hpp"

namespace {

struct RoomSounds {
    std::optional<std::vector<Voice>> sound_session;
};

std::optional<std::vector<Voice>>& session() {
    return globals<RoomSounds>().sound_session;
}

}  // namespace

Voice snd(Sound sound, bool loop, int priority, bool join_session) {
    const bool is_music = sound == actions_snd;
    // Music needs both switches on; an effect needs only the sound switch.
    if (!global().sound || (is_music && !global().music)) return {};
    const Voice voice = audio().play(sound, {loop, priority});
    if (join_session && voice && !is_music) ss_add(voice);
    return voice;
}

void ss_start() {
    // Replaces a running session's list without stopping its voices.
    session().emplace();
}

void ss_add(Voice voice) {
    if (!session()) return;
    // Finished voices are dropped at each addition, so the list does not keep growing.
    std::erase_if(*session(), [](Voice old) { return !old.is_playing(); });
    session()->push_back(voice);
}

void ss_stop() {
    if (!session()) return;
    for (const Voice voice : *session()) voice.stop();
    session()->clear();
}
