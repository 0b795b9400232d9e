/*
 * Turns a text description of a sound into finished samples. In a recipe, a line that is not
 * blank, a # comment or a finishing command makes a layer: a source gives samples, and the stages
 * after it change them from left to right. The layers are summed from second 0, and Finish then
 * loops or fades the sum and sets its level. A tune has no layers: play_abc plays the whole
 * notation, and Finish takes its settings from the %% lines.
 */
#include "bake/sounds/recipe.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "bake/sounds/chirp.hpp"
#include "bake/sounds/programs.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr double usual_loudness = -18;
/// Encoding moves the peaks a little, and they must end up under -3 dB.
constexpr double highest_peak = -4.5;

double to_number(const std::string& word) {
    const std::optional<double> value = parse_number(word);
    if (!value) throw std::runtime_error("not a number: " + word);
    return *value;
}

/// A word and its arguments.
struct Command {
    // Blank text leaves the name empty, which is how render_recipe knows a line to skip.
    explicit Command(const std::string& text) {
        std::istringstream words(text);
        words >> name;
        for (std::string word; words >> word;) arguments.push_back(word);
    }

    const std::string& word(std::size_t index) const {
        if (index >= arguments.size()) throw std::runtime_error(name + " needs more arguments");
        return arguments[index];
    }
    double number(std::size_t index) const { return to_number(word(index)); }

    /// At least one.
    std::vector<double> numbers_from(std::size_t first) const {
        // Throws when there is no argument at this index, so the list is never empty, as
        // value_along needs.
        std::vector<double> numbers{number(first)};
        while (++first < arguments.size()) numbers.push_back(number(first));
        return numbers;
    }

    std::string name;
    std::vector<std::string> arguments;
};

/// How a whole sound is finished.
struct Finish {
    /// False when the command is about something else.
    bool take(const Command& command) {
        // A later line replaces an earlier value. The values are used after all the layers are
        // mixed, so the line may stand anywhere.
        if (command.name == "loop") loop = command.number(0);
        if (command.name == "level") level = command.number(0);
        return command.name == "loop" || command.name == "level";
    }

    Samples applied_to(Samples sound) const {
        // Both gains below divide by a measure of the sound that is zero for silence.
        if (peak_of(sound) == 0) throw std::runtime_error("the sound is silent");
        if (loop) {
            sound = wrapped(sound, *loop);
        } else {
            // The tail goes first, so that the fade falls on what can still be heard.
            drop_silent_tail(sound);
            soften_ends(sound);
        }
        // The smaller gain wins, so a spiky sound ends up quieter than asked. At level 0, a
        // loudness of 0.1 asks for 0.126 / 0.1 = 1.26, but a peak of 0.9 allows 0.596 / 0.9 =
        // 0.66.
        amplify(sound, std::min(decibels_to_gain(usual_loudness + level) / loudness_of(sound),
                                decibels_to_gain(highest_peak) / peak_of(sound)));
        return sound;
    }

    std::optional<double> loop;
    double level = 0;
};

// The first argument is the instrument and the rest are the notes. At 300 quarter notes a minute,
// a note with no length of its own is an eighth and lasts 0.1 seconds.
Samples play_notes(const Command& command) {
    std::string notation = "X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI program " + command.word(0) + "\n";
    for (std::size_t i = 1; i < command.arguments.size(); ++i) notation += command.word(i) + " ";
    return play_abc(notation + "\n");
}

Samples make_source(const Command& command) {
    if (command.name == "synth") return synthesise(command.arguments);
    if (command.name == "notes") return play_notes(command);
    if (command.name == "voice") return chirp(command.number(0), command.word(1), command.numbers_from(2));
    throw std::runtime_error("a layer starts with synth, notes or voice, not " + command.name);
}

void decay(Samples& layer, const Command&) {
    apply_envelope(layer, [](double along) { return std::exp(-4 * along) * (1 - along); });
}

void shape(Samples& layer, const Command& command) {
    apply_envelope(layer, [points = command.numbers_from(0)](double along) { return value_along(points, along); });
}

