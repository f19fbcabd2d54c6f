// Loading an image and bringing back the newest valid save: the candidate
// order, the quarantine of every kind of damaged file, and the notices.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>

#include "lib/command_bodies.h"
#include "lib/rom_check.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "saves/store.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Drops the directory part, so an order can be compared with plain file names whatever directory
// the rig works in.
std::vector<std::string> names(const std::vector<fs::path>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(p.filename().string());
    return out;
}

// Matches the text anywhere in the name, so auto.rejected-N and auto.backup.rejected-N both count.
std::vector<std::string> rejected_files(const ShellRig& rig) {
    std::vector<std::string> out;
    for (const auto& n : rig.listing())
        if (n.find("rejected-") != std::string::npos) out.push_back(n);
    return out;
}

// Each case runs in two steps, as a load needs them: save_candidates picks the files by name, then
// sort_newest_first orders them by time. The expected lists are written for the result of both.
TEST(Candidates, OrderByTimeNewestFirstWithTheFixedOrderForTies) {
    struct File {
        const char* name;
        std::int64_t seconds;
        long nanos;
    };
    struct Case {
        const char* label;
        std::vector<File> files;
        // Names whose time cannot be read during the sort. In the row that uses it, auto.state
        // (900) and the quick backup (800) would come first by their real times, but both reads
        // fail, so the files at 100 and 50 lead and the two unreadable ones follow in the fixed
        // order.
        std::vector<std::string> stat_fails;
        std::vector<std::string> expected;
    } cases[] = {
        {"equal times keep the fixed order",
         {{AUTO_STATE, 100, 0}, {QUICK_STATE, 100, 0}, {AUTO_BACKUP_STATE, 100, 0}, {QUICK_BACKUP_STATE, 100, 0}},
         {},
         {AUTO_STATE, QUICK_STATE, AUTO_BACKUP_STATE, QUICK_BACKUP_STATE}},
        {"newest first",
         {{AUTO_STATE, 100, 0}, {QUICK_STATE, 300, 0}, {AUTO_BACKUP_STATE, 50, 0}, {QUICK_BACKUP_STATE, 200, 0}},
         {},
         {QUICK_STATE, QUICK_BACKUP_STATE, AUTO_STATE, AUTO_BACKUP_STATE}},
        {"nanoseconds decide within a second",
         {{AUTO_STATE, 100, 1}, {QUICK_STATE, 100, 2}},
         {},
         {QUICK_STATE, AUTO_STATE}},
        {"unreadable times go last, in the fixed order",
         {{AUTO_STATE, 900, 0}, {QUICK_STATE, 100, 0}, {AUTO_BACKUP_STATE, 50, 0}, {QUICK_BACKUP_STATE, 800, 0}},
         {AUTO_STATE, QUICK_BACKUP_STATE},
         {QUICK_STATE, AUTO_BACKUP_STATE, AUTO_STATE, QUICK_BACKUP_STATE}},
        {"missing files are no candidates",
         {{QUICK_BACKUP_STATE, 1, 0}},
         {},
         {QUICK_BACKUP_STATE}},
    };
    for (const auto& c : cases) {
        ShellRig r;
        fs::create_directories(r.dir);
        for (const auto& f : c.files) {
            // One byte is no valid save. It is enough here because picking and sorting look at
            // names and times, not at content.
            r.write(f.name, {1});
            r.set_mtime(f.name, f.seconds, f.nanos);
        }
        // Scratch, temporary and quarantined files are never candidates.
        for (const char* other : {"auto.pending", "validate.pending", "auto.rejected-5", "quick.backup.pending"})
            r.write(other, {1});
        auto list = save_candidates(r.files, r.dir);
        // The faults are set after the candidates have been listed, so they strike the sort alone
        // and the files stay in the list.
        for (const auto& f : c.stat_fails) r.files.stat_fails.insert(f);
        // Forgets the reads made while listing, so the counts below belong to the sort.
        r.files.stat_count.clear();
        sort_newest_first(r.files, list);
        EXPECT_EQ(names(list), c.expected) << c.label;
        // A comparison that read times itself would ask for the same file several times, and could
        // see a time change halfway through the sort. One read per file rules that out, and a read
        // that fails counts as that one read.
        for (const auto& f : c.files)
            EXPECT_EQ(r.files.stat_count[f.name], 1) << c.label << ": each time is read once";
    }
}

