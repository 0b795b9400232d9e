#pragma once

/// The slider's setting, from 0 to 1.
double music_volume();
/// The menu plays the music at the full setting, and every other room more softly.
void apply_music_volume();
/// Unless it is playing already, or is switched off.
void start_music();

/// The player's two switches. They save the settings and take effect at once.
void toggle_music();
void toggle_sound();
