/*
 * Runs the engine's storage against real files in a scratch folder, with shipped data below, a
 * save area over it and a project folder beside them. Storage reaches the files through a Disk, so
 * small Disk subclasses passed in by the config fail, stall, hold files or note what was asked of
 * them, and the tests then look at what is left. What is there is judged from two sides: through
 * Storage, which also sees saves still on their way, and through on_disk, which sees only the
 * bytes in the folder. Queued saves reach the folder with a flush or when the Storage goes, and
 * only one Storage at a time may hold a save folder. So a test that plays a restart must let the
 * first one end before it opens the next.
 */
#include "engine/storage/storage.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "engine/config.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/background_writer.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/transaction.hpp"
#include "support/scratch_folder.hpp"
#include "support/watched_path.hpp"

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

/// Goes wrong at one operation: it fails, or the process dies. A write gets half way first.
class FaultyDisk : public Disk {
public:
    // The number is how many operations pass before the bad one. With 2, the count goes 2, 1, 0
    // over three calls: the first two pass, the third goes wrong and leaves -1, and from then on
    // everything passes again. So there is exactly one fault in the life of a disk.
    FaultyDisk(int sound_operations, bool dies) : countdown_(sound_operations), dies_(dies) {}

    // The count drops below zero only at the faulty operation itself, so a disk that has not
    // struck was asked for no more operations than it lets pass. A loop over growing numbers can
    // stop there, having tried each operation once.
    bool has_struck() const { return countdown_ < 0; }

    bool make_folders(const std::string& folder) override { return passes() && Disk::make_folders(folder); }
    bool write(const std::string& file, std::string_view bytes) override {
        // Looks at the count without lowering it, as passes() does that just below. Half of "new"
        // is one byte, since 3 / 2 is 1, so a torn file with "n" in it is left behind. Calling the
        // base class keeps this half from being counted as an operation.
        if (countdown_ == 0) Disk::write(file, bytes.substr(0, bytes.size() / 2));
        return passes() && Disk::write(file, bytes);
    }
    bool append(const std::string& file, std::string_view bytes) override {
        // Leaves a torn line at the end of the file: of the five bytes of "late\n" only "la"
        // arrive. The next line has to cope with that remainder.
        if (countdown_ == 0) Disk::append(file, bytes.substr(0, bytes.size() / 2));
        return passes() && Disk::append(file, bytes);
    }
    bool sync(const std::string& path) override { return passes() && Disk::sync(path); }
    bool rename(const std::string& from, const std::string& to) override { return passes() && Disk::rename(from, to); }
    bool remove(const std::string& file) override { return passes() && Disk::remove(file); }

private:
    bool passes() {
        // Compares the value from before the decrement, so 0 alone strikes, and the count goes on
        // to -1 in the same step. Testing and lowering must stay one atomic operation.
        if (countdown_-- != 0) return true;
        // Leaves at once, with no destructors and no flushing, as a crash would. The code 1 is
        // what run_in_child tells from a normal end.
        if (dies_) _exit(1);
        return false;
    }

    // Atomic because the storage's worker thread uses the disk while the test's own thread asks
    // has_struck().
    std::atomic<int> countdown_;
    bool dies_;
};

/// Neither reads nor moves the files whose paths end so, nor puts another in their place, as when the system holds
/// them.
struct HoldingDisk : Disk {
    // With moves set, a held file cannot be read but can still be renamed, and so be set aside.
    // Without it the file stays where it is and nothing can take its place.
    explicit HoldingDisk(std::vector<std::string> ends, bool moves = false) : held(std::move(ends)), moves(moves) {}

    // Judges by the full path, as the name alone has no slash in front for is_held to match.
    std::optional<std::string> read_at(int folder, const std::string& name, const std::string& path) override {
        return is_held(path) ? std::nullopt : Disk::read_at(folder, name, path);
    }
    bool rename(const std::string& from, const std::string& to) override {
        // Both ends count: a held source cannot be moved away, and a held target cannot be
        // replaced by a finished draft.
        return (moves || (!is_held(from) && !is_held(to))) && Disk::rename(from, to);
    }
    bool is_held(const std::string& path) const {
        return std::ranges::any_of(held, [&](const std::string& end) { return path.ends_with("/" + end); });
    }

    std::vector<std::string> held;
    /// Reads alone fail.
    bool moves;
};

/// Holds up every write until it is let go.
struct StalledDisk : Disk {
    bool write(const std::string& file, std::string_view bytes) override {
        // A shared future can be waited on again and again, so once let_go is set this write and
        // all later ones go straight through.
        gate.wait();
        return Disk::write(file, bytes);
    }

    // Must stay above gate, whose initializer takes the future from it; members are initialized in
    // the order they are declared.
    std::promise<void> let_go;
    std::shared_future<void> gate = let_go.get_future();
};

// The framework builds a new fixture for each test, so each one starts with its own folder that
// holds nothing but the shipped room.
class StorageTest : public testing::Test {
protected:
    // Also brings the data folder into being, without which a Storage refuses to start.
    StorageTest() { folder.write("data/rooms/hall.json", "shipped"); }

    // Each call names the same three folders, so building a second Storage from it after the first
    // has gone is a restart over the same files.
    EngineConfig config(std::shared_ptr<Disk> disk = nullptr) const {
        return {.data_dir = folder / "data",
                .save_dir = folder / "save",
                .project_dir = folder / "project",
                .disk = std::move(disk)};
    }
    // Goes past Storage, so it shows neither pending saves nor the shipped data below. A path with
    // no file gives nullopt, which differs from an empty file.
    std::optional<std::string> on_disk(std::string_view path) const { return read_whole_file(folder / path); }

