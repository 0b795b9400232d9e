#pragma once

#include "engine/audio/sound.hpp"
#include "framework/sound/sounds.hpp"

/// Plays a sound if the player's switches allow it; else gives no voice.
/// An effect joins the room's sound session, unless told not to. The music never does.
Voice snd(Sound sound, bool loop = false, int priority = 10, bool join_session = true);

/// The sounds of a session stop together when its room ends. Before the first there is none to join.
void ss_start();
void ss_add(Voice voice);
void ss_stop();
