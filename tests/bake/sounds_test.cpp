/*
 * Renders short recipes given as text and measures the samples that come back: how long they are,
 * where they are silent and how loud they are. Times in seconds become sample positions through
 * sample_count, and part_of cuts out the stretch to be measured.
 */
#include <gmock/gmock.h>

#include "bake/sounds/programs.hpp"
#include "bake/sounds/recipe.hpp"

namespace {

Samples part_of(const Samples& sound, double from, double to) {
    return {sound.begin() + sample_count(from), sound.begin() + sample_count(to)};
}

TEST(SoundRecipe, PlacesCopiesAtTheirTimesAndPitchesAndLevelsTheWhole) {
    // The second copy plays at twice the pitch, so it lasts 0.1 seconds and the whole ends at 0.6.
    // Silence runs from 0.2 to 0.5, checked with a margin of 0.01.
    const Samples sound = render_recipe("# Two beeps.\nlevel -2\nsynth 0.2 sine 440 | gain -30 | at 0 0.5*2\n");
    EXPECT_NEAR(sound.size(), sample_count(0.6), 50);
    EXPECT_EQ(peak_of(part_of(sound, 0.21, 0.49)), 0);
    EXPECT_NEAR(loudness_of(sound), decibels_to_gain(-20), 0.001);
}

TEST(SoundRecipe, ALoopHasItsExactLengthAndBeginsWithItsOwnTail) {
    // The beep runs from 0.8 to 1.2, so its last 0.2 seconds wrap round to the start.
    const Samples sound = render_recipe("loop 1\nsynth 0.4 sine 440 | at 0.8");
    ASSERT_EQ(sound.size(), sample_count(1));
    EXPECT_NEAR(peak_of(part_of(sound, 0, 0.1)), peak_of(sound), 0.001);
    EXPECT_EQ(peak_of(part_of(sound, 0.21, 0.79)), 0);
}

TEST(SoundRecipe, BakesToTheSameBytesEveryTime) {
    // Noise and scatter would differ between runs if their random numbers did.
    const std::string recipe = "synth 0.05 pinknoise | scatter 9 0.5 4\nnotes 12 c e\nvoice 0.2 ao 300 400";
    EXPECT_TRUE(encode_ogg(render_recipe(recipe)) == encode_ogg(render_recipe(recipe)));
}

TEST(SoundRecipe, SaysWhatIsWrongWithABrokenSource) {
    const auto says = [](const char* text) { return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)); };
    const std::pair<const char*, const char*> cases[] = {
        {"# Nothing.", "silent"},
        {"bang 1", "bang"},
        {"synth 0.1 sine 440 | wobble", "wobble"},
        {"synth 0.1 sine 440 | at -1", "out of range"},
        {"synth 0.1 sine 440 | at 0*0", "out of range"},
        {"synth 0.1 sine 440 | gain", "more arguments"},
        {"synth 0.1 sine 440 ; true", "sox failed"},
        {"voice 0.1 ax 300", "vowel"},
        {"loop 0\nvoice 0.1 a 300", "length"},
    };
    for (const auto& entry : cases) EXPECT_THAT([&] { render_recipe(entry.first); }, says(entry.second)) << entry.first;
    // The second bar holds three quarter notes where 4/4 needs four.
    EXPECT_THAT([] { render_tune("X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|C4|\n"); }, says("Bar"));
}

}  // namespace
