#pragma once

#include <cstddef>
#include <functional>
#include <vector>

/// Mono sound, with full scale at 1.
using Samples = std::vector<float>;

inline constexpr int sample_rate = 44100;

/// Throws for a time that no sound of the game could need.
std::size_t sample_count(double seconds);

double decibels_to_gain(double decibels);
double peak_of(const Samples& sound);
/// The root mean square of the loudest tenth of a second, which is close to how loud a short sound seems.
double loudness_of(const Samples& sound);

/// Reads between evenly spaced points: `along` is 0 at the first and 1 at the last.
double value_along(const std::vector<double>& points, double along);

void amplify(Samples& sound, double gain);
/// Multiplies by an envelope that is asked for values from 0, the start, to 1, the end.
void apply_envelope(Samples& sound, const std::function<double(double)>& envelope);
/// Takes the click off both ends.
void soften_ends(Samples& sound);
void drop_silent_tail(Samples& sound);

/// Adds a sound from that second on, growing the mix as needed. A `pitch` of 2 is an octave up and half as long.
void mix_in(Samples& mix, const Samples& sound, double start = 0, double pitch = 1, double gain = 1);
/// Cuts to that length and adds what rings on past it to the beginning, so that it loops without a seam.
Samples wrapped(const Samples& sound, double seconds);
