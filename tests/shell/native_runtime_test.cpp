// The commands over the real runtime with the test cartridge: frames,
// saves that the runtime writes and reads back, and recovery at load.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "host_api.h"
#include "lib/command_bodies.h"
#include "lib/rom_check.h"
#include "lib/commands.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Kind = reply_kind;

// Each test works on its own temporary data directory and on the real runtime, and goes through
// the command dispatcher, so that arguments and replies take the form the shell uses.
class Native : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves services empty, yet gtest still runs TearDown, which is why that
        // checks services before it unloads.
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
        base = make_temp_dir();
        app.emplace(base);
        services.emplace(dorvex::services{*app, core, native_runtime(), posix_file_ops()});
        dir = base / APPLICATION_IDENTIFIER / EXPECTED_ROM_DIGEST;
    }
    void TearDown() override {
        // Unloading writes an autosave, so it has to come before the directory is removed.
        if (services) (void)command_dispatcher(*services, "unload_rom", command_request::from_json(nullptr));
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    command_reply call(const std::string& name, json args = nullptr) {
        return command_dispatcher(*services, name, command_request::from_json(std::move(args)));
    }
    // A tick reply starts with two 32-bit values: the count that sizes its variable part, then the
    // frame counter at offset 4. The caller must pass a bytes reply of at least 8 bytes, as
    // neither kind nor size is checked here.
    std::uint32_t frame_counter(const command_reply& r) {
        std::uint32_t f;
        std::memcpy(&f, r.bytes.data() + 4, 4);
        return f;
    }
    fs::path base, dir;
    std::optional<xdg_app_paths> app;
    core_lock core;
    std::optional<dorvex::services> services;
};

TEST_F(Native, FramesSavesAndRestores) {
    auto loaded = command_dispatcher(*services, "load_rom", command_request::from_bytes(accepted_image()));
    ASSERT_EQ(loaded.kind, reply_kind::json) << loaded.error;
    EXPECT_EQ(loaded.value, json(""));

    command_reply t;
    for (int i = 0; i < 20; ++i) t = call("tick", {{"buttons", 0}});
    ASSERT_EQ(t.kind, reply_kind::bytes) << t.error;
    std::uint32_t n;
    std::memcpy(&n, t.bytes.data(), 4);
    // The variable part takes 4 bytes per counted unit: with n = 738 the reply is 92168 + 2952 =
    // 95120 bytes.
    EXPECT_EQ(t.bytes.size(), 92168u + 4 * n);
    EXPECT_NEAR(n, 738, 2);

    ASSERT_EQ(call("save_game", {{"automatic", false}}).kind, reply_kind::json);
    auto saved = call("export_save");
    ASSERT_EQ(saved.kind, reply_kind::bytes) << saved.error;
    ASSERT_TRUE(parse_export(saved.bytes).ok());
    // This is the counter one tick after the save, so a restore followed by one tick must show the
    // same number again.
    const std::uint32_t at_save = frame_counter(call("tick", {{"buttons", 0}}));

    for (int i = 0; i < 30; ++i) t = call("tick", {{"buttons", DV_BUTTON_RIGHT}});
    // Proves that the game moved on, so the equality below can only come from the restore.
    EXPECT_GT(frame_counter(t), at_save + 20);

    auto restored = call("restore_game");
    ASSERT_EQ(restored.kind, reply_kind::json) << restored.error;
    EXPECT_EQ(restored.value, json(""));
    EXPECT_EQ(frame_counter(call("tick", {{"buttons", 0}})), at_save);

    // The export imports back as the manual save.
    auto imported = command_dispatcher(*services, "import_save", command_request::from_bytes(saved.bytes));
    ASSERT_EQ(imported.kind, reply_kind::json) << imported.error;
    // The import loads the state by itself: without that, this tick would carry on from the
    // previous one and go past at_save.
    EXPECT_EQ(frame_counter(call("tick", {{"buttons", 0}})), at_save);
}

