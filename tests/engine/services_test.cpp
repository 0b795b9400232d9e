/*
 * Runs the engine's services and prompts against a scripted window and a scratch folder. A test
 * queues input steps and then either plays frames through answers_over, which collects what the
 * services report, or calls a blocking prompt, which plays the same queue itself until it is
 * answered. One step is played per pump, so steps that one call leaves over carry into the next.
 */
#include "engine/services/services.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include "engine/core/journal.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/host.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/storage.hpp"
#include "support/scratch_folder.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A window in which one thing happens in each frame, and which is closed when none is left.
struct ScriptedHost : Host {
    // A result of false stands for a closed window, which a blocking question takes as no. The
    // helper answers_over ignores it, so its frames can run on after the last step.
    bool pump() override {
        if (script.empty()) return false;
        script.front()();
        script.pop_front();
        return true;
    }
    void present() override {}
    void resize(Vec2) override {}
    void keep_awake(bool) override {}

    void type(const std::string& text) {
        script.emplace_back([=] { input().type(text); });
    }
    void strike(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            // Press and release are separate steps, so striking two keys takes four frames. The
            // captures are by value because the steps run after this call has returned.
            for (const bool down : {true, false}) script.emplace_back([=] { input().set_key(key, down); });
        }
    }
    void drag(Vec2 from, Vec2 to) {
        for (const bool down : {true, false}) {
            script.emplace_back([=] {
                input().move_pointer(0, down ? from : to);
                input().set_button(0, MouseButton::left, down);
            });
        }
    }
    void tap(Vec2 at) { drag(at, at); }

    std::deque<std::function<void()>> script;
};

class ServicesTest : public testing::Test {
protected:
    void start(EngineConfig config) {
        folder.write("data/readme", "");
        config.data_dir = folder / "data";
        config.save_dir = folder / "save";
        config.window_size = {1024, 576};
        config.sync_saves = false;
        config.host = &window;
        engine.emplace(config);
    }

    std::vector<std::string> answers_over(int frames) {
        std::vector<std::string> answers;
        for (int frame = 0; frame < frames; ++frame) {
            // Input is fed in first, begin_frame comes next, and the services then act on it.
            // Taking the answers last lets one caused by this frame's input count in this frame.
            window.pump();
            input().begin_frame();
            services().update();
            for (const Record& answer : services().take_answers()) answers.push_back(to_json(answer));
        }
        return answers;
    }

    // The engine holds a pointer to window and works on files in folder, so it is declared after
    // both and destroyed before them.
    ScratchFolder folder;
    ScriptedHost window;
    std::optional<Engine> engine;
};

using PromptsTest = ServicesTest;

}  // namespace

TEST_F(ServicesTest, AnswersComeOnceAndInOrder) {
    start({.system = System::android});
    services().ads->load_interstitial();
    services().ads->show_rewarded_video();
    EXPECT_THAT(answers_over(3), ElementsAre(R"({"id":"assets_copy"})",  //
                                             R"({"id":"ads","type":"inter","action":"load","sta":0})",
                                             R"({"id":"ads","type":"reward","action":"show","sta":1})",
                                             R"({"id":"ads","type":"reward","action":"congrat","sta":1})",
                                             R"({"id":"ads","type":"reward","action":"close","sta":1})"));
}

TEST_F(ServicesTest, RemoteValuesAreTheDefaultsUntilAFetchSucceeds) {
    folder.write("data/remote_values.json", R"({"a":2,"b":"wrong"})");
    start({.online = false});
    RemoteValues& values = *services().remote_values;
    // Names alternate with their defaults. Offline, a stays 1; online, the file makes it 2, while
    // b keeps 5 because the fetched value is text, and c, named in neither place, has no value.
    values.start("a;1;b;5", false);
    EXPECT_EQ(values.number("a"), 1);

    services().device.online = true;
    values.start("a;1;b;5", false);
    EXPECT_EQ(values.number("a"), 2);
    EXPECT_EQ(values.number("b"), 5);
    EXPECT_EQ(values.number("c"), std::nullopt);
    EXPECT_THAT(answers_over(1),
                ElementsAre(R"({"id":"remote_config","fetch":0})", R"({"id":"remote_config","fetch":1})"));
}