// A time longer than the layer pads it with silence. The envelope stays at 1 for two thirds of the
// new length, then falls in a straight line to 0.
void cut(Samples& layer, const Command& command) {
    layer.resize(sample_count(command.number(0)));
    apply_envelope(layer, [](double along) { return std::min(1.0, 3 * (1 - along)); });
}

void gain(Samples& layer, const Command& command) {
    amplify(layer, decibels_to_gain(command.number(0)));
}

// An entry is a start in seconds with an optional pitch: 0.5*2 puts a copy at half a second, an
// octave up.
void at(Samples& layer, const Command& command) {
    const Samples once = std::exchange(layer, {});
    for (const std::string& entry : command.arguments) {
        const std::vector<std::string> parts = split(entry, '*');
        mix_in(layer, once, to_number(parts[0]), parts.size() > 1 ? to_number(parts[1]) : 1);
    }
}

void repeat(Samples& layer, const Command& command) {
    // The original is moved out first, so the copies are mixed into an empty layer and the
    // original is not heard as an extra one.
    const Samples once = std::exchange(layer, {});
    for (int i = 0; i < to_int(command.number(0)); ++i) mix_in(layer, once, i * command.number(1));
}

/// Each copy falls somewhere in its own share of the time, which leaves no gaps and no clumps.
void scatter(Samples& layer, const Command& command) {
    const Samples once = std::exchange(layer, {});
    const int count = to_int(command.number(0));
    // Seeding from the layer's length and the count makes the same recipe give the same sound. The
    // order of the draws below matters too: changing it changes the result.
    Random chance(once.size() + count);
    for (int i = 0; i < count; ++i) {
        // With 4 copies over 2 seconds, copy 1 starts between 0.5 and 1.
        const double start = (i + chance.real(0.0, 1.0)) / count * command.number(1);
        // The third argument is the widest shift in semitones, up or down: 12 gives pitches from
        // 0.5 to 2.
        const double pitch = std::exp2(chance.real(-1.0, 1.0) * command.number(2) / 12);
        mix_in(layer, once, start, pitch, chance.real(0.35, 1.0));
    }
}

struct Stage {
    std::string_view name;
    void (*apply)(Samples&, const Command&);
};

constexpr Stage stages[] = {{"decay", decay}, {"shape", shape},   {"cut", cut},        {"gain", gain},
                            {"at", at},       {"repeat", repeat}, {"scatter", scatter}};

Samples make_layer(const std::string& line) {
    const std::vector<std::string> steps = split(line, '|');
    Samples layer = make_source(Command(steps[0]));
    if (peak_of(layer) == 0) throw std::runtime_error("a layer is silent");
    // Every source enters the stages with a peak of 1, so a gain stage means the same whatever
    // made the sound.
    amplify(layer, 1 / peak_of(layer));
    // Done before the stages, so that copies made by at, repeat or scatter have soft ends of their
    // own.
    soften_ends(layer);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Command command(steps[i]);
        const Stage* stage = std::ranges::find(stages, command.name, &Stage::name);
        if (stage == std::end(stages)) throw std::runtime_error("no such stage: " + command.name);
        stage->apply(layer, command);
    }
    return layer;
}

}  // namespace

Samples render_recipe(const std::string& text) {
    Finish finish;
    Samples sound;
    for (const std::string& line : split(text, '\n')) {
        const Command command(line);
        if (command.name.empty() || command.name.starts_with('#') || finish.take(command)) continue;
        mix_in(sound, make_layer(line));
    }
    return finish.applied_to(std::move(sound));
}

Samples render_tune(const std::string& notation) {
    Finish finish;
    for (const std::string& line : split(notation, '\n')) {
        // Other directives, such as the MIDI ones, are ignored here, and play_abc still gets every
        // line.
        if (line.starts_with("%%")) finish.take(Command(line.substr(2)));
    }
    return finish.applied_to(play_abc(notation));
}