// The directory named like a save and the link that leads nowhere are dropped, while the link to a
// regular file stays. It is listed under its own name, quick.state, and not under the name of its
// target.
TEST(Candidates, OnlyRegularFilesCountAndLinksAreFollowed) {
    ShellRig r;
    fs::create_directories(r.dir / AUTO_STATE);
    r.write("elsewhere", {1});
    fs::create_symlink(r.dir / "elsewhere", r.dir / QUICK_STATE);
    fs::create_symlink(r.dir / "nowhere", r.dir / AUTO_BACKUP_STATE);
    EXPECT_EQ(names(save_candidates(r.files, r.dir)), std::vector<std::string>{QUICK_STATE});
}

// Gives each test its own rig over an existing, empty save directory. The tests put files there,
// load the image and then look at the reply, the machine and the directory.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        // A load begins with the image check, so without an accepted test image every test here
        // would fail for a reason of its own. Skipping in SetUp also keeps the test body from
        // running.
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
        fs::create_directories(rig.dir);
    }
    result<std::string> load() { return load_rom_bytes(rig.services, accepted_image()); }
    ShellRig rig;
};

// The reply is empty when the newest candidate is restored and is no backup. It is
// RECOVERED_NOTICE when a backup is used or a newer file had to be passed over, and
// FRESH_START_NOTICE when saves existed but none could be used. An empty directory starts at frame
// 0 without a notice.
TEST_F(Recovery, WhichSaveIsRestoredAndWhatTheLoadSays) {
    struct File {
        const char* name;
        std::uint32_t frame; // 0xFFFFFFFF: damaged
        std::int64_t seconds;
    };
    constexpr std::uint32_t BAD = 0xFFFFFFFF;
    struct Case {
        const char* label;
        std::vector<File> files;
        std::string text;
        std::uint32_t frame; // of the running machine afterwards
        // Files moved aside, which are the damaged ones tried before the restored one. In the last
        // row auto.state at 300 is restored first, so the damaged quick.state at 100 is not
        // reached and the number stays 0.
        int quarantined;
    } cases[] = {
        {"empty directory", {}, "", 0, 0},
        {"auto newer than quick", {{AUTO_STATE, 1, 200}, {QUICK_STATE, 2, 100}}, "", 1, 0},
        {"quick newer than auto", {{AUTO_STATE, 1, 100}, {QUICK_STATE, 2, 200}}, "", 2, 0},
        {"equal times: auto first", {{QUICK_STATE, 2, 100}, {AUTO_STATE, 1, 100}}, "", 1, 0},
        {"only a backup", {{AUTO_BACKUP_STATE, 3, 100}}, RECOVERED_NOTICE, 3, 0},
        {"backup is the newest", {{QUICK_STATE, 2, 100}, {QUICK_BACKUP_STATE, 4, 300}}, RECOVERED_NOTICE, 4, 0},
        {"newest damaged, next restored", {{AUTO_STATE, BAD, 300}, {QUICK_STATE, 2, 100}}, RECOVERED_NOTICE, 2, 1},
        {"all four damaged",
         {{AUTO_STATE, BAD, 1}, {QUICK_STATE, BAD, 2}, {AUTO_BACKUP_STATE, BAD, 3}, {QUICK_BACKUP_STATE, BAD, 4}},
         FRESH_START_NOTICE, 0, 4},
        {"damaged older than the restored one stays",
         {{AUTO_STATE, 5, 300}, {QUICK_STATE, BAD, 100}}, "", 5, 0},
    };
    for (const auto& c : cases) {
        ShellRig r;
        fs::create_directories(r.dir);
        for (const auto& f : c.files) {
            // No row expects frame 9, so a damaged file restored by mistake would show up as a
            // wrong frame.
            Bytes b = r.container(f.frame == BAD ? 9 : f.frame);
            // One flipped bit leaves the length as it was, so the damage has to be found in the
            // content.
            if (f.frame == BAD) b[150] ^= 1;
            r.write(f.name, b);
            r.set_mtime(f.name, f.seconds);
        }
        auto got = load_rom_bytes(r.services, accepted_image());
        ASSERT_TRUE(got.ok()) << c.label << ": " << got.error();
        EXPECT_EQ(*got, c.text) << c.label;
        ASSERT_TRUE(r.runtime.machine.has_value()) << c.label;
        EXPECT_EQ(r.runtime.machine->frame, c.frame) << c.label;
        EXPECT_EQ(static_cast<int>(rejected_files(r).size()), c.quarantined) << c.label;
        // The image is stored whole in every row, even when all four saves were damaged and the
        // game starts fresh.
        EXPECT_EQ(r.read(LAST_ROM_FILE), accepted_image()) << c.label;
        EXPECT_FALSE(r.exists(LAST_ROM_PENDING)) << c.label;
    }
}