    /// True when the process lived through it.
    bool run_in_child(const std::function<void()>& work) const {
        // Only the thread that calls fork lives on in the child. A Storage has a worker thread, so
        // the work must build its own Storage in the child and not use one from the parent.
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Without this the child would return into the test and run the rest of it a second
            // time, on the same folder as its parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The status is zero only for a normal end with code 0. The _exit(1) of a FaultyDisk and
        // death by a signal both give something else.
        return status == 0;
    }

    ScratchFolder folder;
    const Record poor{{"coins", 1}};
    // Differs from poor in size as well as in values, and has a nested list and text beyond ASCII,
    // so a torn or mixed map cannot pass for either.
    const Record rich{{"coins", 99}, {"suites", List{Record{{"name", "Кухня"}}}}};
};

/// Judges a kept file as a room or map judge would.
std::optional<std::string> fault_unless_sound(const std::string& bytes) {
    // Only the beginning counts, so both "sound" and "sound and new" pass. Nullopt means that no
    // fault was found; otherwise the text names it.
    if (bytes.starts_with("sound")) return std::nullopt;
    return "is damaged";
}

}  // namespace

TEST_F(StorageTest, TheSaveAreaLiesOverTheShippedData) {
    Storage files(config());
    // The source is found in the shipped data, but the copy lands in the save area. Both kinds of
    // slashes name the same file.
    EXPECT_TRUE(files.copy("rooms\\hall.json", "rooms/old/hall.json"));
    EXPECT_TRUE(files.write("rooms\\hall.json", "saved"));
    EXPECT_TRUE(files.write("rooms/bath.png", ""));
    // A copy without a source must fail before it touches its target, here a file that exists and
    // is read again below.
    EXPECT_FALSE(files.copy("rooms/none.json", "rooms/bath.png"));

    EXPECT_EQ(files.read("./rooms/hall.json"), "saved");
    EXPECT_TRUE(files.ships("rooms/hall.json"));
    EXPECT_FALSE(files.ships("rooms/bath.png"));
    // An empty file is there and reads as an empty string, while a folder or an unknown path gives
    // nullopt.
    EXPECT_EQ(files.read("rooms/bath.png"), "");
    EXPECT_EQ(files.read("rooms"), std::nullopt);
    EXPECT_EQ(files.read("/dev/zero"), std::nullopt);
    // hall.json lies in both layers by now and is still listed once. The folder "old" is left out,
    // as folders_in is the one to tell of it.
    EXPECT_THAT(files.files_in("rooms/"), ElementsAre("bath.png", "hall.json"));
    EXPECT_THAT(files.files_in("rooms", ".json"), ElementsAre("hall.json"));
    EXPECT_THAT(files.folders_in("rooms"), ElementsAre("old"));
    EXPECT_THAT(files.files_in("nowhere"), IsEmpty());

    EXPECT_TRUE(files.remove("rooms/hall.json"));
    // The first call took the saved file away, so this one finds nothing to remove and still
    // succeeds. The shipped file below is not touched by either and shows again.
    EXPECT_TRUE(files.remove("rooms/hall.json"));
    EXPECT_EQ(files.read("rooms/hall.json"), "shipped");
}

TEST_F(StorageTest, NothingOutsideTheSaveAreaIsChanged) {
    folder.write("letter", "mine");
    Storage files(config());
    // The last path needs its length of 20, as the zero byte would otherwise end the string. Taken
    // whole, it seems to lead back into the save folder; cut at the zero byte, as a system call
    // would cut it, it names the letter.
    const std::string paths[] = {"../letter",
                                 "..\\letter",
                                 "rooms/../../letter",
                                 folder / "letter",
                                 "C:\\x\\..\\letter",
                                 "",
                                 std::string("../letter\0/../save/a", 20)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.write(path, "x"));
        EXPECT_FALSE(files.copy("rooms/hall.json", path));
        EXPECT_FALSE(files.remove(path));
        files.write_later(path, "x");
        files.write_map(path, rich);
        // Neither of the two queued saves above is asked for a result of its own, so their refusal
        // has to show here.
        EXPECT_FALSE(files.flush());
        EXPECT_EQ(on_disk("letter"), "mine");
    }
    // Nothing at all may be left, neither a draft nor a journal, even while the Storage is still
    // open.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "save"));
}

