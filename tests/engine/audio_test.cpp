/*
 * Plays generated tones through the engine and checks how long voices last, which of them survive
 * and what is heard. The fixture writes two Ogg files into a scratch folder, and each test calls
 * start to build the Engine, so further files and environment settings must be in place before
 * that call. Time moves by calls to audio().update(), thirty to the second of sound. The last test
 * instead plays in real time into a wave file and measures its energy.
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <thread>

#include "engine/core/journal.hpp"
#include "engine/core/math.hpp"
#include "engine/engine.hpp"
#include "support/scratch_folder.hpp"

namespace {

constexpr Sound bell{"bell"};
constexpr Sound tune{"tune"};

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        write_tone("data/sounds/bell.ogg", 0.5, 1);
        write_tone("data/sounds/tune.ogg", 1, 2);
    }

    void write_tone(std::string_view name, double length, int channels) const {
        // sf_open creates no folders, so the path has to exist before it is called.
        folder.write(name, "");
        SF_INFO info{.samplerate = 44100, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        std::vector<float> samples(to_int(length * info.samplerate) * channels);
        // The count is of single values, not frames; dividing i by channels gives both sides of a
        // stereo frame the same value.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5 * std::sin(i / channels * 0.1);
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    void start(bool audible = false) {
        engine.emplace(EngineConfig{
            .data_dir = folder / "data", .save_dir = folder / "save", .audible = audible, .keep_journal = true});
    }

    static void run(int frames) {
        for (int i = 0; i < frames; ++i) audio().update();
    }

    /// Gives up after ten seconds' worth.
    static int frames_until_end(Voice voice, std::chrono::milliseconds frame_time = {}) {
        int frames = 0;
        for (; voice && frames < seconds(10); ++frames) {
            audio().update();
            std::this_thread::sleep_for(frame_time);
        }
        return frames;
    }

    // Declared before the engine, so that it is destroyed after it and the engine never outlives
    // its folders.
    ScratchFolder folder;
    std::optional<Engine> engine;
};

TEST_F(AudioTest, AVoiceLastsItsRealLengthAtItsPitch) {
    start();
    // The bell lasts 0.5 s, or 15 updates. At pitch 2 that is 7.5, rounded up to 8, and at 0.75 it
    // is 20. Pitch 0 must still end: 120 updates are what a pitch of 0.125 gives.
    for (const auto& [pitch, frames] : {std::pair{1.0, 15}, {2.0, 8}, {0.75, 20}, {0.0, 120}}) {
        const Voice voice = audio().play(bell);
        voice.set_pitch(pitch);
        EXPECT_EQ(frames_until_end(voice), frames) << pitch;
    }
}

TEST_F(AudioTest, ALoopWrapsAndAPausedVoiceStillCountsAsPlaying) {
    start();
    const Voice loop = audio().play(tune, {.loop = true});
    // 36 updates are 1.2 s, so a loop of one second stands at 0.2.
    run(36);
    EXPECT_NEAR(loop.position(), 0.2, tolerance);

    const Voice held = audio().play(bell);
    audio().pause_all();
    EXPECT_EQ(frames_until_end(audio().play(bell)), 15);
    EXPECT_TRUE(audio().is_playing(bell));
    EXPECT_NEAR(loop.position(), 0.2, tolerance);

    audio().resume_all();
    EXPECT_EQ(frames_until_end(held), 15);
}

TEST_F(AudioTest, StopsByVoiceAndBySoundAndAnOldHandleTouchesNothing) {
    start();
    const Voice old = audio().play(bell);
    old.stop();
    const Voice first = audio().play(bell);
    const Voice second = audio().play(bell);
    const Voice other = audio().play(tune);
    old.stop();
    EXPECT_TRUE(!old && first && second);

    audio().stop(bell);
    EXPECT_TRUE(!first && !second && other);
}

TEST_F(AudioTest, WhenFullTheOldestOfTheLowestPriorityGivesWay) {
    start();
    const Voice important = audio().play(tune, {.priority = 20});
    const Voice oldest = audio().play(bell);
    // Two voices play already, so this fills the last place. A default voice then displaces the
    // oldest of its own priority, while priority 1 is refused.
    for (std::size_t i = 2; i < Audio::max_voices; ++i) audio().play(bell);

    EXPECT_FALSE(audio().play(bell, {.priority = 1}));
    EXPECT_TRUE(audio().play(bell));
    EXPECT_TRUE(important && !oldest);
}

TEST_F(AudioTest, PlaysSavedFilesAndRefusesMissingOrDamagedOnes) {
    write_tone("save/sound/en/hello.ogg", 0.2, 1);
    folder.write("data/sounds/junk.ogg", "OggS and then nonsense");
    folder.write("data/sounds/empty.ogg", "");
    start();
    for (const char* name : {"missing", "junk", "empty"}) EXPECT_FALSE(audio().play(Sound{name})) << name;

    const Voice line = audio().play_file("sound/en/hello.ogg");
    EXPECT_EQ(frames_until_end(line), 6);
    EXPECT_EQ(line.position(), 0);
    audio().play(bell);
    EXPECT_THAT(journal()->sounds, testing::ElementsAre("sound/en/hello.ogg", "bell"));
}

TEST_F(AudioTest, TheDeviceHearsAWholeStreamOnceAtTheProductOfItsGains) {
    folder.write("openal.conf", "drivers=wave\nchannels=stereo\nsample-type=float32\nfrequency=44100\n[wave]\nfile=" +
                                    (folder / "heard.wav").string());
    // OpenAL Soft reads its environment when it starts up, so this precedes start; ALSOFT_DRIVERS
    // would override the drivers line.
    setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), true);
    unsetenv("ALSOFT_DRIVERS");
    start(true);
    ASSERT_TRUE(audio().is_audible());

    audio().set_gain(tune, 0.5);
    const Voice voice = audio().play(tune);
    voice.set_gain(0.5);
    audio().set_master_gain(0.8);
    const std::chrono::milliseconds frame_time{33};
    for (int i = 0; i < seconds(5) && voice.position() < 0.4; ++i) {
        audio().update();
        std::this_thread::sleep_for(frame_time);
    }
    audio().pause_all();
    const double paused_at = voice.position();
    std::this_thread::sleep_for(3 * frame_time);
    EXPECT_GE(paused_at, 0.4);
    EXPECT_EQ(voice.position(), paused_at);
    audio().resume_all();
    EXPECT_LT(frames_until_end(voice, frame_time), seconds(10));
    // Closing the device completes the wave file before it is read.
    engine.reset();

    SF_INFO info{};
    SNDFILE* heard = sf_open((folder / "heard.wav").c_str(), SFM_READ, &info);
    ASSERT_TRUE(heard);
    double energy = 0;
    for (float pair[2]; sf_readf_float(heard, pair, 1) == 1;) energy += pair[0] * pair[0];
    sf_close(heard);
    // A sine of amplitude A has a mean square of A * A / 2, and the tone lasts one second, so
    // dividing by one second of frames gives A back. Silence adds nothing, but a repeated or lost
    // stretch would shift the result from 0.1.
    const double amplitude = std::sqrt(2 * energy / info.samplerate);
    EXPECT_NEAR(amplitude, 0.5 * 0.5 * 0.5 * 0.8, 0.005);
}

}  // namespace
