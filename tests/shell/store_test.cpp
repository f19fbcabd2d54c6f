// The save-file store: atomic replacement, one backup generation, the
// quarantine, and what a crash or an I/O error at any step leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "lib/commands.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "saves/store.h"
#include "support/file_size_limit.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;

// The nanoseconds count too: a backup whose time was cut to whole seconds could change places with
// another save when they are sorted.
bool same_time(timespec a, timespec b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Counts directories as well as files, since a directory in place of a save is moved aside under
// the same kind of name. The unnamed namespace keeps this function apart from its namesake in the
// recovery tests.
std::vector<std::string> rejected_files(const ShellRig& rig) {
    std::vector<std::string> out;
    for (const auto& n : rig.listing())
        if (n.find("rejected-") != std::string::npos) out.push_back(n);
    return out;
}

// Gives each test a rig with a running game. Loading it also stores the image, which is why
// last-rom.gbc appears in the directory listings.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
        rig.load_game();
        auto_path = rig.dir / AUTO_STATE;
    }
    // Goes straight to write_state_file, without a command. Equal frames give equal bytes, so
    // saving the same frame twice is a save of identical content.
    status save(std::uint32_t frame) { return write_state_file(rig.services, auto_path, rig.container(frame)); }
    ShellRig rig;
    fs::path auto_path;
};

TEST_F(Store, ReplacementRunsEveryWriteFlushAndRenameInOrder) {
    ASSERT_TRUE(save(1).ok());
    // An odd time that no fresh write would produce, with nanoseconds, so that the backup can be
    // seen to have inherited it.
    rig.set_mtime(AUTO_STATE, 1000000, 5);
    rig.files.log.clear();
    ASSERT_TRUE(save(2).ok());

    std::vector<std::string> seen;
    // Opens are left out of the compared order. The one that matters, the creation of the backup's
    // temporary, is counted separately below.
    for (const auto& e : rig.files.log)
        if (e.rfind("open", 0) != 0) seen.push_back(e);
    // Every temporary is made new: whatever was under its name goes first.
    const std::vector<std::string> expected = {
        // the new bytes are checked by the runtime
        "remove validate.pending", "write validate.pending", "sync validate.pending", "close validate.pending",
        "mkdir .",
        // the old file is read and checked
        "close auto.state",
        "remove validate.pending", "write validate.pending", "sync validate.pending", "close validate.pending",
        // new content in transit, durable before anything is renamed
        "remove auto.pending", "write auto.pending", "sync auto.pending", "close auto.pending", "sync .", "close .",
        // old content to the backup, carrying the old time, through the one
        // descriptor that created it
        "remove auto.backup.pending", "write auto.backup.pending",
        "set_mtime auto.backup.pending", "sync auto.backup.pending",
        "rename auto.backup.pending auto.backup.state", "sync .", "close .",
        "close auto.backup.pending",
        // and only then the new content takes the save file's name
        "rename auto.pending auto.state", "sync .", "close ."};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(std::count(rig.files.log.begin(), rig.files.log.end(), "open-w auto.backup.pending"), 1)
        << "the backup's temporary is opened again by name";
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(2));
    EXPECT_EQ(rig.read(AUTO_BACKUP_STATE), rig.container(1));
    // Recovery takes the newest file first. The backup is written after the new content, so with
    // the time of its own writing it would look newer than the save it stands behind, and a load
    // would bring back the old state.
    EXPECT_TRUE(same_time(rig.mtime(AUTO_BACKUP_STATE), timespec{1000000, 5}));
    // The temporaries of the save and of the backup are gone, having been renamed. The scratch
    // file of the last check stays.
    EXPECT_EQ(rig.listing(), (std::vector<std::string>{AUTO_BACKUP_STATE, AUTO_STATE, LAST_ROM_FILE, VALIDATE_PENDING}));
}

