/*
 * Keeps time for clips without sounding them. A playback takes only the clip's length and adds up
 * seconds as step() is called, so its position and end depend on frames, not on the real clock.
 */
#include "engine/audio/clip.hpp"
#include "engine/audio/output.hpp"
#include "engine/core/math.hpp"

namespace {

class SilentPlayback : public Playback {
public:
    SilentPlayback(double length, bool loop) : length_(length), loop_(loop) {}

    void set_gain(double) override {}
    void set_pitch(double pitch) override { pitch_ = pitch; }
    void set_paused(bool paused) override { paused_ = paused; }

    void step() override {
        // At pitch 2 a step adds 2/30 s, so a clip of one second ends after 15 steps.
        if (!paused_) played_ += pitch_ / frames_per_second;
    }
    bool has_ended() const override { return !loop_ && at_least(played_, length_); }
    double position() const override { return std::fmod(played_, length_); }

private:
    double length_;
    bool loop_;
    double played_ = 0;
    double pitch_ = 1;
    bool paused_ = false;
};

class SilentOutput : public AudioOutput {
public:
    std::unique_ptr<Playback> play(std::shared_ptr<const Clip> clip, bool loop, double) override {
        return std::make_unique<SilentPlayback>(clip->length(), loop);
    }
    bool is_audible() const override { return false; }
};

}  // namespace

std::unique_ptr<AudioOutput> make_silent_output() {
    return std::make_unique<SilentOutput>();
}
