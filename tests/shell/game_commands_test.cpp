// The running-game and save commands on their main paths: what each leaves
// in the runtime and on disk.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/command_bodies.h"
#include "lib/commands.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Kind = reply_kind;

// Runs the commands through the rig and checks both sides of their effect: the fake runtime's
// machine and the files in the data directory. Tests set the machine's frame to a distinct number
// before a command, and rig.container(n) builds the container for frame n, so comparing a file
// with it tells which moment was saved. Faults switched on in the fake show what a failed command
// leaves behind. The fixture gives each test its own rig and skips it when the build does not
// accept the test image; loading a game is left to the test.
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
    }
    ShellRig rig;
};

TEST_F(Commands, TickAnswersTheRuntimesFrameBytes) {
    rig.load_game();
    for (int buttons : {0, 0x10, 255}) {
        auto r = rig.call("tick", {{"buttons", buttons}});
        ASSERT_EQ(r.kind, reply_kind::bytes);
        // 92168 + 4 * 738 = 95120 bytes; the 738 is the number the frame carries in its first four
        // bytes, read back below.
        ASSERT_EQ(r.bytes.size(), 92168u + 4 * 738);
        std::uint32_t n, frame;
        std::memcpy(&n, r.bytes.data(), 4);
        std::memcpy(&frame, r.bytes.data() + 4, 4);
        EXPECT_EQ(n, 738u);
        EXPECT_EQ(frame, rig.runtime.machine->frame);
        // The fake echoes the buttons at byte 500 after the two four-byte numbers, so the full
        // range up to 255 can be checked.
        EXPECT_EQ(r.bytes[8 + 500], buttons) << "the buttons reach the runtime";
    }
    // The edges of the accepted lengths.
    for (std::size_t n : {std::size_t(8), TICK_BUFFER_BYTES}) {
        rig.runtime.tick_result_override = n;
        auto r = rig.call("tick", {{"buttons", 0}});
        ASSERT_EQ(r.kind, reply_kind::bytes) << n;
        EXPECT_EQ(r.bytes.size(), n);
    }
}

TEST_F(Commands, RecentAvailableCreatesTheDirectoryAndFollowsLinks) {
    EXPECT_EQ(rig.call("recent_available").value, json(false));
    EXPECT_TRUE(fs::is_directory(rig.dir));
    fs::create_directories(rig.dir / LAST_ROM_FILE);
    EXPECT_EQ(rig.call("recent_available").value, json(false)) << "a directory is not a stored image";
    fs::remove(rig.dir / LAST_ROM_FILE);
    rig.write("elsewhere.gbc", {1, 2});
    fs::create_symlink(rig.dir / "elsewhere.gbc", rig.dir / LAST_ROM_FILE);
    EXPECT_EQ(rig.call("recent_available").value, json(true)) << "content is not checked";
    // Removes the link, not its target. No image is written by hand after this, so the next true
    // answer shows that load_game stored one.
    fs::remove(rig.dir / LAST_ROM_FILE);
    rig.load_game();
    EXPECT_EQ(rig.call("recent_available").value, json(true));
}

TEST_F(Commands, UnloadSavesThenEndsTheGame) {
    EXPECT_EQ(rig.call("unload_rom").kind, reply_kind::json) << "nothing loaded is fine";
    rig.load_game();
    rig.runtime.machine->frame = 12;
    auto r = rig.call("unload_rom");
    ASSERT_EQ(r.kind, reply_kind::json);
    EXPECT_TRUE(r.value.is_null());
    // Frame 12 in the file shows that the state was captured before the machine was dropped.
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(12));
    EXPECT_FALSE(rig.runtime.machine.has_value());
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).error, CHOOSE_A_ROM_FIRST);

    // A failed save leaves the game loaded and untouched.
    rig.load_game();
    rig.runtime.refuse_save = true;
    EXPECT_EQ(rig.call("unload_rom").error, CAPTURE_FAILED);
    EXPECT_TRUE(rig.runtime.machine.has_value());
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).kind, reply_kind::bytes);
}