// Each row prepares a directory, makes one write and states what must then be in the save file, in
// the backup and in quarantine.
TEST_F(Store, OutcomesOfOneWrite) {
    struct Case {
        const char* label;
        std::function<void(ShellRig&)> before; // prepares auto.state / backup
        // 0xFFFFFFFF is no frame: it selects a container whose payload the runtime refuses.
        std::uint32_t frame;                   // what is written
        const char* error;
        std::optional<std::vector<std::uint8_t>> auto_after;
        std::optional<std::vector<std::uint8_t>> backup_after; // nullopt: absent
        int rejected;
    };
    // The expected bytes come from the fixture's rig, while the rows run in rigs of their own.
    // Comparing them works because a container depends on the image and the frame and not on the
    // rig.
    auto c = [this](std::uint32_t f) { return rig.container(f); };
    std::vector<Case> cases = {
        {"first save leaves an earlier backup alone",
         [&](ShellRig& r) { r.write(AUTO_BACKUP_STATE, c(7)); }, 1, nullptr, c(1), c(7), 0},
        {"first save makes no backup", [](ShellRig&) {}, 1, nullptr, c(1), std::nullopt, 0},
        {"identical content writes nothing",
         [&](ShellRig& r) { r.write(AUTO_STATE, c(1)); r.write(AUTO_BACKUP_STATE, c(0)); }, 1, nullptr, c(1), c(0), 0},
        {"different content moves the old one to the backup",
         [&](ShellRig& r) { r.write(AUTO_STATE, c(1)); r.write(AUTO_BACKUP_STATE, c(0)); }, 2, nullptr, c(2), c(1), 0},
        {"damaged file is moved aside, not backed up",
         [&](ShellRig& r) { auto b = c(1); b.back() ^= 1; r.write(AUTO_STATE, b); r.write(AUTO_BACKUP_STATE, c(0)); },
         2, nullptr, c(2), c(0), 1},
        {"raw savestate in the file counts as valid old content",
         [&](ShellRig& r) { r.write(AUTO_STATE, FakeRuntime::savestate(r.image_digest, 1)); }, 2, nullptr, c(2),
         FakeRuntime::savestate(rig.image_digest, 1), 0},
        {"oversized file is moved aside",
         [&](ShellRig& r) { r.write(AUTO_STATE, std::vector<std::uint8_t>(READ_LIMIT + 1, 7)); }, 2, nullptr, c(2),
         std::nullopt, 1},
        {"refused new content changes nothing",
         [&](ShellRig& r) { r.write(AUTO_STATE, c(1)); r.write(AUTO_BACKUP_STATE, c(0)); }, 0xFFFFFFFF,
         REFUSING_INVALID_STATE, c(1), c(0), 0},
    };
    for (auto& k : cases) {
        ShellRig r2;
        r2.load_game();
        k.before(r2);
        // Taken before the write, because afterwards the file holds the new content. The rows that
        // expect a quarantine all put a file there first, so the value is present when it is used
        // below.
        auto old_auto = r2.exists(AUTO_STATE) ? std::optional(r2.read(AUTO_STATE)) : std::nullopt;
        std::vector<std::uint8_t> bytes = r2.container(k.frame);
        // The container around it is well formed, so the refusal has to come from the runtime's
        // check of the payload.
        if (k.frame == 0xFFFFFFFF) bytes = build_container(std::vector<std::uint8_t>{'G', 'B', 'S', 'V', 0});
        auto st = write_state_file(r2.services, r2.dir / AUTO_STATE, bytes);
        if (k.error) {
            ASSERT_FALSE(st.ok()) << k.label;
            EXPECT_EQ(st.error(), k.error) << k.label;
        } else {
            ASSERT_TRUE(st.ok()) << k.label << ": " << st.error();
        }
        // In the row with refused content this is still the old container: the new bytes are
        // checked before the save file is touched.
        EXPECT_EQ(r2.read(AUTO_STATE), *k.auto_after) << k.label;
        if (k.backup_after) EXPECT_EQ(r2.read(AUTO_BACKUP_STATE), *k.backup_after) << k.label;
        else EXPECT_FALSE(r2.exists(AUTO_BACKUP_STATE)) << k.label;
        auto rejected = rejected_files(r2);
        // Has to stop the test on a mismatch, since the lines below use the first element.
        ASSERT_EQ(static_cast<int>(rejected.size()), k.rejected) << k.label;
        if (k.rejected == 1) {
            EXPECT_EQ(rejected[0].rfind("auto.rejected-", 0), 0u) << k.label;
            EXPECT_EQ(r2.read(rejected[0]), *old_auto) << k.label << ": quarantined byte for byte";
        }
        // Holds for the failed write as well as for the successful ones.
        EXPECT_FALSE(r2.exists("auto.pending")) << k.label;
        EXPECT_FALSE(r2.exists("auto.backup.pending")) << k.label;
    }
}