// Each damaged file is the newest candidate, with a valid older save behind it. The load must move
// the first aside unchanged and restore the second.
TEST_F(Recovery, EveryKindOfDamagedSaveIsQuarantinedByteForByte) {
    const Bytes good = rig.container(1);
    // Works on a copy, so each row starts from the same valid container and differs from it by its
    // own change alone.
    auto with = [&](std::function<void(Bytes&)> change) {
        Bytes b = good;
        change(b);
        return b;
    };
    struct Case {
        const char* label;
        // What is put into auto.state. The digest and runtime id rows write 'b' over an 'a' and
        // 'a' over anything else, so the byte is certain to change and still looks like a hex
        // digit.
        Bytes bytes;
    } cases[] = {
        {"flipped payload byte", with([](Bytes& b) { b[200] ^= 4; })},
        {"flipped checksum byte", with([](Bytes& b) { b[130] ^= 4; })},
        {"other image digest", with([](Bytes& b) { b[20] = b[20] == 'a' ? 'b' : 'a'; })},
        {"other runtime id", with([](Bytes& b) { b[80] = b[80] == 'a' ? 'b' : 'a'; })},
        {"wrong length field", with([](Bytes& b) { b[112] ^= 1; })},
        {"truncated", with([](Bytes& b) { b.resize(b.size() / 2); })},
        {"empty", {}},
        {"oversized", Bytes(READ_LIMIT + 1, 0x5A)},
        {"raw savestate of another image", FakeRuntime::savestate(std::string(64, '0'), 1)},
        {"container of a payload the runtime refuses", build_container(Bytes{'G', 'B', 'S', 'V', 0})},
    };
    for (const auto& c : cases) {
        ShellRig r;
        fs::create_directories(r.dir);
        r.write(AUTO_STATE, c.bytes);
        // The damaged file gets time 500 and the valid one 100, so the damaged one is tried first.
        // The other way round it would not be touched at all.
        r.set_mtime(AUTO_STATE, 500);
        r.write(QUICK_STATE, r.container(2));
        r.set_mtime(QUICK_STATE, 100);
        // Fixes the clock that the quarantine name is made from: 1700000000 seconds and 123456789
        // nanoseconds give auto.rejected-1700000000123456789.
        r.files.fixed_now = timespec{1700000000, 123456789};

        auto got = load_rom_bytes(r.services, accepted_image());
        ASSERT_TRUE(got.ok()) << c.label << ": " << got.error();
        EXPECT_EQ(*got, RECOVERED_NOTICE) << c.label;
        // The damaged files are built from frame 1 or hold no usable state, so frame 2 proves that
        // quick.state was the one restored.
        EXPECT_EQ(r.runtime.machine->frame, 2u) << c.label;
        EXPECT_FALSE(r.exists(AUTO_STATE)) << c.label;
        ASSERT_TRUE(r.exists("auto.rejected-1700000000123456789")) << c.label;
        EXPECT_EQ(r.read("auto.rejected-1700000000123456789"), c.bytes) << c.label;
        EXPECT_EQ(r.read(QUICK_STATE), r.container(2)) << c.label;
        // A successful restore removes the scratch file.
        EXPECT_FALSE(r.exists(VALIDATE_PENDING)) << c.label;
    }
}

TEST_F(Recovery, ADirectoryInPlaceOfASaveIsSkippedAndKept) {
    fs::create_directories(rig.dir / AUTO_STATE);
    rig.write(QUICK_STATE, rig.container(2));
    auto got = load();
    ASSERT_TRUE(got.ok());
    // A directory is no candidate, so quick.state counts as the newest save and its restore needs
    // no notice.
    EXPECT_EQ(*got, "");
    EXPECT_EQ(rig.runtime.machine->frame, 2u);
    EXPECT_TRUE(fs::is_directory(rig.dir / AUTO_STATE));
}

TEST_F(Recovery, ACheckThatCannotBeMadeStopsWithoutMovingAnything) {
    // validate.pending cannot be written: the error is returned, no save
    // file is moved aside, and the load leaves things as they were: no game
    // was running, so none runs now.
    rig.write(AUTO_STATE, rig.container(1));
    // A directory under the scratch file's name blocks the check itself, while the save stays
    // perfectly valid.
    fs::create_directories(rig.dir / VALIDATE_PENDING);
    auto got = load();
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), os_error_text(EISDIR));
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(1));
    // An I/O error says nothing about the save. Treating it as damage would move a good file
    // aside.
    EXPECT_TRUE(rejected_files(rig).empty());
    EXPECT_FALSE(rig.runtime.machine.has_value());
    auto tick = rig.call("tick", {{"buttons", 0}});
    EXPECT_EQ(tick.kind, reply_kind::error);
    EXPECT_EQ(tick.error, CHOOSE_A_ROM_FIRST);
    EXPECT_TRUE(fs::is_directory(rig.dir / VALIDATE_PENDING));
}

