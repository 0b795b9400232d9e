#pragma once

#include <memory>

struct Clip;

/// One clip on its way out. Destroying it stops it.
class Playback {
public:
    virtual ~Playback() = default;

    virtual void set_gain(double gain) = 0;
    virtual void set_pitch(double pitch) = 0;
    virtual void set_paused(bool paused) = 0;

    /// Tells it that a frame has passed.
    virtual void step() = 0;
    virtual bool has_ended() const = 0;
    /// In seconds from the start of the clip.
    virtual double position() const = 0;
};

/// Where sound goes. It must outlive its playbacks.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<Playback> play(std::shared_ptr<const Clip> clip, bool loop, double gain) = 0;
    virtual bool is_audible() const = 0;
};

/// Null when there is no sound device. A process has one at a time.
std::unique_ptr<AudioOutput> open_device_output();
std::unique_ptr<AudioOutput> make_silent_output();