TEST_F(Store, ADirectoryInPlaceOfTheSaveFileIsMovedAside) {
    // The inner directory makes it non-empty, so it could be neither replaced by a rename nor
    // removed by a plain rmdir. It has to be moved aside whole. A load treats such a directory
    // differently and leaves it where it is.
    fs::create_directories(rig.dir / AUTO_STATE / "inner");
    ASSERT_TRUE(save(3).ok());
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(3));
    auto rejected = rejected_files(rig);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_TRUE(fs::is_directory(rig.dir / rejected[0] / "inner"));
}

TEST_F(Store, SavingTwiceKeepsTheBackupOfTheFirstReplacement) {
    ASSERT_TRUE(save(1).ok());
    ASSERT_TRUE(save(2).ok());
    // The third save finds identical content and writes nothing. Were it treated as a replacement,
    // frame 2 would be copied to the backup and frame 1 would be lost.
    ASSERT_TRUE(save(2).ok());
    EXPECT_EQ(rig.read(AUTO_BACKUP_STATE), rig.container(1));
}

TEST_F(Store, ACheckThatCannotBeMadeLeavesTheOldFileAlone) {
    // The old file is fine, but validate.pending cannot be written while
    // checking it: the write fails with that error and nothing is moved.
    rig.write(AUTO_STATE, rig.container(1));
    // Changing calls: new check (remove, open, write, sync), mkdir, old
    // check (remove, open).
    rig.files.arm(FaultMode::FailOnce, 6, ENOSPC);
    auto st = save(2);
    ASSERT_FALSE(rig.files.log.empty());
    // The fault is the last entry, so nothing was renamed or removed after it.
    EXPECT_EQ(rig.files.log.back(), "FAULT open-w validate.pending");
    // The old file had been read by then, so the fault struck its check and not the earlier one of
    // the new bytes.
    EXPECT_EQ(std::count(rig.files.log.begin(), rig.files.log.end(), "close auto.state"), 1);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), os_error_text(ENOSPC));
    EXPECT_EQ(rig.read(AUTO_STATE), rig.container(1));
    EXPECT_TRUE(rejected_files(rig).empty());
}

// Prepares the directory for a replacement: backup = frame 0 at T0,
// auto.state = frame 1 at T1.
void prepare_replacement(ShellRig& r) {
    r.write(AUTO_BACKUP_STATE, r.container(0));
    r.write(AUTO_STATE, r.container(1));
    // The times are set after both files are written, because a write would stamp them anew.
    r.set_mtime(AUTO_BACKUP_STATE, 1000, 0);
    r.set_mtime(AUTO_STATE, 2000, 0);
}

// Runs one undisturbed replacement to learn how many places there are to fail. Valid fault numbers
// go from 0 to one less than the result. They fit the tests below because those arm the fault at
// the same point, after the same preparation.
int changing_calls_of_a_replacement() {
    ShellRig r;
    r.load_game();
    prepare_replacement(r);
    r.files.arm(FaultMode::FailOnce, 1 << 30);
    EXPECT_TRUE(write_state_file(r.services, r.dir / AUTO_STATE, r.container(2)).ok());
    return r.files.changing_calls();
}