TEST_F(Recovery, ACheckThatCannotBeMadeOverARunningGameKeepsThatGame) {
    // A game at frame 9 runs; loading again saves it to auto.state, starts
    // the fresh machine, and then the recovery's check of a candidate fails
    // with an I/O error. The old game runs on, restored from the auto.state
    // that the load has just written.
    auto prepare = [](ShellRig& r) {
        // The autosave made by the next load is stamped with the current time, while quick.state
        // is put at 100 seconds after 1970. The first candidate is therefore auto.state, and frame
        // 5 must not appear.
        r.load_game();
        r.runtime.machine->frame = 9;
        r.write(QUICK_STATE, r.container(5));
        r.set_mtime(QUICK_STATE, 100);
        // The log must begin with the load under test, because positions in it are turned into
        // fault numbers below.
        r.files.log.clear();
    };
    // The changing call that opens validate.pending for the first candidate.
    ShellRig probe;
    prepare(probe);
    // A fault number far beyond the calls of one load: nothing fails, and the log shows the
    // undisturbed sequence.
    probe.files.arm(FaultMode::FailOnce, 1 << 30);
    ASSERT_TRUE(load_rom_bytes(probe.services, accepted_image()).ok());
    int index = -1, seen = 0;
    bool stored = false;
    for (const auto& e : probe.files.log) {
        // Opens for reading and closes are logged but are not changing calls. Counting them would
        // shift the index, and the fault would strike some other step.
        if (e.rfind("open-r", 0) == 0 || e.rfind("close", 0) == 0) continue;
        // The autosave has the runtime check its bytes too, and so opens validate.pending before
        // this point. The rename that stores the image comes after the autosave, so the first such
        // open after it belongs to the recovery.
        stored = stored || e == "rename last-rom.pending last-rom.gbc";
        if (stored && e == "open-w validate.pending") {
            index = seen;
            break;
        }
        ++seen;
    }
    ASSERT_GE(index, 0);

    ShellRig r;
    // The same preparation leads to the same sequence of calls, which is why the index found with
    // the probe fits this rig.
    prepare(r);
    r.files.arm(FaultMode::FailOnce, index, EIO);
    auto got = load_rom_bytes(r.services, accepted_image());
    ASSERT_TRUE(r.files.fault_hit());
    ASSERT_FALSE(got.ok());
    // The caller gets the error of the failed check even though the old game was brought back
    // afterwards.
    EXPECT_EQ(got.error(), os_error_text(EIO));
    ASSERT_TRUE(r.runtime.machine.has_value());
    EXPECT_EQ(r.runtime.machine->frame, 9u) << "the old game runs on";
    EXPECT_EQ(r.read(AUTO_STATE), r.container(9));
    EXPECT_EQ(r.read(QUICK_STATE), r.container(5));
    EXPECT_TRUE(rejected_files(r).empty());
    EXPECT_EQ(r.call("tick", {{"buttons", 0}}).kind, reply_kind::bytes);

    // When even the old game's save cannot be brought back, nothing runs:
    // its progress is in auto.state, and no fresh machine can overwrite it.
    ShellRig dead;
    prepare(dead);
    // FailOnce lets the calls after the fault succeed, and that is how the old game came back
    // above. Crash cuts off that way too.
    dead.files.arm(FaultMode::Crash, index, EIO);
    auto failed = load_rom_bytes(dead.services, accepted_image());
    ASSERT_FALSE(failed.ok());
    // The faults must be off before the rig is used again for the checks below.
    dead.files.disarm();
    EXPECT_FALSE(dead.runtime.machine.has_value());
    EXPECT_EQ(dead.call("tick", {{"buttons", 0}}).error, CHOOSE_A_ROM_FIRST);
    EXPECT_EQ(dead.read(AUTO_STATE), dead.container(9));
}

TEST_F(Recovery, AFailedQuarantineIsReturnedWithTheGameRunning) {
    Bytes bad = rig.container(1);
    bad.back() ^= 1;
    rig.write(AUTO_STATE, bad);
    // The quarantine name is built from the clock, and a time before 1970 gives none. The move
    // therefore fails before the damaged file is touched.
    rig.files.fixed_now = timespec{-5, 0};
    auto got = load();
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), CLOCK_BEFORE_EPOCH);
    EXPECT_EQ(rig.read(AUTO_STATE), bad);
    // No game ran before and no other save exists, so the game that answers is the fresh machine.
    // A failed check, by contrast, leaves no machine behind in such a case.
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).kind, reply_kind::bytes);
}

