/*
 * Plays clips through OpenAL. Each play() makes a stream, which the returned playback owns while
 * the output's list holds only a weak reference. The feeder thread goes through that list about
 * every 10 ms and has each live stream swap spent buffers for newly decoded ones. A stream stays
 * silent until the first step() of its playback releases it. The stream's mutex guards its queue
 * and decoder between the two threads; the output's mutex guards only the list.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/audio/output.hpp"
#include "engine/core/log.hpp"

namespace {

// Counted over both channels: a stereo buffer holds 4096 frames, about 93 ms at 44100 Hz, so four
// of them cover some 370 ms.
constexpr std::size_t samples_per_buffer = 8192;
constexpr ALint buffers_ahead = 4;
constexpr std::chrono::milliseconds feeding_interval{10};

/// An OpenAL source with a short queue of buffers, decoded just ahead of the ear.
class Stream {
public:
    Stream(std::shared_ptr<const Clip> clip, bool loop) : clip_(std::move(clip)), decoder_(*clip_), loop_(loop) {
        alGenSources(1, &source_);
    }

    ~Stream() {
        // Stopping marks the queued buffers as processed, which lets the next call unqueue and
        // delete them while the source still exists.
        alSourceStop(source_);
        drop_played_buffers();
        alDeleteSources(1, &source_);
    }

    // Needs no lock, as the flag is atomic and is never cleared again.
    void release() { is_released_ = true; }

    /// Tops up the queue and starts the source, also after it has run dry.
    void feed() {
        const std::scoped_lock lock(mutex_);
        if (!is_released_ || paused_) return;
        // Asked first: restarting a source that ran dry only a moment ago would replay its spent buffers.
        const bool is_running = get(AL_SOURCE_STATE) == AL_PLAYING;
        // Spent buffers still count as queued, so they must go before the queue is measured and
        // topped up.
        drop_played_buffers();
        while (!is_drained_ && get(AL_BUFFERS_QUEUED) < buffers_ahead) is_drained_ = !queue_buffer();
        if (!is_running && get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
    }

    void set(ALenum property, double value) { alSourcef(source_, property, static_cast<ALfloat>(value)); }

    // Resuming only clears the flag: the next feed() finds the source not playing and starts it
    // again where it was paused.
    void set_paused(bool paused) {
        const std::scoped_lock lock(mutex_);
        paused_ = paused;
        if (paused) alSourcePause(source_);
    }

    bool has_ended() const {
        const std::scoped_lock lock(mutex_);
        // A drained decoder is not enough, since the last buffers are still sounding. The count
        // falls to zero when feed() drops them.
        return is_drained_ && get(AL_BUFFERS_QUEUED) == 0;
    }

    double position() const {
        const std::scoped_lock lock(mutex_);
        // The offset counts from the oldest buffer still queued, so the dropped frames are added.
        // In a loop they run past the clip's length: with 88200 frames at 44100 Hz, 88200 dropped
        // and an offset of 4410 give 0.1 s.
        return static_cast<double>((frames_dropped_ + get(AL_SAMPLE_OFFSET)) % clip_->frames) / clip_->rate;
    }

private:
    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    // The caller holds the mutex, except in the destructor, where nobody else has the stream.
    void drop_played_buffers() {
        for (ALint count = get(AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint buffer = 0;
            ALint bytes = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alGetBufferi(buffer, AL_SIZE, &bytes);
            alDeleteBuffers(1, &buffer);
            // A full stereo buffer of 16384 bytes is 4096 frames.
            frames_dropped_ += bytes / (clip_->channels * ALint{sizeof(std::int16_t)});
        }
    }

    bool queue_buffer() {
        std::array<std::int16_t, samples_per_buffer> samples;
        std::size_t count = decoder_.read(samples);
        // Rewinds once only, so a clip that yields nothing even from its start ends the stream.
        if (count == 0 && loop_) {
            decoder_.rewind();
            count = decoder_.read(samples);
        }
        if (count == 0) return false;

        const ALint queued = get(AL_BUFFERS_QUEUED);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof samples[0]), clip_->rate);
        alSourceQueueBuffers(source_, 1, &buffer);
        // OpenAL calls return no error, so the queue's growth shows whether the buffer was taken.
        // If it was not, the stream counts as drained; otherwise feed() would loop forever with
        // the lock held.
        return get(AL_BUFFERS_QUEUED) > queued;
    }

    mutable std::mutex mutex_;
    // Stands before the decoder, which refers to this clip and so must be built after it and
    // destroyed before it.
    std::shared_ptr<const Clip> clip_;
    Decoder decoder_;
    bool loop_;
    ALuint source_ = 0;
    std::int64_t frames_dropped_ = 0;
    std::atomic<bool> is_released_ = false;
    bool is_drained_ = false;
    bool paused_ = false;
};

class DevicePlayback : public Playback {
public:
    explicit DevicePlayback(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}

    void set_gain(double gain) override { stream_->set(AL_GAIN, gain); }
    void set_pitch(double pitch) override { stream_->set(AL_PITCH, pitch); }
    void set_paused(bool paused) override { stream_->set_paused(paused); }

    /// A new stream starts here, once the frame that asked for it has had its say on gain and pitch.
    void step() override { stream_->release(); }
    bool has_ended() const override { return stream_->has_ended(); }
    double position() const override { return stream_->position(); }

private:
    std::shared_ptr<Stream> stream_;
};

using Device = std::unique_ptr<ALCdevice, decltype([](ALCdevice* device) { alcCloseDevice(device); })>;
using Context = std::unique_ptr<ALCcontext, decltype([](ALCcontext* context) {
                                    // A context has to stop being current before it can be
                                    // destroyed.
                                    alcMakeContextCurrent(nullptr);
                                    alcDestroyContext(context);
                                })>;

/// Feeds its streams from a thread of its own, so music plays on through a slow frame or an open prompt.
class DeviceOutput : public AudioOutput {
public:
    DeviceOutput(Device device, Context context) : device_(std::move(device)), context_(std::move(context)) {}

    std::unique_ptr<Playback> play(std::shared_ptr<const Clip> clip, bool loop, double gain) override {
        auto stream = std::make_shared<Stream>(std::move(clip), loop);
        stream->set(AL_GAIN, gain);
        const std::scoped_lock lock(mutex_);
        // The list takes its weak reference before the pointer is moved into the playback.
        streams_.push_back(stream);
        return std::make_unique<DevicePlayback>(std::move(stream));
    }

    bool is_audible() const override { return true; }

private:
    std::vector<std::weak_ptr<Stream>> live_streams() {
        const std::scoped_lock lock(mutex_);
        std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
        // Returns a copy, so that play() need not wait for the list while streams are decoding.
        return streams_;
    }

    void feed_until(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& entry : live_streams()) {
                // Holding the stream keeps it whole during the feed. If its playback goes
                // meanwhile, this thread destroys it.
                if (const auto stream = entry.lock()) stream->feed();
            }
            std::this_thread::sleep_for(feeding_interval);
        }
    }

    Device device_;
    Context context_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<Stream>> streams_;
    // Declared last: the thread starts when all that it uses exists, and is stopped and joined
    // before any of that is destroyed, the context before its device.
    std::jthread feeder_{[this](const std::stop_token& stop) { feed_until(stop); }};
};

/// The system's sound libraries complain on the terminal of every device that they try in vain.
ALCdevice* open_default_device_quietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Redirects the descriptor itself, which also catches libraries that bypass the C++ streams.
    // It holds for the whole process until the saved one is put back.
    if (!is_verbose()) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<AudioOutput> open_device_output() {
    Device device(open_default_device_quietly());
    Context context(device ? alcCreateContext(device.get(), nullptr) : nullptr);
    // Streams create their sources in the current context, so this comes before any play(). On
    // failure the context is destroyed first, then the device.
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::make_unique<DeviceOutput>(std::move(device), std::move(context));
}