TEST_F(StorageTest, ReadsNothingOutsideItsFoldersNorThroughASymlink) {
    namespace fs = std::filesystem;
    folder.write("outside/letter", "secret");
    // Lies under the same relative path as the shipped room, so following either link to it would
    // give "decoy" and be noticed.
    folder.write("outside/rooms/hall.json", "decoy");
    folder.write("save/real.json", "real");
    fs::create_directories(folder / "save/rooms");
    fs::create_symlink(folder / "outside/letter", folder / "save/linked.json");
    fs::create_symlink(folder / "outside", folder / "save/saved");
    // Leads to a file inside the save folder and is refused all the same: what counts is that it
    // is a link, not where it goes.
    fs::create_symlink("real.json", folder / "save/inner.json");
    fs::create_symlink(folder / "outside/rooms/hall.json", folder / "save/rooms/hall.json");
    // Opening a pipe for reading normally waits until someone writes to it, so a careless read
    // would hang the test here.
    ASSERT_EQ(mkfifo((folder / "save/pipe.json").c_str(), 0600), 0);
    Storage files(config());
    // Starts watching only after the files are laid out. A refusal has to come before anything
    // outside is touched, which a result of nullopt alone would not show.
    WatchedPath outside(folder / "outside");

    // Even an absolute path to the shipped room is refused, though "rooms/hall.json" may be read.
    // The string of length 10 is "real.json" and a zero byte, which a system call would take for
    // the real file.
    const std::string refused[] = {"../outside/letter",
                                   "..\\outside\\letter",
                                   "rooms/../../outside/letter",
                                   "rooms\\..\\..\\outside/letter",
                                   folder / "outside/letter",
                                   folder / "data/rooms/hall.json",
                                   "C:\\outside\\letter",
                                   "\\\\host\\outside\\letter",
                                   std::string("real.json\0", 10),
                                   "/dev/zero",
                                   "/proc/self/mem",
                                   "linked.json",
                                   "inner.json",
                                   "saved/rooms/hall.json",
                                   "pipe.json"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files.read(path), std::nullopt);
        EXPECT_FALSE(files.exists(path));
        EXPECT_FALSE(files.copy(path, "copied"));
        // A bare name such as "pipe.json" has no folder part, and an empty one would list the top
        // of the storage, which rightly holds real.json.
        if (!folder_of(path).empty()) {
            EXPECT_THAT(files.files_in(folder_of(path)), IsEmpty());
        }
    }
    // The saved file of this name is a link, so it is passed over and the shipped one shows
    // through.
    EXPECT_EQ(files.read("rooms/hall.json"), "shipped");
    EXPECT_EQ(files.read("real.json"), "real");
    // Links and the pipe are left out of listings too, so a caller is never shown a name that it
    // then cannot read.
    EXPECT_THAT(files.files_in(""), ElementsAre("real.json"));
    EXPECT_THAT(files.folders_in(""), ElementsAre("rooms"));
    EXPECT_FALSE(files.folder_exists("saved"));
    EXPECT_THAT(files.folders_in(folder.path().string()), IsEmpty());
    EXPECT_THAT(outside.touches(), IsEmpty());
}

TEST_F(StorageTest, AFilePickedInADialogCanBeReadWhereverItLies) {
    folder.write("desk/cat.json", "{}");
    folder.write("desk/cat.parts.png", "sheet");
    folder.write("desk/cat", "other");
    folder.write("desk/dog.json", "other");
    Storage files(config());
    const std::string cat = folder / "desk/cat.json";
    // The same path is refused until it has been picked, so it is the picking that opens it and
    // not the form of the path.
    EXPECT_EQ(files.read(cat), std::nullopt);

    // Picked with backslashes and read with slashes, so both forms have to come down to one path.
    // The sheet "cat.parts.png" is opened along with it, but "cat" and "dog.json" beside it are
    // not.
    files.allow_picked_file(replace_all(cat, "/", "\\"));
    EXPECT_EQ(files.read(cat), "{}");
    EXPECT_TRUE(files.exists((folder / "desk/cat.parts.png").string()));
    EXPECT_EQ(files.read((folder / "desk/cat.parts.png").string()), "sheet");
    // The last path begins with the picked file and ends at dog.json, so a comparison of
    // beginnings would let it through.
    for (const char* other : {"desk/cat", "desk/dog.json", "desk/cat.json/../dog.json"}) {
        EXPECT_FALSE(files.exists((folder / other).string())) << other;
    }
}

TEST_F(StorageTest, TheLayOutToolReadsAndWritesInsideTheProjectOnly) {
    folder.write("project/slots.json", "old");
    folder.write("letter", "mine");
    Storage files(config());
    // An absolute path is taken here as long as it lies inside the project folder.
    EXPECT_TRUE(files.write_to_project(files.get_project_dir() + "\\slots.json", "new"));
    EXPECT_EQ(on_disk("project/slots.json"), "new");
    EXPECT_EQ(files.read_from_project("slots.json"), "new");
    EXPECT_FALSE(files.write_to_project("../slots.json", "x"));
    // Gives ".../project2/slots.json", which begins with the project's path as text but lies in a
    // folder next to it. The comparison has to end at a slash.
    EXPECT_FALSE(files.write_to_project(files.get_project_dir() + "2/slots.json", "x"));
    EXPECT_EQ(files.read_from_project("../letter"), std::nullopt);
    EXPECT_EQ(files.read_from_project((folder / "letter").string()), std::nullopt);
}

TEST_F(StorageTest, SavesOfOneFrameAreMergedAndNeverWaitForTheDisk) {
    const auto disk = std::make_shared<StalledDisk>();
    Storage files(config(disk));
    int made = 0;
    for (int item = 0; item < 50; ++item) {
        // The text is made only when it is needed, and made counts how often. If the last maker
        // alone runs, once, the result is 49 + 1000 * 1 = 1049. Running all fifty would give
        // 50049, and running the last one twice 2049.
        files.write_later("saved/rooms/hall.json", [&made, item] { return std::to_string(item + 1000 * ++made); });
    }
    // Called before and after the frame ends, while no write can finish. The pending file and the
    // folders it will need must already show, and reading it again must not make its text anew.
    const auto expect_seen = [&] {
        EXPECT_TRUE(files.exists("saved\\rooms\\hall.json"));
        EXPECT_TRUE(files.folder_exists("saved"));
        EXPECT_THAT(files.folders_in("saved"), ElementsAre("rooms"));
        EXPECT_THAT(files.files_in("saved/rooms"), ElementsAre("hall.json"));
        EXPECT_EQ(files.read("saved/rooms/hall.json"), "1049");
    };
    expect_seen();
    files.end_frame();
    expect_seen();

    // Has to come before the flush, which waits for writes that are still held at the gate.
    disk->let_go.set_value();
    EXPECT_TRUE(files.flush());
    EXPECT_EQ(on_disk("save/saved/rooms/hall.json"), "1049");
}

