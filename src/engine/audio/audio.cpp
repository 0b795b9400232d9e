/*
 * Plays sounds as a list of channels, one for each voice, on a real or a silent output. Both ways
 * of playing end in start, which finds room, opens a playback and hands out a Voice. A Voice is
 * just a number that is looked up in the list at each call, so it may outlive its channel. The
 * loudness of a channel is the product of its own gain, the gain of its name and the master gain.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/audio/clip.hpp"
#include "engine/audio/output.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/storage/storage.hpp"

namespace {

constexpr double lowest_pitch = 1.0 / 8;
constexpr double highest_pitch = 8;

std::shared_ptr<const Clip> load_clip(std::string_view path) {
    auto bytes = storage().read(path);
    auto clip = bytes ? Clip::from_bytes(std::move(*bytes)) : nullptr;
    if (!clip) log_debug("Cannot play " + std::string(path));
    return clip;
}

}  // namespace

Audio::Audio(bool audible) : output_(audible ? open_device_output() : nullptr) {
    // Also taken when a device was asked for but could not be opened.
    if (!output_) output_ = make_silent_output();
}

// Defined here because the header only declares AudioOutput and Playback, and their owners need
// the whole types to destroy them.
Audio::~Audio() = default;

Voice Audio::play(Sound sound, PlayOptions options) {
    const auto [entry, is_new] = clips_.try_emplace(std::string(sound.name));
    // "door" is read from "sounds/door.ogg" at its first use. A failed load is kept as null, so a
    // missing file is read and logged once, not at each play.
    if (is_new) entry->second = load_clip("sounds/" + entry->first + ".ogg");
    return start(sound.name, entry->second, options);
}

Voice Audio::play_file(std::string_view path, PlayOptions options) {
    return start(path, load_clip(path), options);
}

bool Audio::is_playing(Sound sound) const {
    return std::ranges::find(channels_, sound.name, &Channel::name) != channels_.end();
}

void Audio::stop(Sound sound) {
    std::erase_if(channels_, [&](const Channel& channel) { return channel.name == sound.name; });
}

void Audio::set_gain(Sound sound, double gain) {
    // Kept by name even if nothing is playing, so that start finds it for later voices.
    gains_[std::string(sound.name)] = clamp(gain, 0, 1);
    apply_gains();
}

double Audio::gain(Sound sound) const {
    const auto entry = gains_.find(sound.name);
    return entry == gains_.end() ? 1 : entry->second;
}

void Audio::set_master_gain(double gain) {
    master_gain_ = clamp(gain, 0, 1);
    apply_gains();
}

void Audio::pause_all() {
    for (Channel& channel : channels_) channel.playback->set_paused(true);
}

void Audio::resume_all() {
    for (Channel& channel : channels_) channel.playback->set_paused(false);
}

void Audio::update() {
    for (Channel& channel : channels_) channel.playback->step();
    // Ended channels are removed after the stepping, since erasing inside that loop would upset
    // it.
    std::erase_if(channels_, [](const Channel& channel) { return channel.playback->has_ended(); });
}

bool Audio::is_audible() const {
    return output_->is_audible();
}

Voice Audio::start(std::string_view name, std::shared_ptr<const Clip> clip, PlayOptions options) {
    // An empty Voice is returned before anything is journalled, so the journal lists just the
    // sounds that were given a channel.
    if (!clip || !make_room(options.priority)) return {};
    if (Journal* record = journal()) record->sounds.emplace_back(name);
    // Numbers start at 1 and are not reused, so a Voice that has ended cannot take hold of a later
    // sound.
    channels_.push_back({.voice = Voice(++voices_started_),
                         .name = std::string(name),
                         .priority = options.priority,
                         .playback = output_->play(std::move(clip), options.loop, loudness(name))});
    return channels_.back().voice;
}

bool Audio::make_room(int priority) {
    if (channels_.size() < max_voices) return true;
    // The first of equal minimums is found, and the list is oldest first. With all 64 taken and 5
    // the lowest priority, a newcomer of 5 replaces the oldest 5, while one of 4 is refused.
    const auto weakest = std::ranges::min_element(channels_, {}, &Channel::priority);
    if (weakest->priority > priority) return false;
    channels_.erase(weakest);
    return true;
}

Audio::Channel* Audio::find(Voice voice) {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    // The pointer leads into the vector, so it holds only until a channel is added or removed.
    return channel == channels_.end() ? nullptr : &*channel;
}

double Audio::loudness(std::string_view name) const {
    return gain(Sound{name}) * master_gain_;
}

void Audio::apply_gains() {
    // Worked out anew from the stored factors, so repeated changes do not add up: a voice at 0.5,
    // its sound at 0.5 and the master at 0.8 give 0.2.
    for (Channel& channel : channels_) channel.playback->set_gain(channel.gain * loudness(channel.name));
}

bool Voice::is_playing() const {
    return audio().find(*this) != nullptr;
}

double Voice::position() const {
    const auto* channel = audio().find(*this);
    return channel ? channel->playback->position() : 0;
}

void Voice::stop() const {
    std::erase_if(audio().channels_, [this](const auto& channel) { return channel.voice == *this; });
}

void Voice::set_gain(double gain) const {
    auto* channel = audio().find(*this);
    if (!channel) return;
    // Stored in the channel, so that a later change of the sound's or the master gain still takes
    // it into account.
    channel->gain = clamp(gain, 0, 1);
    audio().apply_gains();
}

void Voice::set_pitch(double pitch) const {
    if (auto* channel = audio().find(*this)) channel->playback->set_pitch(clamp(pitch, lowest_pitch, highest_pitch));
}
