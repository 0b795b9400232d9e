#include "engine/storage/storage.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "engine/config.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/paths.hpp"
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
    FaultyDisk(int sound_operations, bool dies) : countdown_(sound_operations), dies_(dies) {}

    bool has_struck() const { return countdown_ < 0; }

    bool make_folders(const std::string& folder) override { return passes() && Disk::make_folders(folder); }
    bool write(const std::string& file, std::string_view bytes) override {
        return Disk::write(file, bytes.substr(0, bytes.size() / 2)) && passes() && Disk::write(file, bytes);
    }
    bool sync(const std::string& path) override { return passes() && Disk::sync(path); }
    bool rename(const std::string& from, const std::string& to) override { return passes() && Disk::rename(from, to); }
    bool remove(const std::string& file) override { return passes() && Disk::remove(file); }

private:
    bool passes() {
        if (countdown_-- != 0) return true;
        if (dies_) _exit(1);
        return false;
    }

    int countdown_;
    bool dies_;
};

/// Holds up every write until it is let go.
struct StalledDisk : Disk {
    bool write(const std::string& file, std::string_view bytes) override {
        gate.wait();
        return Disk::write(file, bytes);
    }

    std::promise<void> let_go;
    std::shared_future<void> gate = let_go.get_future();
};

class StorageTest : public testing::Test {
protected:
    StorageTest() { folder.write("data/rooms/hall.json", "shipped"); }

    EngineConfig config(std::shared_ptr<Disk> disk = nullptr) const {
        return {.data_dir = folder / "data",
                .save_dir = folder / "save",
                .project_dir = folder / "project",
                .disk = std::move(disk)};
    }
    std::optional<std::string> on_disk(std::string_view path) const { return read_whole_file(folder / path); }

    /// True when the process lived through it.
    bool run_in_child(const std::function<void()>& work) const {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status == 0;
    }

    ScratchFolder folder;
    const Record poor{{"coins", 1}};
    const Record rich{{"coins", 99}, {"suites", List{Record{{"name", "Кухня"}}}}};
};

}  // namespace

TEST_F(StorageTest, TheSaveAreaLiesOverTheShippedData) {
    Storage files(config());
    EXPECT_TRUE(files.copy("rooms\\hall.json", "rooms/old/hall.json"));
    EXPECT_TRUE(files.write("rooms\\hall.json", "saved"));
    EXPECT_TRUE(files.write("rooms/bath.png", ""));
    EXPECT_FALSE(files.copy("rooms/none.json", "rooms/bath.png"));

    EXPECT_EQ(files.read("./rooms/hall.json"), "saved");
    EXPECT_TRUE(files.ships("rooms/hall.json"));
    EXPECT_FALSE(files.ships("rooms/bath.png"));
    EXPECT_EQ(files.read("rooms/bath.png"), "");
    EXPECT_EQ(files.read("rooms"), std::nullopt);
    EXPECT_EQ(files.read("/dev/zero"), std::nullopt);
    EXPECT_THAT(files.files_in("rooms/"), ElementsAre("bath.png", "hall.json"));
    EXPECT_THAT(files.files_in("rooms", ".json"), ElementsAre("hall.json"));
    EXPECT_THAT(files.folders_in("rooms"), ElementsAre("old"));
    EXPECT_THAT(files.files_in("nowhere"), IsEmpty());

    EXPECT_TRUE(files.remove("rooms/hall.json"));
    EXPECT_TRUE(files.remove("rooms/hall.json"));
    EXPECT_EQ(files.read("rooms/hall.json"), "shipped");
}

TEST_F(StorageTest, NothingOutsideTheSaveAreaIsChanged) {
    folder.write("letter", "mine");
    Storage files(config());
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
        EXPECT_FALSE(files.flush());
        EXPECT_EQ(on_disk("letter"), "mine");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "save"));
}

TEST_F(StorageTest, ReadsNothingOutsideItsFoldersNorThroughASymlink) {
    namespace fs = std::filesystem;
    folder.write("outside/letter", "secret");
    folder.write("outside/rooms/hall.json", "decoy");
    folder.write("save/real.json", "real");
    fs::create_directories(folder / "save/rooms");
    fs::create_symlink(folder / "outside/letter", folder / "save/linked.json");
    fs::create_symlink(folder / "outside", folder / "save/saved");
    fs::create_symlink("real.json", folder / "save/inner.json");
    fs::create_symlink(folder / "outside/rooms/hall.json", folder / "save/rooms/hall.json");
    ASSERT_EQ(mkfifo((folder / "save/pipe.json").c_str(), 0600), 0);
    Storage files(config());
    WatchedPath outside(folder / "outside");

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
        if (!folder_of(path).empty()) {
            EXPECT_THAT(files.files_in(folder_of(path)), IsEmpty());
        }
    }
    EXPECT_EQ(files.read("rooms/hall.json"), "shipped");
    EXPECT_EQ(files.read("real.json"), "real");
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
    EXPECT_EQ(files.read(cat), std::nullopt);

    files.allow_picked_file(replace_all(cat, "/", "\\"));
    EXPECT_EQ(files.read(cat), "{}");
    EXPECT_TRUE(files.exists((folder / "desk/cat.parts.png").string()));
    EXPECT_EQ(files.read((folder / "desk/cat.parts.png").string()), "sheet");
    for (const char* other : {"desk/cat", "desk/dog.json", "desk/cat.json/../dog.json"}) {
        EXPECT_FALSE(files.exists((folder / other).string())) << other;
    }
}