TEST_F(Recovery, ARefusedRestoreLeavesTheScratchFile) {
    rig.write(AUTO_STATE, rig.container(1));
    // The file itself is intact, but the runtime will not take it back, so the load ends in a
    // fresh start as with a damaged save.
    rig.runtime.refuse_restore = true;
    auto got = load();
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(*got, FRESH_START_NOTICE);
    // A successful restore takes the scratch file away. None succeeded here, so it stays.
    EXPECT_TRUE(rig.exists(VALIDATE_PENDING));
}

TEST_F(Recovery, LoadingOverARunningGameSavesItFirstAndRestoresIt) {
    ASSERT_TRUE(load().ok());
    // This progress exists in the running machine alone. It can survive the second load only by
    // being saved to auto.state first and restored from there.
    rig.runtime.machine->frame = 321;
    rig.write(QUICK_STATE, rig.container(5));
    // An old time keeps quick.state behind the autosave. With a newer one, frame 5 would be
    // restored instead.
    rig.set_mtime(QUICK_STATE, 100);
    auto got = load();
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, "");
    EXPECT_EQ(rig.runtime.machine->frame, 321u);
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(321));
}

TEST_F(Recovery, StoringTheImageFailsBeforeAnythingChanges) {
    // A game at frame 9 runs; loading again first autosaves it, then stores
    // the image. Each of the two store steps fails in turn.
    auto prepare = [](ShellRig& r) {
        r.load_game();
        r.runtime.machine->frame = 9;
        r.files.log.clear();
    };
    // The loop variable is a std::string, not a pointer to the literal, so that the comparison
    // with log entries and "FAULT " + target below work on text.
    for (const std::string target : {"open-w last-rom.pending", "rename last-rom.pending last-rom.gbc"}) {
        ShellRig probe;
        prepare(probe);
        probe.files.arm(FaultMode::FailOnce, 1 << 30);
        ASSERT_TRUE(load_rom_bytes(probe.services, accepted_image()).ok());
        int index = -1, seen = 0;
        for (const auto& e : probe.files.log) {
            if (e.rfind("open-r", 0) == 0 || e.rfind("close", 0) == 0) continue;
            if (e == target) {
                index = seen;
                break;
            }
            ++seen;
        }
        ASSERT_GE(index, 0) << target;

        ShellRig r;
        prepare(r);
        // The first load has already called the runtime, so the count is compared with this value
        // and not with zero.
        auto loads_before = std::count(r.runtime.calls.begin(), r.runtime.calls.end(), "load");
        r.files.arm(FaultMode::FailOnce, index, EACCES);
        auto got = load_rom_bytes(r.services, accepted_image());
        // The failing step is the last one, but for taking away what it left.
        auto fault = std::find(r.files.log.begin(), r.files.log.end(), "FAULT " + target);
        ASSERT_NE(fault, r.files.log.end()) << target;
        // Both steps may be followed by the removal of the temporary, or by nothing. Any other
        // entry would mean that the load went on after its image could not be stored.
        for (auto after = std::next(fault); after != r.files.log.end(); ++after)
            EXPECT_EQ(*after, "remove last-rom.pending") << target;
        EXPECT_FALSE(r.exists(LAST_ROM_PENDING)) << target;
        ASSERT_FALSE(got.ok()) << target;
        EXPECT_EQ(got.error(), os_error_text(EACCES)) << target;
        EXPECT_EQ(r.runtime.machine->frame, 9u) << target << ": the old game keeps running";
        // The new image never reached the runtime, which is why the old machine needs no restoring
        // here.
        EXPECT_EQ(std::count(r.runtime.calls.begin(), r.runtime.calls.end(), "load"), loads_before) << target;
        EXPECT_EQ(r.read(AUTO_STATE), r.container(9)) << target << ": the old game was saved first";
    }
}

// Both files are put in place by hand and no image is passed in, so load_recent has to take it
// from the directory. The saves are then brought back as in any other load.
TEST_F(Recovery, TheStoredCopyIsCheckedAgainOnLoadRecent) {
    rig.write(LAST_ROM_FILE, accepted_image());
    rig.write(AUTO_STATE, rig.container(4));
    auto got = load_recent(rig.services);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, "");
    EXPECT_EQ(rig.runtime.machine->frame, 4u);
}

} // namespace
} // namespace dorvex::testing