TEST_F(StorageTest, APendingSaveNeverUndoesALaterChangeAndQuittingFlushesIt) {
    {
        Storage files(config());
        files.write_later("a", "early");
        // Takes the place of the queued "early", which must not reach the disk afterwards and undo
        // it.
        files.write("a", "late");
        files.write_map("b", rich);
        // Drops the queued map together with its good copy: the listing below has neither "b" nor
        // "b.good".
        files.remove("b");
        files.write_later("c", "last");
    }
    // The Storage ended with the block above, which flushed "c" and gave up the folder, so another
    // one can be opened here.
    EXPECT_EQ(on_disk("save/a"), "late");
    EXPECT_THAT(Storage(config()).files_in(""), ElementsAre("a", "c"));
}

TEST_F(StorageTest, WhicheverOperationFailsTheFilesStayWhollyOldUntilTheyAreWhollyNew) {
    // Each round moves the fault one operation further, until a round passes in which it never
    // strikes.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        // The round before left these files new and "gone" removed, so all four are set back
        // first.
        for (const char* file : {"save/now", "save/rooms/a", "save/rooms/b", "save/gone"}) folder.write(file, "old");
        const auto disk = std::make_shared<FaultyDisk>(step, false);
        Storage files(config(disk));

        const bool written = files.write("now", "new");
        files.append_to_log("logs/a.log", "line\n", 8);
        files.write_later("rooms/a", "new");
        files.write_later("rooms/b", "new");
        files.remove_later("gone");
        const bool flushed = files.flush();
        // What failed waits, and is seen, and is tried again with the next commit.
        EXPECT_EQ(files.read("now"), "new");
        // A write that failed stays pending and the flush tries it again, so success of either one
        // means that the new text has arrived. If both failed, the old text must be whole, not
        // half written.
        EXPECT_EQ(on_disk("save/now"), written || flushed ? "new" : "old");
        // As the next start would find them.
        Disk sound;
        // Carries out or drops whatever the failed commit left behind, with a disk that does not
        // fail. It is called directly because the save folder is still held by the Storage above.
        recover(sound, folder / "save", false);
        // Both rooms were queued for one commit, so they must change together whatever the fault
        // did.
        EXPECT_EQ(on_disk("save/rooms/a"), on_disk("save/rooms/b"));
        // The removal belongs to the same commit: "gone" is away exactly when the rooms are new.
        EXPECT_EQ(on_disk("save/gone"), on_disk("save/rooms/a") == "new" ? std::nullopt : std::optional("old"));
        // After a flush that succeeded both choices are "new". After one that failed either text
        // will do, as the journal may already have been whole when the fault came.
        EXPECT_THAT(on_disk("save/rooms/a"), AnyOf("new", flushed ? "new" : "old"));
        EXPECT_TRUE(files.flush());
        for (const char* file : {"save/now", "save/rooms/a", "save/rooms/b"}) EXPECT_EQ(on_disk(file), "new");
        EXPECT_FALSE(files.exists("gone"));
        EXPECT_THAT(files.files_in("rooms", unfinished_suffix), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(folder / "save" / journal_name));
        // A log takes the next line after a failure, which may come at this one.
        files.append_to_log("logs/a.log", "late\n", 8);
        if (!disk->has_struck()) break;
        files.append_to_log("logs/a.log", "last\n", 8);
        // The fault is spent by now, so this line must arrive, even behind half of an earlier one.
        EXPECT_THAT(on_disk("save/logs/a.log").value_or(""), testing::EndsWith("last\n"));
    }
}

TEST_F(StorageTest, WhereverTheProcessDiesSavingOrMendingAMapItIsWhollyOldOrWhollyNew) {
    for (const bool damaged : {false, true}) {
        bool lived = false;
        for (int step = 0; !lived; ++step) {
            SCOPED_TRACE(step);
            // Ends the test if the child dies at every step, as the loop would otherwise go on for
            // ever.
            ASSERT_LT(step, 100);
            // The Storage is a temporary and goes at the end of the line, so the map is on the
            // disk and the folder is free before the child opens it.
            Storage(config()).write_map("hotel", poor);
            // Spoils the main file alone. The good copy still holds poor, and the child may now
            // die while mending as well as while saving.
            if (damaged) folder.write("save/hotel", "rubbish");

            lived = run_in_child(
                [&] { Storage(config(std::make_shared<FaultyDisk>(step, true))).write_map("hotel", rich); });
            Storage files(config());
            // A child that lived leaves rich as the only choice. One that died may leave either
            // map, but nothing in between.
            EXPECT_THAT(files.read_map("hotel"), AnyOf(rich, lived ? rich : poor));
            if (!damaged) {
                // The map and its good copy are written in one commit, so they may not differ
                // wherever the process died.
                EXPECT_EQ(files.read("hotel"), files.read("hotel.good"));
            }
            EXPECT_THAT(files.files_in("", unfinished_suffix), IsEmpty());
        }
    }
}

TEST_F(StorageTest, AnyDamageToAMapBringsBackItsLastGoodCopy) {
    EngineConfig quick = config();
    // The loop below has the map mended twice for each of its bytes, and a sync in each of those
    // commits would make it slow.
    quick.sync_saves = false;
    Storage files(quick);
    files.write_map("hotel", rich);
    files.flush();
    const std::string sound = *on_disk("save/hotel");

    for (size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        // Changes the lowest bit of one byte, the smallest damage there is. The cut in the next
        // line covers each shorter length, down to the empty file at 0.
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
            folder.write("save/hotel", damaged);
            EXPECT_EQ(files.read_map("hotel"), rich);
            EXPECT_EQ(on_disk("save/hotel"), sound);
            EXPECT_EQ(on_disk("save/hotel.damaged"), damaged);
            // Frees the name, as the next damaged file would otherwise be set aside as
            // "hotel.damaged2".
            files.remove("hotel.damaged");
        }
    }
}