TEST_F(StorageTest, TheLayOutToolReadsAndWritesInsideTheProjectOnly) {
    folder.write("project/slots.json", "old");
    folder.write("letter", "mine");
    Storage files(config());
    EXPECT_TRUE(files.write_to_project(files.get_project_dir() + "\\slots.json", "new"));
    EXPECT_EQ(on_disk("project/slots.json"), "new");
    EXPECT_EQ(files.read_from_project("slots.json"), "new");
    EXPECT_FALSE(files.write_to_project("../slots.json", "x"));
    EXPECT_FALSE(files.write_to_project(files.get_project_dir() + "2/slots.json", "x"));
    EXPECT_EQ(files.read_from_project("../letter"), std::nullopt);
    EXPECT_EQ(files.read_from_project((folder / "letter").string()), std::nullopt);
}

TEST_F(StorageTest, SavesOfOneFrameAreMergedAndNeverWaitForTheDisk) {
    const auto disk = std::make_shared<StalledDisk>();
    Storage files(config(disk));
    int made = 0;
    for (int item = 0; item < 50; ++item) {
        files.write_later("saved/rooms/hall.json", [&made, item] { return std::to_string(item + 1000 * ++made); });
    }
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

    disk->let_go.set_value();
    EXPECT_TRUE(files.flush());
    EXPECT_EQ(on_disk("save/saved/rooms/hall.json"), "1049");
}

TEST_F(StorageTest, APendingSaveNeverUndoesALaterChangeAndQuittingFlushesIt) {
    {
        Storage files(config());
        files.write_later("a", "early");
        files.write("a", "late");
        files.write_map("b", rich);
        files.remove("b");
        files.write_later("c", "last");
    }
    EXPECT_EQ(on_disk("save/a"), "late");
    EXPECT_THAT(Storage(config()).files_in(""), ElementsAre("a", "c"));
}

TEST_F(StorageTest, WhicheverOperationFailsAFileIsWhollyOldOrWhollyNewAndTheCallerIsTold) {
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        folder.write("save/now", "old text");
        folder.write("save/later", "old text");
        const auto disk = std::make_shared<FaultyDisk>(step, false);
        Storage files(config(disk));

        const bool written = files.write("now", "new text");
        files.write_later("later", "new text");
        const bool flushed = files.flush();
        EXPECT_EQ(on_disk("save/now"), written ? "new text" : "old text");
        EXPECT_EQ(on_disk("save/later"), flushed ? "new text" : "old text");
        if (!disk->has_struck()) break;
    }
}

TEST_F(StorageTest, WhereverTheProcessDiesSavingOrMendingAMapItIsWhollyOldOrWhollyNew) {
    for (const bool damaged : {false, true}) {
        bool lived = false;
        for (int step = 0; !lived; ++step) {
            SCOPED_TRACE(step);
            ASSERT_LT(step, 100);
            Storage(config()).write_map("hotel", poor);
            if (damaged) folder.write("save/hotel", "rubbish");

            lived = run_in_child(
                [&] { Storage(config(std::make_shared<FaultyDisk>(step, true))).write_map("hotel", rich); });
            Storage files(config());
            EXPECT_THAT(files.read_map("hotel"), AnyOf(rich, lived ? rich : poor));
            EXPECT_THAT(files.files_in("", unfinished_suffix), IsEmpty());
        }
    }
}

TEST_F(StorageTest, AnyDamageToAMapBringsBackItsLastGoodCopy) {
    EngineConfig quick = config();
    quick.sync_saves = false;
    Storage files(quick);
    files.write_map("hotel", rich);
    files.flush();
    const std::string sound = *on_disk("save/hotel");

    for (size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
            folder.write("save/hotel", damaged);
            EXPECT_EQ(files.read_map("hotel"), rich);
            EXPECT_EQ(on_disk("save/hotel"), sound);
            EXPECT_EQ(on_disk("save/hotel.damaged"), damaged);
            files.remove("hotel.damaged");
        }
    }
}

TEST_F(StorageTest, ADamagedMapWithNoGoodCopyIsKeptAndNeverOverwritten) {
    folder.write("save/hotel", "first");
    EXPECT_EQ(Storage(config()).read_map("hotel"), std::nullopt);
    folder.write("save/hotel", "second");
    Storage(config()).write_map("hotel", poor);

    EXPECT_EQ(on_disk("save/hotel.damaged"), "first");
    EXPECT_EQ(on_disk("save/hotel.damaged2"), "second");
    EXPECT_EQ(Storage(config()).read_map("hotel"), poor);
}

TEST_F(StorageTest, ReadsIniFiles) {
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
    expect_refusal({.data_dir = folder / "data", .save_dir = folder / "data/rooms/hall.json/save"},
                   "cannot be written");
    const Storage first(config());
    expect_refusal(config(), "Another copy");
}

TEST(Paths, LiesInsideGoesByWholeFolderNames) {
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
