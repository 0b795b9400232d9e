#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.hpp"

class AudioOutput;
class Playback;
struct Clip;

struct PlayOptions {
    bool loop = false;
    /// When every voice is taken, the oldest of the lowest priority gives way, unless it outranks the newcomer.
    int priority = 10;
};

/// Everything that is playing. The game behaves the same whether or not it can be heard.
class Audio {
public:
    static constexpr std::size_t max_voices = 64;

    /// When not `audible`, or with no sound device, sounds last their real length counted in frames.
    explicit Audio(bool audible);
    ~Audio();

    /// None when the sound is missing or damaged.
    Voice play(Sound sound, PlayOptions options = {});
    /// Plays a file in storage, which is read anew each time.
    Voice play_file(std::string_view path, PlayOptions options = {});

    /// Whether any voice plays it, paused or not.
    bool is_playing(Sound sound) const;
    void stop(Sound sound);

    /// From 0 to 1, for the sound's present and future voices.
    void set_gain(Sound sound, double gain);
    double gain(Sound sound) const;
    void set_master_gain(double gain);
    double master_gain() const { return master_gain_; }

    /// Holds the voices that are playing now; later ones play as usual.
    void pause_all();
    void resume_all();

    /// Once a frame. Voices end only here, so "is playing" holds still within a frame.
    void update();

    /// Whether a sound device is open.
    bool is_audible() const;

private:
    friend class Voice;

    struct Channel {
        Voice voice;
        std::string name;
        int priority = 0;
        double gain = 1;
        std::unique_ptr<Playback> playback;
    };

    Voice start(std::string_view name, std::shared_ptr<const Clip> clip, PlayOptions options);
    bool make_room(int priority);
    Channel* find(Voice voice);
    double loudness(std::string_view name) const;
    void apply_gains();

    std::unique_ptr<AudioOutput> output_;
    /// Oldest first.
    std::vector<Channel> channels_;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    std::map<std::string, double, std::less<>> gains_;
    double master_gain_ = 1;
    std::uint64_t voices_started_ = 0;
};

Audio& audio();