TEST_F(StorageTest, ADamagedMapWithNoGoodCopyIsKeptAndNeverOverwritten) {
    folder.write("save/hotel", "first");
    EXPECT_EQ(Storage(config()).read_map("hotel"), std::nullopt);
    folder.write("save/hotel", "second");
    // Saving has to look at the old file first. Nobody has read "second" here, and it must still
    // be set aside and not replaced.
    Storage(config()).write_map("hotel", poor);

    EXPECT_EQ(on_disk("save/hotel.damaged"), "first");
    EXPECT_EQ(on_disk("save/hotel.damaged2"), "second");
    EXPECT_EQ(Storage(config()).read_map("hotel"), poor);
}

TEST_F(StorageTest, AMainFileThatIsMissingOrNoPlainFileIsBroughtBackFromItsGoodCopy) {
    const std::filesystem::path hotel = folder / "save/hotel";
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"missing", [&] { std::filesystem::remove(hotel); }},
        {"a folder", [&] { std::filesystem::create_directories(hotel / "inside"); }},
        {"a pipe", [&] { mkfifo(hotel.c_str(), 0600); }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", hotel); }},
        {"a link to a map", [&] { std::filesystem::create_symlink(folder / "elsewhere", hotel); }},
    };
    for (const auto& [harm, make] : harms) {
        SCOPED_TRACE(harm);
        std::filesystem::remove_all(folder / "save");
        Storage(config()).write_map("hotel", rich);
        // A link to this file leads to a map that is sound in itself, so its contents alone give
        // no reason to refuse it.
        folder.write("elsewhere", *on_disk("save/hotel"));
        // Makes room, as neither a pipe nor a link can be created under a name that is taken.
        std::filesystem::remove(hotel);
        make();

        Storage files(config());
        EXPECT_EQ(files.read_map("hotel"), rich);
        files.write_map("hotel", poor);
        EXPECT_TRUE(files.flush());
        // Asks about the entry itself. The plain form of is_regular_file would follow a link and
        // be content with its target.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(hotel)));
        EXPECT_EQ(unseal_map(*on_disk("save/hotel")), poor);
        // Compares bytes and not records, so a write through the link would show, whichever map it
        // brought.
        EXPECT_EQ(on_disk("elsewhere"), seal_map(rich));
    }
}

TEST_F(StorageTest, ALinkInTheSaveFolderIsNeverWrittenThrough) {
    // A draft is only ever made anew, so a link in its place just goes.
    const std::tuple<const char*, const char*, bool> links[] = {
        {"saved", "saved/rooms/hall.json", true},
        {"saved/rooms/hall.json", "saved/rooms/hall.json", true},
        {"saved/rooms/hall.json.unfinished", "saved/rooms/hall.json", false},
        {"commit.journal.unfinished", "hotel", false},
    };
    // The pairs differ in what the link replaces: a folder on the way, the file itself, its draft,
    // or the draft of the journal. Only the first two stand where something of the player's might
    // be, and so are moved to a ".damaged" name.
    for (const auto& [link, path, is_kept_aside] : links) {
        SCOPED_TRACE(link);
        std::filesystem::remove_all(folder / "save");
        // Both decoys lie under the same relative paths as in the save folder, so a write through
        // any link to the room, its draft or its folder would change one of them.
        folder.write("decoy/saved/rooms/hall.json.unfinished", "mine");
        folder.write("decoy/saved/rooms/hall.json", "mine");
        std::filesystem::create_directories((folder / "save" / link).parent_path());
        std::filesystem::create_symlink(folder / "decoy" / link, folder / "save" / link);

        Storage files(config());
        EXPECT_TRUE(files.write(path, "saved"));
        files.write_map("hotel", rich);
        files.write_later("saved/rooms/hall.json", "later");
        EXPECT_TRUE(files.flush());
        EXPECT_EQ(on_disk("decoy/saved/rooms/hall.json"), "mine");
        EXPECT_EQ(on_disk("decoy/saved/rooms/hall.json.unfinished"), "mine");
        EXPECT_EQ(on_disk("save/saved/rooms/hall.json"), "later");
        // Does not follow the link, so this tells whether the link itself was moved and not what
        // it points to.
        const auto aside = std::filesystem::symlink_status(folder / "save" / (link + std::string(".damaged")));
        EXPECT_EQ(std::filesystem::is_symlink(aside), is_kept_aside);
    }
}

