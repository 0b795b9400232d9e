#pragma once

#include <cstdint>
#include <string_view>

/// A shipped sound or tune: the file "sounds/NAME.ogg".
struct Sound {
    std::string_view name;

    bool operator==(const Sound&) const = default;
};

/// A weak handle to one playing of a sound. Once that has ended the handle is false and its calls do nothing.
class Voice {
public:
    Voice() = default;

    explicit operator bool() const { return is_playing(); }
    bool operator==(const Voice&) const = default;

    /// A paused voice counts as playing.
    bool is_playing() const;
    /// In seconds from the start of the sound; 0 once it has ended.
    double position() const;

    void stop() const;
    /// From 0 to 1, on top of the sound's gain and the master gain.
    void set_gain(double gain) const;
    /// 2 is an octave up and twice as fast.
    void set_pitch(double pitch) const;

private:
    friend class Audio;

    explicit Voice(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};
