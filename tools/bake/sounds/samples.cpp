/*
 * Does the arithmetic on samples that recipes are built from. Times in seconds become counts
 * through sample_count, which also checks their range. Envelopes work on a position from 0 to 1,
 * so they stretch with the sound, and value_at reads between neighbouring values for both
 * envelopes and pitch changes.
 */
#include "bake/sounds/samples.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.hpp"

namespace {

constexpr double longest_sound = 300;

template <typename Number>
double value_at(const std::vector<Number>& values, double place) {
    // A place past the end reads the last value. The values must not be empty, or the subtraction
    // wraps around.
    const auto index = std::min(static_cast<std::size_t>(place), values.size() - 1);
    return mix(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

}  // namespace

std::size_t sample_count(double seconds) {
    // Written as a negation so that NaN is refused as well.
    if (!(seconds >= 0 && seconds <= longest_sound)) throw std::runtime_error("a time is out of range");
    return std::lround(seconds * sample_rate);
}

double decibels_to_gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double peak_of(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudness_of(const Samples& sound) {
    // A running sum over 4410 samples. A shorter sound is still divided by the whole window, so it
    // counts as quieter: 0.05 seconds at full scale gives 0.71.
    const std::size_t window = sample_count(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= window) energy -= sound[i - window] * sound[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

double value_along(const std::vector<double>& points, double along) {
    return value_at(points, along * (points.size() - 1));
}

void amplify(Samples& sound, double gain) {
    for (float& sample : sound) sample *= gain;
}

void apply_envelope(Samples& sound, const std::function<double(double)>& envelope) {
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= envelope(static_cast<double>(i) / sound.size());
}

// Fades in over 2 milliseconds and out over 10, by the time to the nearer end.
void soften_ends(Samples& sound) {
    const double length = static_cast<double>(sound.size()) / sample_rate;
    apply_envelope(sound, [length](double along) {
        return std::min({1.0, along * length / 0.002, (1 - along) * length / 0.01});
    });
}

void drop_silent_tail(Samples& sound) {
    const double silence = peak_of(sound) * decibels_to_gain(-50);
    while (!sound.empty() && std::abs(sound.back()) <= silence) sound.pop_back();
}

void mix_in(Samples& mix, const Samples& sound, double start, double pitch, double gain) {
    const std::size_t first = sample_count(start);
    // One second at pitch 2 fills 22050 samples, read two apart. The sound must not be the mix
    // itself, which is resized and written while the sound is read.
    const std::size_t count = sample_count(sound.size() / pitch / sample_rate);
    mix.resize(std::max(mix.size(), first + count));
    for (std::size_t i = 0; i < count; ++i) mix[first + i] += gain * value_at(sound, i * pitch);
}

Samples wrapped(const Samples& sound, double seconds) {
    Samples loop(sample_count(seconds));
    if (loop.empty()) throw std::runtime_error("a loop needs a length");
    // With a 3 second sound and a loop of 2, the last second lands on the first.
    for (std::size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
    return loop;
}