// What every interrupted replacement must leave: whole old or whole new
// content, the backup holding the previous content with its time, nothing
// quarantined.
void expect_consistent(ShellRig& r, const std::string& label) {
    auto now = r.read(AUTO_STATE);
    bool is_new = now == r.container(2);
    EXPECT_TRUE(is_new || now == r.container(1)) << label;
    auto backup = r.read(AUTO_BACKUP_STATE);
    // Three states are allowed, written as save/backup: 1/0 before the backup is renamed, 1/1
    // between the two renames, and 2/1 after the last one. The backup's time tells whose content
    // it holds: 2000 belongs to frame 1 and 1000 to frame 0.
    if (backup == r.container(1)) {
        EXPECT_TRUE(same_time(r.mtime(AUTO_BACKUP_STATE), timespec{2000, 0})) << label;
    } else {
        EXPECT_EQ(backup, r.container(0)) << label;
        EXPECT_TRUE(same_time(r.mtime(AUTO_BACKUP_STATE), timespec{1000, 0})) << label;
        // 2/0 would mean that frame 1 had been overwritten while no copy of it existed.
        EXPECT_FALSE(is_new) << label << ": new content installed before the backup";
    }
    EXPECT_TRUE(rejected_files(r).empty()) << label;
}

TEST(StoreCrash, AtEveryStepThenRestartRestoresTheNewestSave) {
    if (!image_is_accepted()) GTEST_SKIP();
    const int steps = changing_calls_of_a_replacement();
    // Guards against a count so low that the loop would pass without testing much.
    ASSERT_GT(steps, 15);
    // The last pass, with k equal to steps, has no call left to strike. The write succeeds there,
    // and the same checks cover the undisturbed case.
    for (int k = 0; k <= steps; ++k) {
        const std::string label = "crash at changing call " + std::to_string(k);
        ShellRig r;
        r.load_game();
        prepare_replacement(r);
        r.files.arm(FaultMode::Crash, k);
        auto st = write_state_file(r.services, r.dir / AUTO_STATE, r.container(2));
        EXPECT_EQ(st.ok(), k == steps) << label;
        // Whatever was not flushed is dropped, as after a power cut. This is what makes a missing
        // or late sync visible. Without it, all written data would survive.
        r.files.lose_unsynced_data();
        r.files.disarm();
        expect_consistent(r, label);
        bool newest_is_new = r.read(AUTO_STATE) == r.container(2);

        // Restart: a new lock and a new runtime over the same directory.
        core_lock core;
        FakeRuntime runtime;
        // The restarted program works on the same directory with the real file operations, so none
        // of the faults or counts of the first run carry over.
        services after{r.app, core, runtime, posix_file_ops()};
        auto loaded = load_rom_bytes(after, accepted_image());
        ASSERT_TRUE(loaded.ok()) << label << ": " << loaded.error();
        // An empty reply means that auto.state was restored and not the backup. Between the two
        // renames both hold frame 1 with time 2000, and the fixed order for equal times then puts
        // auto.state first.
        EXPECT_EQ(*loaded, "") << label;
        ASSERT_TRUE(runtime.machine.has_value());
        EXPECT_EQ(runtime.machine->frame, newest_is_new ? 2u : 1u) << label;
        EXPECT_TRUE(rejected_files(r).empty()) << label;

        // The next save goes through whatever temporaries the crash left
        // (empty, cut short or whole) and keeps the newest as its backup.
        const auto newest = r.read(AUTO_STATE);
        auto next = write_state_file(after, r.dir / AUTO_STATE, r.container(3));
        ASSERT_TRUE(next.ok()) << label << ": " << next.error();
        EXPECT_EQ(r.read(AUTO_STATE), r.container(3)) << label;
        // The state that the restart brought back must be the one kept as the backup, whether the
        // crash had left frame 1 or frame 2.
        EXPECT_EQ(r.read(AUTO_BACKUP_STATE), newest) << label;
        EXPECT_FALSE(r.exists("auto.pending")) << label;
        EXPECT_FALSE(r.exists("auto.backup.pending")) << label;
        EXPECT_TRUE(rejected_files(r).empty()) << label;
    }
}