TEST_F(StorageTest, WhatCannotBeUsedIsSetAsideAndWhatCannotBeSetAsideIsSavedBesideIt) {
    namespace fs = std::filesystem;
    const FaultFinder fault_in = fault_unless_sound;
    const fs::path room = folder / "save/rooms/hall.json";
    using State = Kept::State;
    // The names in unreadable and the flag moves go to the HoldingDisk; state and kept_aside are
    // what must come of it. A file that cannot be read but can be moved is set aside. One that
    // cannot be moved either is refused and stays in its place.
    const struct {
        const char* harm;
        std::function<void()> make;
        std::vector<std::string> unreadable;
        bool moves;
        State state;
        fs::file_type kept_aside;
    } cases[] = {
        {"none", [] {}, {}, true, State::sound, fs::file_type::not_found},
        {"missing", [&] { fs::remove(room); }, {}, true, State::missing, fs::file_type::not_found},
        {"damaged",
         [&] { folder.write("save/rooms/hall.json", "rubbish"); },
         {},
         true,
         State::set_aside,
         fs::file_type::regular},
        {"a folder",
         [&] { fs::remove(room), fs::create_directory(room); },
         {},
         true,
         State::set_aside,
         fs::file_type::directory},
        {"a pipe",
         [&] { fs::remove(room), mkfifo(room.c_str(), 0600); },
         {},
         true,
         State::set_aside,
         fs::file_type::fifo},
        {"a link",
         [&] { fs::remove(room), fs::create_symlink("/dev/zero", room); },
         {},
         true,
         State::set_aside,
         fs::file_type::symlink},
        {"unreadable", [] {}, {"hall.json"}, true, State::set_aside, fs::file_type::regular},
        {"held", [] {}, {"hall.json"}, false, State::refused, fs::file_type::not_found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.harm);
        fs::remove_all(folder / "save");
        folder.write("save/rooms/hall.json", "sound");
        c.make();
        {
            Storage files(config(std::make_shared<HoldingDisk>(c.unreadable, c.moves)));
            const Kept kept = files.read_kept("rooms/hall.json", fault_in);
            EXPECT_EQ(kept.state, c.state);
            // Bytes come back only for a sound file; the state alone tells the other cases apart.
            EXPECT_EQ(kept.bytes, c.state == State::sound ? std::optional("sound") : std::nullopt);
            EXPECT_EQ(fs::symlink_status(room.string() + ".damaged").type(), c.kept_aside);
            // Saving must work in each of the cases. For a refused file the new text goes beside
            // it, and reading has to prefer that text at once.
            EXPECT_TRUE(files.write("rooms/hall.json", "sound and new"));
            if (c.state == State::refused) {
                EXPECT_EQ(files.read("rooms/hall.json"), "sound and new");
            }
        }
        // Checked after the block, when the Storage has flushed. The refused file still has its
        // old bytes, as nothing could replace it.
        EXPECT_EQ(on_disk("save/rooms/hall.json"), c.state == State::refused ? "sound" : "sound and new");
        if (c.state != State::refused) continue;

        // What was saved in the place of a refused file is read at the next start, until the file can be set aside.
        for (const bool is_held : {true, false}) {
            const std::vector<std::string> held = is_held ? c.unreadable : std::vector<std::string>();
            Storage files(config(std::make_shared<HoldingDisk>(held)));
            // As the start reads a room, before anything judges it.
            EXPECT_EQ(files.read("rooms/hall.json"), "sound and new");
            EXPECT_EQ(files.read_kept("rooms/hall.json", fault_in).bytes, "sound and new");
        }
        EXPECT_EQ(on_disk("save/rooms/hall.json"), "sound and new");
        EXPECT_EQ(on_disk("save/rooms/hall.json.damaged"), "sound");
    }
}

TEST_F(StorageTest, AStandInThatIsDamagedIsSetAsideAsAnyFileIs) {
    for (const auto& [is_held, aside] : {std::pair(true, "hall.json.instead.damaged"), {false, "hall.json.damaged2"}}) {
        SCOPED_TRACE(is_held);
        std::filesystem::remove_all(folder / "save");
        folder.write("save/rooms/hall.json", "sound");
        folder.write("save/rooms/hall.json.instead", "rubbish");
        const auto held = is_held ? std::vector<std::string>{"hall.json"} : std::vector<std::string>();
        Storage files(config(std::make_shared<HoldingDisk>(held)));
        EXPECT_EQ(files.read_kept("rooms/hall.json", fault_unless_sound).state, Kept::State::set_aside);
        EXPECT_EQ(on_disk(join_path("save/rooms", aside)), "rubbish");
    }
}

TEST_F(StorageTest, ASaveStillOnItsWayIsWhatIsKept) {
    struct FullDisk : Disk {
        bool write(const std::string& file, std::string_view bytes) override {
            return !full && Disk::write(file, bytes);
        }
        // Atomic because the test changes it while the worker thread may be writing.
        std::atomic<bool> full = true;
    };
    folder.write("save/rooms/hall.json", "rubbish");
    const auto disk = std::make_shared<FullDisk>();
    Storage files(config(disk));
    files.write_later("rooms/hall.json", "sound");
    // The save has failed, so "sound" is only pending and the folder still holds "rubbish".
    EXPECT_FALSE(files.flush());
    const Kept kept = files.read_kept("rooms/hall.json", [](const std::string& bytes) -> std::optional<std::string> {
        if (bytes == "sound") return std::nullopt;
        return "is damaged";
    });
    // The judge is shown the pending text. Judging the file on the disk would set it aside and
    // report a loss, though a good save is on its way.
    EXPECT_EQ(kept.state, Kept::State::sound);
    EXPECT_EQ(kept.bytes, "sound");
    disk->full = false;
    EXPECT_TRUE(files.flush());
    EXPECT_FALSE(std::filesystem::exists(folder / "save/rooms/hall.json.damaged"));
}