TEST_F(Commands, StartingALevel) {
    // From the main menu with a stored image: checked, loaded, started.
    rig.write(LAST_ROM_FILE, accepted_image());
    auto r = rig.call("start_level", {{"scene", 30}});
    ASSERT_EQ(r.kind, reply_kind::json) << r.error;
    EXPECT_EQ(rig.runtime.machine->scene, 30);
    EXPECT_FALSE(rig.exists(AUTO_STATE)) << "nothing to save from the menu";
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).kind, reply_kind::bytes);

    // While a game runs: auto.state is written first.
    rig.runtime.machine->frame = 44;
    ASSERT_EQ(rig.call("start_level", {{"scene", 3}}).kind, reply_kind::json);
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(44));
    EXPECT_EQ(rig.runtime.machine->scene, 3);

    // A failed start keeps the running game.
    rig.runtime.machine->frame = 45;
    rig.runtime.refuse_start_level = true;
    EXPECT_EQ(rig.call("start_level", {{"scene", 4}}).error, LEVEL_NOT_STARTED);
    // Frame 45 still in place means that the refused start neither reset nor replaced the machine.
    EXPECT_EQ(rig.runtime.machine->frame, 45u);
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).kind, reply_kind::bytes);
}

TEST_F(Commands, AFailedLevelStartFromTheMenuLeavesNothingLoaded) {
    rig.write(LAST_ROM_FILE, accepted_image());
    rig.runtime.refuse_start_level = true;
    EXPECT_EQ(rig.call("start_level", {{"scene", 1}}).error, LEVEL_NOT_STARTED);
    EXPECT_FALSE(rig.runtime.machine.has_value());
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).error, CHOOSE_A_ROM_FIRST);
    // A scene out of range touches nothing at all.
    rig.runtime.calls.clear();
    EXPECT_EQ(rig.call("start_level", {{"scene", 31}}).error, CHOOSE_A_LEVEL);
    EXPECT_TRUE(rig.runtime.calls.empty());
}

TEST_F(Commands, StartingLives) {
    // The cases run in order on one machine, so the values carry over. After 5 has been applied,
    // {0, true} sets the setting to 0 but leaves the running game at 5: zero is not given to a
    // game in progress. 10 and 255 are refused whole, leaving both values as the case before left
    // them.
    struct Case {
        int lives;
        bool apply;
        bool ok;
        std::uint8_t setting_after;
        std::uint8_t running_after;
    } cases[] = {
        {3, false, true, 3, 0},  {5, true, true, 5, 5},  {0, true, true, 0, 5},
        {10, true, false, 0, 5}, {9, true, true, 9, 9},  {255, false, false, 9, 9},
    };
    rig.load_game();
    for (const auto& c : cases) {
        auto r = rig.call("set_starting_lives", {{"lives", c.lives}, {"applyCurrent", c.apply}});
        EXPECT_EQ(r.kind == reply_kind::json, c.ok) << c.lives;
        EXPECT_EQ(rig.runtime.lives_setting, c.setting_after) << c.lives;
        EXPECT_EQ(rig.runtime.machine->lives, c.running_after) << c.lives;
    }
    // Before any game exists the setting is still taken.
    ShellRig fresh;
    EXPECT_EQ(fresh.call("set_starting_lives", {{"lives", 2}, {"applyCurrent", true}}).kind, reply_kind::json);
    EXPECT_EQ(fresh.runtime.lives_setting, 2);
}

TEST_F(Commands, SavingManuallyKeepsOneBackupGeneration) {
    EXPECT_EQ(rig.call("save_game", {{"automatic", true}}).kind, reply_kind::json) << "no game: nothing to do";
    EXPECT_FALSE(fs::exists(rig.dir / AUTO_STATE));
    rig.load_game();
    rig.runtime.machine->frame = 1;
    ASSERT_EQ(rig.call("save_game", {{"automatic", false}}).kind, reply_kind::json);
    rig.runtime.machine->frame = 2;
    ASSERT_EQ(rig.call("save_game", {{"automatic", false}}).kind, reply_kind::json);
    // The second save at frame 2 writes the same bytes again and must not move them to the backup,
    // or the frame 1 generation would be lost.
    ASSERT_EQ(rig.call("save_game", {{"automatic", false}}).kind, reply_kind::json);
    EXPECT_EQ(rig.read(QUICK_STATE), rig.container(2));
    EXPECT_EQ(rig.read(QUICK_BACKUP_STATE), rig.container(1));
    ASSERT_EQ(rig.call("save_game", {{"automatic", true}}).kind, reply_kind::json);
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(2));
}

