/*
 * Makes a voice-like sound by adding sine waves. Each sample takes its pitch and its vowel from
 * how far along the sound it lies, then sums the overtones of that pitch, each as loud as the
 * vowel's resonances let it be.
 */
#include "bake/sounds/chirp.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/math.hpp"

namespace {

/// The mouth's three lowest resonances, in hertz.
using Formants = std::array<double, 3>;

struct Vowel {
    char letter;
    Formants formants;
};

constexpr Vowel known_vowels[] = {
    {'a', {850, 1300, 2800}}, {'e', {560, 2000, 2750}}, {'i', {340, 2500, 3200}},
    {'o', {520, 900, 2700}},  {'u', {360, 800, 2500}},  {'m', {260, 300, 1100}},
};

// One weight for each formant, lowest first.
constexpr Formants strengths{1, 0.6, 0.15};
constexpr double formant_width = 130;
constexpr double lowest_pitch = 50;
constexpr double highest_overtone = 4500;
constexpr double vibrato_rate = 6;
constexpr double vibrato_depth = 0.012;
constexpr double full_turn = 2 * std::numbers::pi;

/// For each formant, the frequencies that it passes through.
using Glides = std::array<std::vector<double>, 3>;

// Turns the vowels into three tracks, one for each formant: "ai" gives 850 to 340, 1300 to 2500
// and 2800 to 3200. An unknown letter throws.
Glides glides_through(std::string_view vowels) {
    Glides glides;
    for (const char letter : vowels) {
        const Vowel* vowel = std::ranges::find(known_vowels, letter, &Vowel::letter);
        if (vowel == std::end(known_vowels)) throw std::runtime_error(std::string("no such vowel: ") + letter);
        for (std::size_t i = 0; i < glides.size(); ++i) glides[i].push_back(vowel->formants[i]);
    }
    return glides;
}

double resonance(const Glides& glides, double along, double frequency) {
    double sum = 0;
    for (std::size_t i = 0; i < glides.size(); ++i) {
        // The distance is counted in widths, so a resonance falls to half its strength 130 hertz
        // from its centre.
        const double distance = (frequency - value_along(glides[i], along)) / formant_width;
        sum += strengths[i] / (1 + distance * distance);
    }
    return sum;
}

}  // namespace

Samples chirp(double seconds, std::string_view vowels, const std::vector<double>& pitches) {
    const Glides glides = glides_through(vowels);
    Samples sound(sample_count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double along = static_cast<double>(i) / sound.size();
        // `along * seconds` is the time in seconds. The pitch sways by 1.2 percent, so 400 hertz
        // moves between 395.2 and 404.8.
        const double vibrato = 1 + vibrato_depth * std::sin(full_turn * vibrato_rate * along * seconds);
        // The lower bound also keeps the loop below finite, as a pitch of 0 would never reach the
        // highest overtone.
        const double pitch = std::max(lowest_pitch, value_along(pitches, along)) * vibrato;
        // Adding up the phase keeps the wave unbroken while the pitch changes. Working it out from
        // the time alone would make it jump.
        phase += full_turn * pitch / sample_rate;
        // At 1000 hertz this adds four overtones, up to 4000. A pitch of 4500 or more adds none
        // and leaves silence.
        for (int overtone = 1; overtone * pitch < highest_overtone; ++overtone) {
            sound[i] += std::sin(overtone * phase) * resonance(glides, along, overtone * pitch) / overtone;
        }
    }
    return sound;
}