TEST_F(StorageTest, AMapThatCanBeNeitherReadNorSetAsideKeepsItsNewestSave) {
    Storage(config()).write_map("hotel", poor);
    // Holds the main file alone. "hotel.good" has another ending, so the map can still be read
    // from its good copy.
    const auto holding = std::make_shared<HoldingDisk>(std::vector<std::string>{"hotel"});
    {
        Storage files(config(holding));
        EXPECT_EQ(files.read_map("hotel"), poor);
        // The main file cannot be replaced, so this save has to outlast the Storage in another
        // place and win over the old map at the next start.
        files.write_map("hotel", rich);
    }
    EXPECT_EQ(Storage(config(holding)).read_map("hotel"), rich);
    // Nothing is held any more, so this start puts things right: rich gets the proper name, and
    // the old map is set aside.
    EXPECT_EQ(Storage(config()).read_map("hotel"), rich);
    EXPECT_EQ(unseal_map(on_disk("save/hotel").value()), rich);
    EXPECT_EQ(unseal_map(on_disk("save/hotel.damaged").value()), poor);
}

TEST_F(StorageTest, ALogIsChangedOnlyThroughTheDisk) {
    namespace fs = std::filesystem;
    // Making folders and syncing still work. If a log changes all the same, something went round
    // the disk.
    struct RefusingDisk : Disk {
        bool write(const std::string&, std::string_view) override { return false; }
        bool rename(const std::string&, const std::string&) override { return false; }
        bool remove(const std::string&) override { return false; }
        bool append(const std::string&, std::string_view) override { return false; }
    };
    const auto plant = [&] {
        fs::remove_all(folder / "save");
        // Twenty bytes against the limit of 10 given below, so the next line must move this log to
        // ".old" and begin a new one.
        folder.write("save/logs/full.log", std::string(20, 'x'));
        folder.write("decoy", "mine");
        fs::create_symlink(folder / "decoy", folder / "save/logs/linked.log");
    };
    // Takes the Storage by value, so it is gone after the call, with its work done and the folder
    // free for the next.
    const auto add_lines = [](Storage files) {
        for (const char* log : {"logs/full.log", "logs/linked.log", "logs/new/a.log"}) {
            files.append_to_log(log, "line\n", 10);
        }
    };
    plant();
    add_lines(Storage(config(std::make_shared<RefusingDisk>())));
    EXPECT_EQ(on_disk("save/logs/full.log"), std::string(20, 'x'));
    EXPECT_TRUE(fs::is_symlink(folder / "save/logs/linked.log"));
    EXPECT_FALSE(fs::exists(folder / "save/logs/new/a.log"));
    EXPECT_FALSE(fs::exists(folder / "save/logs/full.log.old"));

    plant();
    add_lines(Storage(config()));
    EXPECT_EQ(on_disk("save/logs/full.log.old"), std::string(20, 'x'));
    for (const char* log : {"save/logs/full.log", "save/logs/linked.log", "save/logs/new/a.log"}) {
        EXPECT_EQ(on_disk(log), "line\n") << log;
    }
    // The link was moved aside and a plain log begun in its place, so the decoy behind it was not
    // written to.
    EXPECT_TRUE(fs::is_symlink(folder / "save/logs/linked.log.damaged"));
    EXPECT_EQ(on_disk("decoy"), "mine");
}

TEST_F(StorageTest, TheRecordOfACommitIsGoneForGoodBeforeTheCommitCounts) {
    struct WatchedOrder : Disk {
        bool sync(const std::string& path) override {
            const bool synced = Disk::sync(path);
            // Noted only once it has succeeded, so a sync that failed cannot count as the one
            // looked for.
            if (synced) note("sync " + path);
            return synced;
        }
        bool remove(const std::string& file) override {
            note("remove " + file);
            return Disk::remove(file);
        }
        void note(const std::string& step) {
            // The steps are noted on whichever thread uses the disk, so adding to the list needs
            // the lock.
            const std::lock_guard lock(mutex);
            steps.push_back(step);
        }
        std::mutex mutex;
        std::vector<std::string> steps;
    };
    // The save folder may be reached through a link, which its syncs must follow.
    std::filesystem::create_directories(folder / "save");
    std::filesystem::create_symlink(folder / "save", folder / "linked");
    for (const char* saves : {"save", "linked"}) {
        SCOPED_TRACE(saves);
        const auto disk = std::make_shared<WatchedOrder>();
        EngineConfig settings = config(disk);
        settings.save_dir = folder / saves;
        Storage files(settings);
        files.write_map("hotel", rich);
        ASSERT_TRUE(files.flush());
        // Asks for the folder as the Storage names it, since the paths given to the disk are
        // compared with it letter by letter.
        const std::string top = files.save_folder();
        const auto removal = std::ranges::find(disk->steps, "remove " + join_path(top, journal_name));
        ASSERT_NE(removal, disk->steps.end());
        // Removing a file changes its folder, and that change is lasting only once the folder is
        // synced. Otherwise a power cut could bring the journal back, and the next start would
        // carry out an old commit over newer saves.
        EXPECT_THAT(std::vector(removal + 1, disk->steps.end()), testing::Contains("sync " + top));
    }
}

