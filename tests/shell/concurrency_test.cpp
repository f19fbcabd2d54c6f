// Commands from many threads at once: the runtime is never entered by two
// threads together, and every answer is a frame or one of the known texts.
// Meant to run under ThreadSanitizer as well (DORVEX_TSAN).
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <thread>

#include "lib/command_bodies.h"
#include "lib/commands.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

using nlohmann::json;
using Kind = reply_kind;

// Drives the shell's commands from several threads against one shared rig and counts the replies
// that break the rules in atomics. The first test mixes random commands from eight workers with
// autosaves on the test's own thread; the second poisons the lock before its threads start, so one
// fixed error is expected everywhere. Replies are judged inside the loops, and the totals are
// asserted after the joins, when no worker can still change them. The workers hold the rig by
// reference, so the joins must also come before it goes out of scope.
TEST(Concurrency, ManyThreadsOneRuntime) {
    if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
    ShellRig rig;
    rig.load_game();
    const auto image = accepted_image();
    const auto export_bytes = rig.container(5);

    // The empty string is what restore_game answers when the manual save itself was restored, so
    // it counts as a known text.
    const std::set<std::string> texts = {
        CHOOSE_A_ROM_FIRST, OPEN_A_ROM_FIRST, NO_MANUAL_SAVE, RECOVERED_MANUAL_SAVE, RECOVERED_NOTICE,
        FRESH_START_NOTICE, ""};
    std::atomic<int> bad{0};
    std::atomic<int> frames{0};
    std::mutex report_mutex;
    std::vector<std::string> reports;

    auto worker = [&](unsigned seed) {
        // A fixed seed for each thread repeats its random numbers from run to run, but not the
        // interleaving. Which number picks which command also depends on the replies, because a
        // frame or an export skips the draw at the end of the loop.
        std::mt19937 gen(seed);
        for (int i = 0; i < 40; ++i) {
            command_reply r;
            std::string what;
            switch (gen() % 12) {
            case 0: case 1: case 2: case 3:
                what = "tick";
                r = rig.call("tick", {{"buttons", static_cast<int>(gen() % 256)}});
                if (r.kind == reply_kind::bytes) {
                    if (r.bytes.size() != 92168 + 4 * 738) ++bad;
                    ++frames;
                    continue;
                }
                break;
            case 4: what = "save_game"; r = rig.call("save_game", {{"automatic", static_cast<bool>(gen() % 2)}}); break;
            case 5: what = "restore_game"; r = rig.call("restore_game"); break;
            case 6:
                what = "export_save";
                r = rig.call("export_save");
                if (r.kind == reply_kind::bytes) {
                    if (!parse_export(r.bytes).ok()) ++bad;
                    continue;
                }
                break;
            case 7: what = "import_save"; r = rig.call_raw("import_save", export_bytes); break;
            case 8: what = "load_rom"; r = rig.call_raw("load_rom", image); break;
            case 9: what = "unload_rom"; r = rig.call("unload_rom"); break;
            // Scenes 0 to 30 and lives 0 to 9 are the accepted ranges; one more would be refused
            // with a text outside the set and be counted as bad.
            case 10: what = "start_level"; r = rig.call("start_level", {{"scene", static_cast<int>(gen() % 31)}}); break;
            default:
                what = "set_starting_lives";
                r = rig.call("set_starting_lives", {{"lives", static_cast<int>(gen() % 10)}, {"applyCurrent", true}});
                break;
            }
            bool fine = (r.kind == reply_kind::json && (r.value.is_null() || (r.value.is_string() && texts.count(r.value.get<std::string>())))) ||
                        (r.kind == reply_kind::error && texts.count(r.error));
            if (!fine) {
                ++bad;
                std::lock_guard<std::mutex> g(report_mutex);
                reports.push_back(what + ": " + (r.kind == reply_kind::error ? r.error : r.value.dump()));
            }
            // The answer is a boolean, which the check above would reject, so the reply is
            // dropped.
            if (gen() % 8 == 0) (void)rig.call("recent_available");
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 8; ++t) threads.emplace_back(worker, 1234 + t);
    // The close handler's autosave joins in from "the main thread".
    for (int i = 0; i < 10; ++i) {
        // Autosave succeeds when no game is loaded, so a worker's unload cannot explain a failure
        // here.
        auto st = autosave(rig.services);
        if (!st.ok()) {
            ++bad;
            reports.push_back("autosave: " + st.error());
        }
    }
    for (auto& t : threads) t.join();

    EXPECT_EQ(rig.runtime.max_concurrent(), 1) << "the runtime was entered by two threads at once";
    EXPECT_EQ(bad.load(), 0) << (reports.empty() ? std::string() : reports.front());
    // Without this the test could pass on text replies alone, with no tick answering a frame.
    EXPECT_GT(frames.load(), 0);
    EXPECT_FALSE(rig.core.poisoned());
}

TEST(Concurrency, APoisonedLockAnswersEveryThread) {
    if (!image_is_accepted()) GTEST_SKIP();
    ShellRig rig;
    rig.load_game();
    rig.poison();
    std::atomic<int> other{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                auto r = rig.call("tick", {{"buttons", 1}});
                if (r.kind != reply_kind::error || r.error != GAME_STATE_UNAVAILABLE) ++other;
                auto s = autosave(rig.services);
                if (s.ok() || s.error() != GAME_STATE_UNAVAILABLE) ++other;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(other.load(), 0);
}

} // namespace
} // namespace dorvex::testing