TEST_F(ServicesTest, AVoicePackIsReadyOnlyWhenAllOfItHasArrived) {
    // French has to be fetched from the packs, 2 + 3 = 5 bytes, while German lies in the plain
    // folder and is ready at once.
    folder.write("data/packs/sound/fr/a.ogg", "12");
    folder.write("data/packs/sound/fr/b.ogg", "345");
    folder.write("data/sound/de/a.ogg", "");
    start({});
    VoicePacks& packs = *services().voice_packs;
    const std::string ready = R"({"r":"ready"})";
    EXPECT_THAT(packs.list("./sound/"), ElementsAre("de", "fr"));
    EXPECT_EQ(packs.check("sound/de"), ready);
    EXPECT_EQ(packs.download("sound/xx"), R"({"r":"error"})");

    EXPECT_EQ(packs.download("sound/fr"), R"({"r":"start"})");
    EXPECT_THAT(answers_over(1),
                ElementsAre(R"({"id":"remote_assets","status":"download","total_size":5,"downloaded_size":3})"));
    // Losing the connection partway ends the download with a single error, and cancelling ends it
    // with no answer. The part fetched before does not make the pack ready.
    services().device.online = false;
    EXPECT_THAT(answers_over(3), ElementsAre(R"({"id":"remote_assets","status":"error"})"));
    services().device.online = true;
    packs.download("sound/fr");
    packs.cancel();
    EXPECT_THAT(answers_over(3), IsEmpty());
    EXPECT_NE(packs.check("sound/fr"), ready);

    packs.download("sound/fr");
    EXPECT_EQ(answers_over(3).back(), R"({"id":"remote_assets","status":"complete"})");
    EXPECT_EQ(packs.check("sound/fr"), ready);
    EXPECT_EQ(storage().read("sound/fr/a.ogg"), "12");
}

TEST_F(ServicesTest, OnlyWebMailAndStoreLinksAreOpened) {
    start({.keep_journal = true});
    for (const char* link : {"https://a.example", "http://a.example", "file:///etc/passwd", "--help", "",
                             "mailto:a@a.example", "https://a.example\n--x", "market://details?id=a"}) {
        services().links->open(link);
    }
    EXPECT_THAT(journal()->links, ElementsAre("https://a.example", "mailto:a@a.example", "market://details?id=a"));
}

TEST_F(ServicesTest, TheAnalyticsLogKeepsTheLatestEventsWithinItsCap) {
    start({});
    const std::string params(1000, 'x');
    // A million bytes of parameters are offered. The bound below leaves room for two files at the
    // cap, each with two events' parameters to spare.
    for (int count = 0; count < 1000; ++count) services().analytics->report("event", params);
    services().analytics->report("last", "{}");

    size_t size = 0;
    for (const std::string& log : storage().files_in("logs")) size += storage().read("logs/" + log)->size();
    EXPECT_LT(size, 2 * (Analytics::largest_log + 2 * params.size()));
    EXPECT_TRUE(storage().read("logs/analytics.log")->ends_with(" last {}\n"));
}

TEST_F(ServicesTest, TheAnalyticsLogIsNeverWrittenThroughALink) {
    folder.write("decoy/analytics.log", "mine");
    for (const char* link : {"save/logs", "save/logs/analytics.log"}) {
        SCOPED_TRACE(link);
        std::filesystem::remove_all(folder / "save");
        std::filesystem::create_directories((folder / link).parent_path());
        // The first pass links the folder and the second the file; "analytics.log" lacks the final
        // s, so it counts as a file.
        const bool is_folder = std::string_view(link).ends_with("logs");
        std::filesystem::create_symlink(is_folder ? folder / "decoy" : folder / "decoy/analytics.log", folder / link);
        start({});
        services().analytics->report("event", "{}");
        // The engine is shut down before its files are read and before the next pass removes the
        // save folder.
        engine.reset();
        EXPECT_EQ(read_whole_file(folder / "decoy/analytics.log"), "mine");
        EXPECT_TRUE(read_whole_file(folder / "save/logs/analytics.log")->ends_with(" event {}\n"));
    }
}

TEST_F(PromptsTest, ScriptedOnesTakeQueuedAnswersAndThenCancel) {
    start({.keep_journal = true});
    // A prompt that wants a reply takes the next one, and message takes none. The queue is empty
    // by the time of ask_text, which then returns empty text and not the proposed "test_".
    for (const char* answer : {"yes", "no", "secret"}) services().scripted_prompts.queue_answer(answer);
    services().scripted_prompts.queue_answer(folder / "data/sprites\\cat.png");

    prompts().message("Hello");
    EXPECT_TRUE(prompts().question("One?"));
    EXPECT_FALSE(prompts().question("Two?"));
    prompts().ask_secret_async("Password");
    EXPECT_EQ(prompts().choose_file("Picture", "", ""), "sprites/cat.png");
    EXPECT_EQ(prompts().ask_text("Name", "test_"), "");
    prompts().ask_text_async("Option");

    EXPECT_THAT(answers_over(1), ElementsAre(R"({"id":"prompt","prompt":1,"status":true,"result":"secret"})",
                                             R"({"id":"prompt","prompt":2,"status":false,"result":""})"));
    EXPECT_THAT(journal()->messages, ElementsAre("Hello", "One?", "Two?", "Password", "Picture", "Name", "Option"));
}