TEST(StoreFaults, AnErrorAtEveryStepReachesTheCallerAndMovesNoValidFile) {
    if (!image_is_accepted()) GTEST_SKIP();
    const int steps = changing_calls_of_a_replacement();
    // Two different codes show that the caller gets the system's own error and not one fixed text.
    for (int err : {ENOSPC, EIO}) {
        // Stops before steps, unlike the crash test: with that number no call would fail, and the
        // write would succeed.
        for (int k = 0; k < steps; ++k) {
            const std::string label = "errno " + std::to_string(err) + " at changing call " + std::to_string(k);
            ShellRig r;
            r.load_game();
            prepare_replacement(r);
            r.files.arm(FaultMode::FailOnce, k, err);
            auto st = write_state_file(r.services, r.dir / AUTO_STATE, r.container(2));
            ASSERT_TRUE(r.files.fault_hit()) << label;
            ASSERT_FALSE(st.ok()) << label;
            EXPECT_EQ(st.error(), os_error_text(err)) << label;
            // The same rules hold as after a crash, although here the code keeps running after the
            // error and may still clean up.
            expect_consistent(r, label);
            // Only the very last step (the directory flush after the final
            // rename) fails with the new content already in place.
            EXPECT_EQ(r.read(AUTO_STATE) == r.container(2), k == steps - 1) << label;
        }
    }
}

// A write that the file system cuts short (here by a file size limit, as a
// full disk would) fails with the system's text and takes its partial file
// away with it: nothing is left to hold the space that ran short.
TEST(StoreFaults, AWriteCutShortLeavesNoPartialFile) {
    if (!image_is_accepted()) GTEST_SKIP();
    const ShellRig sizes;
    const std::size_t raw = FakeRuntime::savestate(sizes.image_digest, 1).size();
    const std::size_t whole = sizes.container(1).size();
    // The limits below lie between the two sizes, which needs the container to be longer than the
    // savestate inside it.
    ASSERT_LT(raw, whole);
    struct Case {
        const char* label;
        // Runs without the limit, so the files it prepares are whole.
        std::function<void(ShellRig&)> before;
        // Decides which file is cut short. (raw + whole) / 2 lets a bare savestate through and
        // stops a container: sizes of 100 and 300 would give 200. raw / 2 stops the savestate
        // written for the check. 64 KiB stops the image, while the autosave made before it has to
        // fit.
        rlim_t limit;
        std::function<std::string(ShellRig&)> act; // the error text, "" on success
        const char* partial;                       // the file the limit cut short
    };
    auto write_error = [](status st) { return st.ok() ? std::string() : st.error(); };
    const Case cases[] = {
        {"the new content", [](ShellRig&) {}, (raw + whole) / 2,
         [&](ShellRig& r) { return write_error(write_state_file(r.services, r.dir / AUTO_STATE, r.container(2))); },
         "auto.pending"},
        {"the old content on its way to the backup",
         [](ShellRig& r) { r.write(QUICK_STATE, r.container(1)); }, (raw + whole) / 2,
         [&](ShellRig& r) {
             // A raw savestate as new content: shorter than the old container.
             return write_error(write_state_file(r.services, r.dir / QUICK_STATE,
                                                 FakeRuntime::savestate(r.image_digest, 2)));
         },
         "quick.backup.pending"},
        {"the savestate handed to the runtime for its check", [](ShellRig&) {}, raw / 2,
         [&](ShellRig& r) { return write_error(write_state_file(r.services, r.dir / AUTO_STATE, r.container(2))); },
         VALIDATE_PENDING},
        {"a manual save", [](ShellRig&) {}, (raw + whole) / 2,
         [](ShellRig& r) {
             auto reply = r.call("save_game", {{"automatic", false}});
             return reply.kind == reply_kind::error ? reply.error : std::string();
         },
         "quick.pending"},
        {"the stored image", [](ShellRig&) {}, 64 * 1024,
         [](ShellRig& r) {
             auto reply = r.call_raw("load_rom", accepted_image());
             return reply.kind == reply_kind::error ? reply.error : std::string();
         },
         LAST_ROM_PENDING},
    };
    for (const auto& c : cases) {
        ShellRig r;
        r.load_game();
        c.before(r);
        // Taken after the preparation and before the limit, so it lists what the failed write must
        // leave in place.
        const auto before = r.listing();
        std::string error;
        {
            // Lives in a block of its own, so the limit covers the action and not the checks or
            // the next row's preparation.
            FileSizeLimit limit(c.limit);
            if (!limit.ok()) {
                GTEST_SKIP() << "cannot lower the file size limit";
            }
            error = c.act(r);
        }
        // The system first writes up to the limit and reports a short count, and the next write
        // then fails with EFBIG. The text is therefore reached only if the writer goes on after a
        // short count.
        EXPECT_EQ(error, os_error_text(EFBIG)) << c.label;
        EXPECT_FALSE(r.exists(c.partial)) << c.label << ": " << c.partial << " was left behind";
        // No temporary of the failed write stays (the scratch file of a check
        // that went through may: it is whole), and nothing that was there is
        // gone.
        const auto after = r.listing();
        for (const auto& name : after) {
            // ".pending" has 8 characters. The length is tested first because size() - 8 would
            // wrap around for shorter names.
            const bool temporary = name.size() > 8 && name.compare(name.size() - 8, 8, ".pending") == 0;
            EXPECT_TRUE(!temporary || name == VALIDATE_PENDING) << c.label << ": " << name << " was left behind";
        }
        // A failed write may not take away the image or an earlier save, in particular quick.state
        // in the row where its backup was cut short.
        for (const auto& name : before)
            EXPECT_NE(std::find(after.begin(), after.end(), name), after.end()) << c.label << ": " << name << " is gone";
    }
}

