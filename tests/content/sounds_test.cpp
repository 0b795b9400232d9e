/*
 * Decodes the baked sounds into float samples and checks them as a set and one by one. The file
 * names must match the names quoted in the game's sound header. The samples must be loud enough,
 * below the peak limit, centred on zero, unlike each other, and free of a jump where the end meets
 * the start.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <map>
#include <numeric>

#include "bake/files.hpp"
#include "bake/sounds/samples.hpp"
#include "engine/core/text.hpp"

namespace {

const std::filesystem::path project = PROJECT_DIR;
const std::filesystem::path baked = DATA_DIR "/sounds";

Samples decode(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* source = sf_open(file.c_str(), SFM_READ, &info);
    // sf_read_float counts single samples, not frames, so the buffer holds frames times channels,
    // interleaved.
    Samples sound(info.frames * info.channels);
    sf_read_float(source, sound.data(), std::ssize(sound));
    sf_close(source);
    return sound;
}

std::map<std::string, Samples> baked_sounds() {
    std::map<std::string, Samples> sounds;
    for (const std::filesystem::path file : files_under(baked)) sounds[file.stem()] = decode(baked / file);
    return sounds;
}

/// 1 when the two begin alike, however loud or long each is.
double likeness(const Samples& a, const Samples& b) {
    // Compares only as far as the shorter sound goes, and at most sample_count(1) samples.
    const auto product = [count = std::min({a.size(), b.size(), sample_count(1)})](const Samples& x, const Samples& y) {
        return std::inner_product(x.data(), x.data() + count, y.data(), 0.0);
    };
    // Dividing by both energies cancels loudness. If b is a doubled, the product is 2E and the
    // root of E times 4E is 2E too, which gives 1.
    return product(a, b) / std::sqrt(product(a, a) * product(b, b));
}

double steepest_step(const float* samples, std::size_t count) {
    float steepest = 0;
    for (std::size_t i = 1; i < count; ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(ShippedSounds, AreExactlyThoseThatTheGameNames) {
    std::vector<std::string> named;
    for (const std::string& line : split(read_whole(project / "src/framework/sound/sounds.hpp"), '\n')) {
        // The piece between the first two quotes is the name; a matching line without quotes makes
        // `at` throw.
        if (line.starts_with("inline constexpr Sound")) named.push_back(split(line, '"').at(1) + ".ogg");
    }
    // Without this, a header that no longer matches the prefix and an empty folder would agree.
    ASSERT_FALSE(named.empty());
    EXPECT_THAT(files_under(baked), testing::UnorderedElementsAreArray(named));
}

TEST(ShippedSounds, AreAudibleUnclippedAndEachItsOwn) {
    const auto sounds = baked_sounds();
    ASSERT_FALSE(sounds.empty());
    for (const auto& [name, sound] : sounds) {
        SCOPED_TRACE(name);
        EXPECT_GT(loudness_of(sound), decibels_to_gain(-32));
        EXPECT_LE(peak_of(sound), decibels_to_gain(-3));
        // A wave stuck to one side measures as loud, yet nothing is heard.
        EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / sound.size(), 0, 0.004);
        // Starting after this name compares each pair once and never a sound with itself.
        for (auto other = sounds.upper_bound(name); other != sounds.end(); ++other) {
            EXPECT_LT(likeness(sound, other->second), 0.95) << "is a copy of " << other->first;
        }
    }
}

TEST(ShippedSounds, RunFromTheirEndIntoTheirStartWithoutAClick) {
    const std::size_t near = sample_count(0.002);
    for (const auto& [name, sound] : baked_sounds()) {
        // The jump at the seam may be as big as the steepest step between neighbours near either
        // end, plus 0.01. The sound must be longer than `near` samples, as the second range starts
        // that far before its last one.
        const double usual = std::max(steepest_step(sound.data(), near), steepest_step(&sound.back() - near, near));
        EXPECT_LE(std::abs(sound.front() - sound.back()), usual + 0.01) << name;
    }
}

}  // namespace