TEST_F(PromptsTest, TextIsEditedByWholeLetters) {
    start({});
    // The text goes from é_кит, with the cursor moved before т, to é_кт and then é_кот. At the
    // start, backspace has nothing to remove and del takes the whole é, which is more than one
    // byte in UTF-8.
    window.type("кит");
    window.strike({Key::left, Key::backspace});
    window.type("о");
    window.strike({Key::home, Key::backspace, Key::del, Key::enter});
    EXPECT_EQ(prompts().ask_text("Name", "é_"), "_кот");

    window.strike({Key::escape, Key::enter});
    EXPECT_EQ(prompts().ask_text("Name", "kept"), "");
}

TEST_F(PromptsTest, ATapMustBeginAndEndOnOneButtonAndClosingTheWindowSaysNo) {
    start({});
    const Vec2 tick{586, 310};
    const Vec2 cross{438, 310};
    window.drag(tick, cross);
    window.tap(tick);
    EXPECT_TRUE(prompts().question("Sure?"));
    window.tap(cross);
    window.tap(tick);
    EXPECT_FALSE(prompts().question("Sure?"));
    // The tap on tick is still queued, since cross had already answered the question before; left
    // there, it would say yes here.
    window.script.clear();
    EXPECT_FALSE(prompts().question("Sure?"));
}

TEST_F(PromptsTest, ThePressThatOpenedABlockingBoxIsReleasedForTheGameAfterwards) {
    start({});
    window.tap({10, 10});
    window.strike({Key::enter});
    // This frame plays just the press at (10, 10). Its release and the Enter that closes the box
    // are played inside message. The game must not see that Enter, but must get the release in its
    // next frame, or the button would stay held.
    answers_over(1);
    prompts().message("Hello");
    EXPECT_FALSE(input().key(Key::enter).pressed);
    answers_over(1);
    EXPECT_TRUE(input().pointer(0).left.released);
}

TEST_F(PromptsTest, BoxesThatDoNotBlockComeInTurnAndKeepTheirInputFromTheGame) {
    start({.system = System::ios});
    prompts().message_async("Done");
    prompts().ask_secret_async("Password");
    window.strike({Key::enter});
    EXPECT_THAT(answers_over(1), ElementsAre(R"({"id":"prompt","prompt":1,"status":true,"result":""})"));
    EXPECT_FALSE(input().key(Key::enter).pressed);
    answers_over(1);

    const Vec2 shift{260, 377};
    const Vec2 q{260, 281};
    const Vec2 beside{10, 10};
    // The taps type q, then shift, then a capital Q, and stay hidden from the game, while the one
    // beside the keys reaches it. Each tap needs two frames, for its press and its release.
    for (const Vec2 at : {q, shift, q, beside}) {
        window.tap(at);
        answers_over(1);
        EXPECT_EQ(input().pointer(0).left.pressed, at == beside);
        answers_over(1);
    }
    window.strike({Key::enter});
    EXPECT_THAT(answers_over(2), ElementsAre(R"({"id":"prompt","prompt":2,"status":true,"result":"qQ"})"));
}

TEST_F(PromptsTest, TheFileDialogShowsMatchingFilesBothShippedAndSavedAndClimbsOut) {
    for (const char* file : {"data/sprites/a.txt", "data/sprites/b.PNG", "save/sprites/pets/cat.json", "z.png"}) {
        folder.write(file, "");
    }
    start({});
    const auto choose = [&](std::initializer_list<Key> keys) {
        window.script.clear();
        window.strike(keys);
        return prompts().choose_file("Picture", "file|*.png;*.json", storage().data_folder() + "\\sprites");
    };
    // The rows are the way up, the folder pets and b.PNG: a.txt fails the filter, which ignores
    // case. The folder exists on the saved side alone, yet is listed beside shipped files.
    EXPECT_EQ(choose({Key::down, Key::down, Key::enter}), "sprites/b.PNG");
    EXPECT_EQ(choose({Key::down, Key::enter, Key::page_down, Key::enter}), "sprites/pets/cat.json");
    const std::string outside = folder / "z.png";
    EXPECT_EQ(storage().read(outside), std::nullopt);
    // Enter on the first row climbs from sprites to data, Backspace climbs once more, and End
    // lands on z.png. It lies outside both folders, so its whole path comes back, and being chosen
    // is what makes it readable.
    EXPECT_EQ(choose({Key::enter, Key::backspace, Key::end, Key::enter}), outside);
    EXPECT_EQ(storage().read(outside), "");
    EXPECT_EQ(choose({Key::end, Key::escape}), "");

    const Vec2 third_row{500, 212};
    window.tap(third_row);
    window.tap(third_row);
    EXPECT_EQ(prompts().choose_file("Picture", "*.png", "sprites"), "sprites/b.PNG");
}