TEST_F(Commands, RestoreGamePrefersTheManualSaveThenItsBackup) {
    rig.load_game();
    rig.write(QUICK_STATE, rig.container(6));
    rig.write(QUICK_BACKUP_STATE, rig.container(5));
    auto r = rig.call("restore_game");
    ASSERT_EQ(r.kind, reply_kind::json);
    // An empty notice means that the manual save itself was used, with no fallback.
    EXPECT_EQ(r.value, json(""));
    EXPECT_EQ(rig.runtime.machine->frame, 6u);

    auto damaged = rig.container(6);
    // Byte 160 lies in the payload, which starts at 148, so the header still matches and the
    // checksum is what fails.
    damaged[160] ^= 1;
    rig.write(QUICK_STATE, damaged);
    r = rig.call("restore_game");
    ASSERT_EQ(r.kind, reply_kind::json);
    EXPECT_EQ(r.value, json(RECOVERED_MANUAL_SAVE));
    EXPECT_EQ(rig.runtime.machine->frame, 5u);
    EXPECT_EQ(rig.read(QUICK_STATE), damaged) << "left where it is";

    // The damaged manual save is still there, so with the backup gone neither file can be used.
    fs::remove(rig.dir / QUICK_BACKUP_STATE);
    rig.runtime.machine->frame = 77;
    EXPECT_EQ(rig.call("restore_game").error, NO_MANUAL_SAVE);
    EXPECT_EQ(rig.runtime.machine->frame, 77u);
}

TEST_F(Commands, ExportThenImportMakesTheExportTheManualSave) {
    rig.load_game();
    rig.runtime.machine->frame = 30;
    auto exported = rig.call("export_save");
    ASSERT_EQ(exported.kind, reply_kind::bytes);
    EXPECT_EQ(exported.bytes, rig.container(30));
    EXPECT_FALSE(rig.exists(QUICK_STATE)) << "an export writes no save file";

    // Moving on to frame 31 makes the running game differ from the export, so the two files
    // written below can be told apart.
    rig.runtime.machine->frame = 31;
    auto imported = rig.call_raw("import_save", exported.bytes);
    ASSERT_EQ(imported.kind, reply_kind::json) << imported.error;
    EXPECT_TRUE(imported.value.is_null());
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(31)) << "the running game was saved first";
    EXPECT_EQ(rig.read(QUICK_STATE), exported.bytes);
    EXPECT_EQ(rig.runtime.machine->frame, 30u);

    // The JSON-array form of the same bytes works as well.
    json arr = json::array();
    for (auto b : rig.container(32)) arr.push_back(b);
    ASSERT_EQ(rig.call("import_save", arr).kind, reply_kind::json);
    EXPECT_EQ(rig.runtime.machine->frame, 32u);
    // The first import became the manual save, so the second one pushes it into the backup, just
    // as a manual save would.
    EXPECT_EQ(rig.read(QUICK_BACKUP_STATE), exported.bytes);
}

TEST_F(Commands, ARefusedImportChangesNothingOnDisk) {
    rig.load_game();
    rig.write(QUICK_STATE, rig.container(3));
    auto before = rig.listing();
    auto other = rig.container(4);
    // Byte 10 is inside the image digest, bytes 8 to 71, and the swap puts a different hex digit
    // there whatever it held. The refusal comes before the autosave of the running game that an
    // accepted import makes.
    other[10] = other[10] == 'a' ? 'b' : 'a';
    EXPECT_EQ(rig.call_raw("import_save", other).error, OTHER_ROM);
    EXPECT_EQ(rig.listing(), before);
    EXPECT_EQ(rig.read(QUICK_STATE), rig.container(3));
}

TEST_F(Commands, AutosaveForCloseAndExit) {
    EXPECT_TRUE(autosave(rig.services).ok()) << "no game: success, nothing written";
    EXPECT_FALSE(rig.exists(AUTO_STATE));
    rig.load_game();
    rig.runtime.machine->frame = 8;
    EXPECT_TRUE(autosave(rig.services).ok());
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(8));

    // A file system that refuses writes: the failing operation's text.
    rig.files.arm(FaultMode::Crash, 0, EROFS);
    rig.runtime.machine->frame = 9;
    auto st = autosave(rig.services);
    rig.files.disarm();
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), os_error_text(EROFS));
    // The failed write must not have damaged the earlier save: the file still holds frame 8, not
    // 9.
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(8));
}

} // namespace
} // namespace dorvex::testing