TEST(StoreCrash, AFirstSaveIsAbsentOrWhole) {
    if (!image_is_accepted()) GTEST_SKIP();
    // Needs no count of the steps: k grows until the crash point lies beyond the last changing
    // call and the save succeeds.
    for (int k = 0;; ++k) {
        ShellRig r;
        r.load_game();
        r.files.arm(FaultMode::Crash, k);
        auto st = write_state_file(r.services, r.dir / AUTO_STATE, r.container(2));
        r.files.lose_unsynced_data();
        r.files.disarm();
        // The save file may be missing after a crash, but a file under that name must hold the
        // whole content. This is so because the name is given by a rename after the data has been
        // flushed.
        if (r.exists(AUTO_STATE)) { EXPECT_EQ(r.read(AUTO_STATE), r.container(2)) << k; }
        // There was no old content, so no step may create a backup.
        EXPECT_FALSE(r.exists(AUTO_BACKUP_STATE)) << k;
        if (st.ok()) break;
        // Ends the loop if the save should never succeed.
        ASSERT_LT(k, 100);
    }
}

TEST(StoreFaults, AFailedQuarantineStopsTheSaveWithTheDamagedFileInPlace) {
    if (!image_is_accepted()) GTEST_SKIP();
    ShellRig r;
    r.load_game();
    auto damaged = r.container(1);
    damaged[200] ^= 1;
    r.write(AUTO_STATE, damaged);
    // Find the quarantine's rename among the changing calls, then fail it.
    ShellRig probe;
    probe.load_game();
    // The probe needs the same damaged file, or its write would take another path and have no
    // quarantine to find.
    probe.write(AUTO_STATE, damaged);
    probe.files.log.clear();
    probe.files.arm(FaultMode::FailOnce, 1 << 30);
    ASSERT_TRUE(write_state_file(probe.services, probe.dir / AUTO_STATE, probe.container(2)).ok());
    int index = -1, seen = 0;
    for (const auto& e : probe.files.log) {
        if (e.rfind("open-r", 0) == 0 || e.rfind("close", 0) == 0) continue;
        // Matches the beginning alone, because the target name contains the time and differs from
        // run to run.
        if (e.rfind("rename_noreplace auto.state", 0) == 0) {
            index = seen;
            break;
        }
        ++seen;
    }
    ASSERT_GE(index, 0);
    r.files.arm(FaultMode::FailOnce, index, EXDEV);
    auto st = write_state_file(r.services, r.dir / AUTO_STATE, r.container(2));
    ASSERT_TRUE(r.files.fault_hit());
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), os_error_text(EXDEV));
    // Had the save gone on after the failed move, its last rename would have replaced the damaged
    // file and left no copy of it.
    EXPECT_EQ(r.read(AUTO_STATE), damaged);
    EXPECT_FALSE(r.exists("auto.pending"));
    EXPECT_TRUE(rejected_files(r).empty());
}