TEST_F(StorageTest, EverySyncIsMadeOnTheWorkersThread) {
    struct WatchedSyncs : Disk {
        bool sync(const std::string& path) override {
            const std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
            return Disk::sync(path);
        }
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    };
    const auto disk = std::make_shared<WatchedSyncs>();
    {
        Storage files(config(disk));
        files.write("a", "x");
        files.write_map("hotel", rich);
        files.flush();
        // Forces the following read to mend the map, as a read that repairs must leave its syncs
        // to the worker too.
        folder.write("save/hotel", "rubbish");
        files.read_map("hotel");
        files.copy("a", "b");
        files.remove("a");
    }
    // The check below holds for an empty list as well, so this one makes sure that there were
    // syncs to judge.
    EXPECT_GT(disk->threads.size(), 5U);
    EXPECT_THAT(disk->threads, testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST_F(StorageTest, AFullDiskKeepsTheLastWholeCommitUntilItHasRoomForTheNewest) {
    struct FullDisk : Disk {
        bool write(const std::string& file, std::string_view bytes) override {
            return !full && Disk::write(file, bytes);
        }
        std::atomic<bool> full = false;
    };
    const auto disk = std::make_shared<FullDisk>();
    Storage files(config(disk));
    files.write_later("saved/rooms/a", "1");
    files.write_map("hotel", poor);
    EXPECT_TRUE(files.flush());

    disk->full = true;
    // Several commits fail in a row. Their changes must merge, so that only the newest, 4, is left
    // to be written.
    for (int frame = 2; frame < 5; ++frame) {
        files.write_later("saved/rooms/a", std::to_string(frame));
        files.write_map("hotel", Record{{"coins", frame}});
        files.end_frame();
        EXPECT_FALSE(files.flush());
    }
    EXPECT_EQ(files.read("saved/rooms/a"), "4");
    EXPECT_EQ(files.read_map("hotel"), (Record{{"coins", 4}}));
    // Still the commit from before the disk was full: frames 2 and 3 reached neither the room nor
    // the map.
    EXPECT_EQ(on_disk("save/saved/rooms/a"), "1");
    EXPECT_EQ(unseal_map(*on_disk("save/hotel")), poor);

    disk->full = false;
    EXPECT_TRUE(files.flush());
    EXPECT_EQ(on_disk("save/saved/rooms/a"), "4");
    EXPECT_EQ(unseal_map(*on_disk("save/hotel.good")), (Record{{"coins", 4}}));
    // The failed tries may leave no drafts beside the room.
    EXPECT_THAT(files.files_in("saved/rooms"), ElementsAre("a"));
}

TEST(BackgroundWriter, AWaitWhileAFailedCommitIsTriedAgainEndsWhenThatTrySucceeds) {
    using namespace std::chrono_literals;
    std::promise<void> trying_again;
    std::promise<void> let_go;
    std::atomic<int> tries = 0;
    BackgroundWriter writer(
        [&, gate = std::shared_future<void>(let_go.get_future())](const Changes&) {
            // The first try fails, the second stops at the gate until it is let go, and any later
            // one succeeds at once.
            if (++tries == 1) return false;
            if (tries == 2) {
                trying_again.set_value();
                gate.wait();
            }
            return true;
        },
        [] {}, 1ms);
    writer.add({{"a", "1"}});
    // Goes on only when the second try is under way, so that the wait below begins in the middle
    // of it.
    trying_again.get_future().wait();

    std::atomic<bool> waited = false;
    std::thread disk([&] {
        // Gives the main thread time to enter wait() before the try is allowed to succeed.
        std::this_thread::sleep_for(50ms);
        let_go.set_value();
        // Ends a wait that would otherwise never end.
        for (int pause = 0; pause < 100 && !waited; ++pause) std::this_thread::sleep_for(20ms);
        // Comes only after 100 pauses of 20 ms, about two seconds. A wait that needed this help
        // has passed the limit of one second, so the test ends, but fails.
        if (!waited) writer.add({{"b", "2"}});
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(writer.wait());
    waited = true;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    disk.join();
}

TEST_F(StorageTest, ReadsIniFiles) {
    // Takes in Windows line ends, a quoted number, a line without "=" that is skipped, and blanks
    // around "=" that are dropped. "7.000000" comes out equal to 7.
    folder.write("save/old.ini", "[hotel]\r\nkeys=\"7.000000\"\r\nnonsense\r\nname = Inn\r\n");
    Storage files(config());
    EXPECT_EQ(files.read_ini("old.ini").record("hotel"), (Record{{"keys", 7}, {"name", "Inn"}}));
    EXPECT_TRUE(files.read_ini("none.ini").empty());
}

TEST_F(StorageTest, RefusesToStartWithoutItsFoldersOrBesideAnotherCopy) {
    const auto expect_refusal = [](const EngineConfig& settings, const char* reason) {
        EXPECT_THAT([&] { Storage files(settings); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    expect_refusal({.data_dir = folder / "none", .save_dir = folder / "save"}, "data folder is missing");
    // The folder would have to lie below hall.json, which is a plain file, so it cannot be made.
    expect_refusal({.data_dir = folder / "data", .save_dir = folder / "data/rooms/hall.json/save"},
                   "cannot be written");
    // Holds the folder until the test ends; a second copy is refused even within the same process.
    const Storage first(config());
    expect_refusal(config(), "Another copy");
    folder.write("file", "");
    EXPECT_THAT([&] { FolderLock lock((folder / "file").string()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("file cannot be locked")));
}

TEST(Paths, LiesInsideGoesByWholeFolderNames) {
    // Paths are resolved before they are compared: "paint/../hotel.json" leaves the folder, and
    // "./paint/" is the same as "paint". "painted" only shares its first letters, and a folder
    // does not lie inside itself. An empty folder takes in each relative path that does not climb
    // out of it.
    const std::tuple<const char*, const char*, bool> cases[] = {{"paint/sofa.png", "paint", true},
                                                                {"paint\\a\\sofa.png", "./paint/", true},
                                                                {"sofa.png", "", true},
                                                                {"/home/a", "/", true},
                                                                {"painted/sofa.png", "paint", false},
                                                                {"paint/../hotel.json", "paint", false},
                                                                {"paint/", "paint", false},
                                                                {"../sofa.png", "", false},
                                                                {"/paint/sofa.png", "paint", false}};
    for (const auto& [path, folder, inside] : cases) EXPECT_EQ(lies_inside(path, folder), inside) << path;
}