TEST_F(Native, ReloadRestoresTheNewestAndQuarantinesADamagedOne) {
    ASSERT_EQ(command_dispatcher(*services, "load_rom", command_request::from_bytes(accepted_image())).kind, reply_kind::json);
    for (int i = 0; i < 15; ++i) (void)call("tick", {{"buttons", 0}});
    ASSERT_EQ(call("unload_rom").kind, reply_kind::json);
    ASSERT_TRUE(fs::exists(dir / AUTO_STATE));
    ASSERT_EQ(call("recent_available").value, json(true));

    auto recent = call("load_recent");
    ASSERT_EQ(recent.kind, reply_kind::json) << recent.error;
    EXPECT_EQ(recent.value, json(""));
    const std::uint32_t resumed = frame_counter(call("tick", {{"buttons", 0}}));
    EXPECT_GT(resumed, 1u) << "the autosave was restored, not power-on";

    // Damage auto.state: the next load quarantines it and falls back to the
    // backup that the second unload made of the first autosave.
    ASSERT_EQ(call("unload_rom").kind, reply_kind::json);
    {
        // Opening for both reading and writing keeps the rest of the file. The enclosing block
        // closes the stream, so the change is on disk before the next load.
        std::fstream f(dir / AUTO_STATE, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(400);
        char c;
        f.read(&c, 1);
        // The read moved the position to 401; seeking back overwrites the same byte, and a file
        // stream needs a seek between a read and a write.
        f.seekp(400);
        // Flipping one bit changes the byte whatever it held: 0x41 becomes 0x01, 0x00 becomes
        // 0x40.
        c ^= 0x40;
        f.write(&c, 1);
    }
    auto again = call("load_recent");
    ASSERT_EQ(again.kind, reply_kind::json) << again.error;
    EXPECT_EQ(again.value, json(RECOVERED_NOTICE));
    EXPECT_TRUE(fs::exists(dir / AUTO_BACKUP_STATE));
    int rejected = 0;
    for (const auto& e : fs::directory_iterator(dir))
        rejected += e.path().filename().string().find("auto.rejected-") == 0;
    // The damaged file is kept under a new name, once, rather than deleted.
    EXPECT_EQ(rejected, 1);
}

TEST_F(Native, ThreadsShareTheRuntimeThroughTheLock) {
    ASSERT_EQ(command_dispatcher(*services, "load_rom", command_request::from_bytes(accepted_image())).kind, reply_kind::json);
    std::atomic<int> bad{0}, frames{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                command_reply r;
                // Over 25 steps each thread makes 15 ticks, 5 saves and 5 restores, at staggered
                // points.
                switch ((t + i) % 5) {
                case 0: case 1: case 2:
                    r = call("tick", {{"buttons", (t * 37 + i) & 0xFF}});
                    if (r.kind == reply_kind::bytes) {
                        std::uint32_t n;
                        std::memcpy(&n, r.bytes.data(), 4);
                        // A reply mixed from two frames would show up as a count that does not
                        // match the size.
                        if (n > 4096 || r.bytes.size() != 92168u + 4 * n) ++bad;
                        ++frames;
                    } else {
                        ++bad;
                    }
                    break;
                case 3:
                    r = call("save_game", {{"automatic", (i & 1) != 0}});
                    if (r.kind != reply_kind::json) ++bad;
                    break;
                default:
                    r = call("restore_game");
                    // Thread 4 begins with a restore, possibly before thread 3 has made the first
                    // manual save, so that one error is accepted.
                    if (!(r.kind == reply_kind::json || r.error == NO_MANUAL_SAVE)) ++bad;
                    break;
                }
            }
        });
    }
    // These autosaves run before the joins, so that they compete with the workers for the runtime.
    for (int i = 0; i < 5; ++i)
        if (!autosave(*services).ok()) ++bad;
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_GT(frames.load(), 0);
}

} // namespace
} // namespace dorvex::testing