TEST(Quarantine, NamesFollowTheClockAndNeverReplaceAFile) {
    ShellRig r;
    fs::create_directories(r.dir);
    r.write(AUTO_STATE, {1, 2, 3});
    r.write(AUTO_BACKUP_STATE, {4, 5});
    r.files.fixed_now = timespec{1700000000, 5};
    auto q1 = quarantine(r.files, r.dir / AUTO_STATE);
    ASSERT_TRUE(q1.ok()) << q1.error();
    // The nanoseconds fill nine digits, so 1700000000 seconds and 5 nanoseconds give 1700000000
    // followed by 000000005.
    EXPECT_EQ(q1->filename(), "auto.rejected-1700000000000000005");
    EXPECT_EQ(r.read("auto.rejected-1700000000000000005"), (std::vector<std::uint8_t>{1, 2, 3}));

    // A time past 2^64 nanoseconds still prints whole.
    r.files.fixed_now = timespec{20000000000, 0};
    auto q2 = quarantine(r.files, r.dir / AUTO_BACKUP_STATE);
    ASSERT_TRUE(q2.ok());
    // 20000000000 seconds are 2 * 10^19 nanoseconds, more than the 1.8 * 10^19 that an unsigned
    // 64-bit number holds. It would wrap around to a much smaller value.
    EXPECT_EQ(q2->filename(), "auto.backup.rejected-20000000000000000000");

    // The same moment again: the earlier quarantined file is not replaced.
    r.write(AUTO_STATE, {9});
    r.files.fixed_now = timespec{1700000000, 5};
    auto q3 = quarantine(r.files, r.dir / AUTO_STATE);
    ASSERT_FALSE(q3.ok());
    // A plain rename would silently replace the earlier file. The move refuses an existing target
    // instead, and both files keep their content.
    EXPECT_EQ(q3.error(), os_error_text(EEXIST));
    EXPECT_EQ(r.read("auto.rejected-1700000000000000005"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(r.read(AUTO_STATE), (std::vector<std::uint8_t>{9}));

    // A clock before 1970.
    r.files.fixed_now = timespec{-1, 0};
    auto q4 = quarantine(r.files, r.dir / AUTO_STATE);
    ASSERT_FALSE(q4.ok());
    EXPECT_EQ(q4.error(), CLOCK_BEFORE_EPOCH);
    EXPECT_TRUE(r.exists(AUTO_STATE));

    // Two real moments give two names.
    r.files.fixed_now.reset();
    r.write("quick.state", {1});
    auto a = quarantine(r.files, r.dir / "quick.state");
    r.write("quick.state", {2});
    auto b = quarantine(r.files, r.dir / "quick.state");
    // Had both calls come up with the same name, the second would already have failed here with
    // EEXIST.
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(*a, *b);
}

TEST(FileHelpers, ReadLimitedAndPathsWithoutADirectory) {
    ShellRig r;
    fs::create_directories(r.dir);
    r.write("a", std::vector<std::uint8_t>(READ_LIMIT, 1));
    // One byte over the limit. A file of exactly READ_LIMIT bytes is still read, so the limit
    // itself is allowed.
    r.write("b", std::vector<std::uint8_t>(READ_LIMIT + 1, 1));
    auto a = read_limited(r.files, r.dir / "a");
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a->size(), READ_LIMIT);
    auto b = read_limited(r.files, r.dir / "b");
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error(), SAVE_FILE_TOO_LARGE);
    auto missing = read_limited(r.files, r.dir / "missing");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), os_error_text(ENOENT));

    // A bare file name has no directory part, so there is no stated place for the temporaries and
    // the backup. It is refused with an error of its own and not taken as relative to the current
    // directory.
    auto st = write_state_file(r.services, "auto.state", r.container(1));
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), SAVE_DIRECTORY_MISSING);
    // Restoring follows the same rule as writing.
    auto rs = restore_from(r.services, "auto.state");
    ASSERT_FALSE(rs.ok());
    EXPECT_EQ(rs.error(), SAVE_DIRECTORY_MISSING);
}

} // namespace
} // namespace dorvex::testing
