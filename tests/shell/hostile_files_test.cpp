// What a hostile or unlucky user can leave in the data directory: a symbolic
// link at a temporary's name, a FIFO or a socket at a save's name, a
// directory at any fixed name. No save ever writes through a link it did not
// make, nothing ever waits on a FIFO, every failure is reported and leaves
// things as they were, and no acknowledged save is lost.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>

#include "lib/command_bodies.h"
#include "lib/commands.h"
#include "lib/rom_check.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "saves/store.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Kind = reply_kind;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened reads as an empty vector, just as an empty file does. The expected
// bytes in these tests are not empty, so a file that has gone missing fails the comparison too.
Bytes read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Opening the stream follows a link and truncates what it finds, so the tests use this on names
// they have just made or know to be free. A failed write is not reported here; it shows up when
// the bytes are compared later.
void write_bytes(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// What stands at a name, without following a link.
enum class Entry { Missing, Regular, Directory, Link, Fifo, Socket, Other };
// Uses lstat, since stat would describe the target of a link and could never answer Link. Whatever
// makes lstat fail counts as Missing.
Entry kind_at(const fs::path& p) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return Entry::Missing;
    if (S_ISREG(st.st_mode)) return Entry::Regular;
    if (S_ISDIR(st.st_mode)) return Entry::Directory;
    if (S_ISLNK(st.st_mode)) return Entry::Link;
    if (S_ISFIFO(st.st_mode)) return Entry::Fifo;
    if (S_ISSOCK(st.st_mode)) return Entry::Socket;
    return Entry::Other;
}

std::vector<std::string> names_starting(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        // Searching backwards from position 0 can match at the very start and nowhere else, which
        // makes this a plain prefix test.
        if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    return out;
}

// A socket file: bound under a short name (socket paths are short), then
// moved into place.
void make_socket(const fs::path& at) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/dvsock-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const std::string bound = std::string(templ) + "/s";
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", bound.c_str());
    // Binding is what creates the socket file. The file outlives the descriptor, so it can still
    // be moved once the descriptor is closed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    // A rename keeps the file a socket but works within one file system only, so the data
    // directory has to share one with /tmp. A failed assertion here ends this helper, not the test
    // that called it.
    ASSERT_EQ(::rename(bound.c_str(), at.c_str()), 0);
    ::rmdir(templ);
}

// A player over a temporary data directory, with the stand-in runtime or
// the real one.
struct Player {
    // The members are initialised in the order of their declaration, whatever the order written
    // here: base comes before the app and dir built from it, and app, core and fake before the
    // services that use them.
    explicit Player(bool real)
        : base(make_temp_dir()),
          app(base),
          services{app, core, real ? native_runtime() : static_cast<host_runtime&>(fake), posix_file_ops()},
          dir(base / APPLICATION_IDENTIFIER / EXPECTED_ROM_DIGEST),
          real_(real) {
        fs::create_directories(dir);
    }
    ~Player() {
        if (real_) (void)call("unload_rom");
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    // Without arguments the command receives a JSON null.
    command_reply call(const std::string& name, json args = nullptr) {
        return command_dispatcher(services, name, command_request::from_json(std::move(args)));
    }
    command_reply call_raw(const std::string& name, Bytes body) {
        return command_dispatcher(services, name, command_request::from_bytes(std::move(body)));
    }
    std::optional<std::uint32_t> frame() const {
        if (real_ || !fake.machine) return std::nullopt;
        return fake.machine->frame;
    }
    Bytes container(std::uint32_t frame) const {
        return build_container(FakeRuntime::savestate(EXPECTED_ROM_DIGEST, frame));
    }

    fs::path base;
    xdg_app_paths app;
    core_lock core;
    FakeRuntime fake;
    dorvex::services services;
    fs::path dir;
    // Filled by the export step and sent back by the import step. It stays empty until an export
    // has succeeded.
    Bytes last_export;

private:
    bool real_;
};

// The commands a session goes through, in order; between them the test
// plants or checks what it needs.
struct Step {
    // More than a text for messages: tests compare labels to stop before unload_rom, to recognise
    // saves and to tell automatic from manual ones, so renaming a step can change what is checked.
    const char* label;
    std::function<command_reply(Player&)> run;
};

// Fourteen steps, built once and shared. Both kinds of save come twice, so that the second one
// finds an earlier save to back up. The directory test addresses the first nine by index, so a
// step inserted among them shifts its table of outcomes.
const std::vector<Step>& session() {
    static const std::vector<Step> steps = {
        {"load_rom", [](Player& p) { return p.call_raw("load_rom", accepted_image()); }},
        {"tick", [](Player& p) { return p.call("tick", {{"buttons", 0}}); }},
        {"autosave", [](Player& p) { return p.call("save_game", {{"automatic", true}}); }},
        {"tick", [](Player& p) { return p.call("tick", {{"buttons", 1}}); }},
        {"autosave again", [](Player& p) { return p.call("save_game", {{"automatic", true}}); }},
        {"manual save", [](Player& p) { return p.call("save_game", {{"automatic", false}}); }},
        {"tick", [](Player& p) { return p.call("tick", {{"buttons", 2}}); }},
        {"manual save again", [](Player& p) { return p.call("save_game", {{"automatic", false}}); }},
        {"restore_game", [](Player& p) { return p.call("restore_game"); }},
        {"export_save",
         [](Player& p) {
             auto r = p.call("export_save");
             // A refused export leaves the earlier bytes alone, and the import step then sends
             // those.
             if (r.kind == reply_kind::bytes) p.last_export = r.bytes;
             return r;
         }},
        {"tick", [](Player& p) { return p.call("tick", {{"buttons", 4}}); }},
        {"import_save", [](Player& p) { return p.call_raw("import_save", p.last_export); }},
        {"load_rom again", [](Player& p) { return p.call_raw("load_rom", accepted_image()); }},
        {"unload_rom", [](Player& p) { return p.call("unload_rom"); }},
    };
    return steps;
}

std::string describe(const command_reply& r) {
    switch (r.kind) {
    case reply_kind::error: return "error \"" + r.error + "\"";
    case reply_kind::not_found: return "not found";
    case reply_kind::bytes: return std::to_string(r.bytes.size()) + " bytes";
    default: return r.value.dump();
    }
}

// The names at which links are planted, seven in all. A new temporary name has to be added here,
// or no link is ever tried at it.
const char* const kTemporaries[] = {"auto.pending",       "quick.pending",    "auto.backup.pending",
                                    "quick.backup.pending", VALIDATE_PENDING, CAPTURE_PENDING,
                                    LAST_ROM_PENDING};
const char* const kSaves[] = {AUTO_STATE, QUICK_STATE, AUTO_BACKUP_STATE, QUICK_BACKUP_STATE};

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Without an accepted image load_rom would be refused and every later check would fail for
        // that reason alone, so the tests are skipped instead. A skip in SetUp keeps the test body
        // from running.
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
    }
};

// Runs the whole session 28 times: two runtimes, seven names, and a link that either leads to an
// existing file or dangles. The first kind shows an overwrite, the second a file created through
// the link.
TEST_F(HostileFiles, ALinkAtATemporaryNameIsNeverWrittenThrough) {
    const Bytes precious(3000, 0x5A);
    for (bool real : {false, true}) {
        for (const char* name : kTemporaries) {
            for (bool dangling : {false, true}) {
                const std::string label = std::string(real ? "real runtime" : "stand-in runtime") + ", link at " +
                                          name + (dangling ? " to nowhere" : " to a file outside");
                Player p(real);
                const fs::path outside = p.base / "outside-file";
                const fs::path nowhere = p.base / "nowhere" / "file";
                write_bytes(outside, precious);
                // The directory of the missing target has to exist. Otherwise a write through the
                // dangling link would fail by itself and the check below would prove nothing.
                fs::create_directories(nowhere.parent_path());
                const fs::path at = p.dir / name;
                int made_new = 0;
                for (const auto& step : session()) {
                    // Before every command the link is there (again).
                    std::error_code ec;
                    // Removes the link itself, not its target, or whatever the previous command
                    // left at the name. The name must be free, because create_symlink throws when
                    // something is there.
                    fs::remove(at, ec);
                    fs::create_symlink(dangling ? nowhere : outside, at);
                    auto r = step.run(p);
                    ASSERT_NE(r.kind, reply_kind::error) << label << ": " << step.label << " " << describe(r);
                    ASSERT_EQ(read_bytes(outside), precious) << label << ": written through by " << step.label;
                    ASSERT_FALSE(fs::exists(nowhere)) << label << ": created through by " << step.label;
                    // Anything but a link, even a free name, shows that the command dealt with the
                    // name. The count is checked after the session, so that a name no command
                    // touches cannot pass unnoticed.
                    if (kind_at(at) != Entry::Link) ++made_new;
                    // Renaming a temporary that is still a link would carry the link to the save's
                    // own name, where the next reader or writer would follow it.
                    for (const char* save : kSaves)
                        ASSERT_NE(kind_at(p.dir / save), Entry::Link) << label << ": " << save << " after "
                                                                      << step.label;
                    ASSERT_NE(kind_at(p.dir / LAST_ROM_FILE), Entry::Link) << label << ": after " << step.label;
                }
                EXPECT_GT(made_new, 0) << label << ": no command of the session used the name";
                EXPECT_EQ(kind_at(p.dir / AUTO_STATE), Entry::Regular) << label;
                EXPECT_EQ(kind_at(p.dir / QUICK_STATE), Entry::Regular) << label;
            }
        }
    }
}

// Links planted again and again at every temporary name while the game is
// saved: a link that appears between the removal of a name and the creation
// of the file must make the creation fail, never receive the state.
TEST_F(HostileFiles, LinksReplantedDuringSavesAreNeverWrittenThrough) {
    // The temporaries are both removed and replaced under the saves' feet here, so a save may
    // succeed or be refused with a text. What it may not do is touch either target.
    Player p(true);
    const Bytes precious(3000, 0x5A);
    const fs::path outside = p.base / "outside-file";
    const fs::path nowhere = p.base / "nowhere" / "file";
    write_bytes(outside, precious);
    fs::create_directories(nowhere.parent_path());
    auto loaded = p.call_raw("load_rom", accepted_image());
    ASSERT_EQ(loaded.kind, reply_kind::json) << describe(loaded);

    std::atomic<bool> stop{false};
    std::atomic<long> planted{0};
    std::thread planter([&] {
        // Even rounds link to the existing file, odd rounds to the missing one, so both kinds meet
        // both kinds of save.
        for (long round = 0; !stop; ++round) {
            for (const char* name : kTemporaries) {
                const fs::path at = p.dir / name;
                ::unlink(at.c_str());
                // The call fails when a save has created its own file since the unlink just
                // before. Only links that were really made are counted.
                if (::symlink((round % 2 ? nowhere : outside).c_str(), at.c_str()) == 0) ++planted;
            }
        }
    });
    int saved = 0, refused = 0;
    std::string failure;
    // Failures are collected in a string instead of asserted on the spot: leaving the test while
    // the planter still runs would destroy a joinable thread, which terminates the process.
    for (int i = 0; i < 300 && failure.empty(); ++i) {
        (void)p.call("tick", {{"buttons", i % 8}});
        auto r = p.call("save_game", {{"automatic", i % 2 == 0}});
        // An acknowledged save answers with JSON null. Any other value is neither a success nor a
        // refusal and ends the loop as a failure.
        if (r.kind == reply_kind::json && r.value.is_null()) {
            ++saved;
        } else if (r.kind == reply_kind::error && !r.error.empty()) {
            ++refused;
        } else {
            failure = "save " + std::to_string(i) + ": " + describe(r);
        }
        if (read_bytes(outside) != precious) failure = "save " + std::to_string(i) + " wrote through a link";
        if (fs::exists(nowhere)) failure = "save " + std::to_string(i) + " created a file through a link";
    }
    stop = true;
    planter.join();
    ASSERT_EQ(failure, "");
    // With 300 saves, fewer links than this would mean less than one per save on average, and the
    // race would hardly have been tried.
    EXPECT_GT(planted.load(), 300) << "the links were not planted often enough to show anything";
    EXPECT_EQ(saved + refused, 300);

    // Once nobody plants any more, saving works again, and the saves are the
    // player's own files.
    for (bool automatic : {true, false}) {
        (void)p.call("tick", {{"buttons", 0}});
        auto r = p.call("save_game", {{"automatic", automatic}});
        ASSERT_EQ(r.kind, reply_kind::json) << describe(r);
    }
    for (const char* save : {AUTO_STATE, QUICK_STATE}) {
        ASSERT_EQ(kind_at(p.dir / save), Entry::Regular) << save;
        // Parsing the whole file shows that a complete save arrived, not merely that a regular
        // file stands at the name.
        EXPECT_TRUE(parse_export(read_bytes(p.dir / save)).ok()) << save;
    }
    EXPECT_EQ(read_bytes(outside), precious);
}

// Lets go of any open that waits on one of the FIFOs, by opening its other
// end, and notes that it had to. Nothing should ever wait on them.
class FifoWatchdog {
public:
    FifoWatchdog(std::vector<fs::path> fifos, std::chrono::milliseconds after)
        : thread_([this, fifos = std::move(fifos), after] {
              // Nothing happens before the deadline. After it the FIFOs are tried again about
              // every 20 ms, because a session can come to wait more than once.
              auto deadline = std::chrono::steady_clock::now() + after;
              while (!stop_) {
                  if (std::chrono::steady_clock::now() > deadline) {
                      for (const auto& f : fifos) {
                          // Opening a FIFO for writing without blocking fails while nobody has it
                          // open for reading. Success therefore means that a reader was there, and
                          // the open is also what lets that reader go on.
                          int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                          if (fd >= 0) {
                              fired_ = true;
                              ::close(fd);
                          }
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    // The thread uses the members through this, so it has to be joined before they go. It notices
    // the flag after at most one short sleep.
    ~FifoWatchdog() {
        stop_ = true;
        thread_.join();
    }
    bool fired() const { return fired_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> fired_{false};
    // Declared last on purpose: the thread starts as soon as it is initialised and reads both
    // flags at once, so they have to exist by then.
    std::thread thread_;
};

// Eight sessions: a FIFO and a socket at each of the four save names. No command may fail, and
// each save name must end up holding a valid save of its own.
TEST_F(HostileFiles, AFifoOrASocketAtASaveNameIsMovedAsideWithoutWaiting) {
    for (const char* name : kSaves) {
        for (bool socket : {false, true}) {
            const std::string label = std::string(socket ? "socket" : "FIFO") + " at " + name;
            Player p(false);
            const fs::path at = p.dir / name;
            if (socket) {
                make_socket(at);
            } else {
                ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
            }
            {
                // Lives in a block of its own, so that the thread is joined before the files are
                // examined. A command stuck on the FIFO is let go after three seconds and fails
                // the test instead of hanging it.
                FifoWatchdog watchdog({at}, std::chrono::milliseconds(3000));
                for (const auto& step : session()) {
                    if (std::string(step.label) == "unload_rom") break;
                    auto r = step.run(p);
                    EXPECT_NE(r.kind, reply_kind::error) << label << ": " << step.label << " " << describe(r);
                }
                ASSERT_FALSE(watchdog.fired()) << label << ": a command waited on the FIFO";
            }
            // Every save file now holds a valid save ...
            for (const char* save : kSaves) {
                ASSERT_EQ(kind_at(p.dir / save), Entry::Regular) << label << ": " << save;
                EXPECT_TRUE(parse_export(read_bytes(p.dir / save)).ok()) << label << ": " << save;
            }
            // ... and the FIFO or socket at a save file's name was moved
            // aside as a damaged save is; at a backup's name the next backup
            // took its place.
            const std::string stem = fs::path(name).stem().string();
            // The stem drops the last extension only, and the text after it keeps the names apart:
            // files set aside for "auto" do not match those set aside for "auto.backup".
            auto rejected = names_starting(p.dir, stem + ".rejected-");
            if (std::string(name) == AUTO_STATE || std::string(name) == QUICK_STATE) {
                ASSERT_EQ(rejected.size(), 1u) << label;
                EXPECT_EQ(kind_at(p.dir / rejected[0]), socket ? Entry::Socket : Entry::Fifo) << label;
            } else {
                EXPECT_TRUE(rejected.empty()) << label;
            }
        }
    }
}

// Each command that might look at the stored image has to answer as if none were stored. Loading
// an image must then put a regular file in the FIFO's place.
TEST_F(HostileFiles, AFifoAtTheStoredImageIsNeverRead) {
    Player p(false);
    const fs::path at = p.dir / LAST_ROM_FILE;
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    {
        FifoWatchdog watchdog({at}, std::chrono::milliseconds(3000));
        EXPECT_EQ(p.call("recent_available").value, json(false));
        EXPECT_EQ(p.call("load_recent").error, LAST_ROM_UNAVAILABLE);
        EXPECT_EQ(p.call("start_level", {{"scene", 1}}).error, CHOOSE_YOUR_ROM_FIRST);
        EXPECT_EQ(p.call("tick", {{"buttons", 0}}).error, CHOOSE_A_ROM_FIRST) << "nothing was started";
        auto loaded = p.call_raw("load_rom", accepted_image());
        EXPECT_EQ(loaded.kind, reply_kind::json) << describe(loaded);
        ASSERT_FALSE(watchdog.fired()) << "a command waited on the FIFO";
    }
    EXPECT_EQ(kind_at(at), Entry::Regular);
    EXPECT_EQ(read_bytes(at), accepted_image());
}

TEST_F(HostileFiles, ADirectoryAtAFixedNameFailsCleanlyAndLosesNothing) {
    // The session up to restore_game; before it, a valid manual save (frame
    // 5) and its backup (frame 4) are in place, where their names are free.
    constexpr int kSteps = 9;
    const std::string OK = "ok";
    // A refused step must carry the system's own text for EISDIR, so the expectation is built from
    // the same error number.
    const std::string E = os_error_text(EISDIR);
    // One row for each place a directory can stand, with nine outcomes matching the first nine
    // steps. With one at "auto.backup.pending" the autosave at index 2 succeeds, having nothing to
    // back up yet, while the one at index 4 fails. Manual saves at "quick.pending" fail both
    // times, at 5 and 7. When the load itself fails, autosaves still answer "ok" because no game
    // is running.
    struct Case {
        const char* name;
        bool after_load; // planted once the game runs
        std::vector<std::string> outcomes; // per step: "ok" or the error text
    } cases[] = {
        {LAST_ROM_FILE, false, {E, CHOOSE_A_ROM_FIRST, OK, CHOOSE_A_ROM_FIRST, OK, OPEN_A_ROM_FIRST,
                                CHOOSE_A_ROM_FIRST, OPEN_A_ROM_FIRST, OPEN_A_ROM_FIRST}},
        {LAST_ROM_PENDING, false, {E, CHOOSE_A_ROM_FIRST, OK, CHOOSE_A_ROM_FIRST, OK, OPEN_A_ROM_FIRST,
                                   CHOOSE_A_ROM_FIRST, OPEN_A_ROM_FIRST, OPEN_A_ROM_FIRST}},
        {AUTO_STATE, false, {OK, OK, OK, OK, OK, OK, OK, OK, OK}},
        {QUICK_STATE, false, {OK, OK, OK, OK, OK, OK, OK, OK, OK}},
        {AUTO_BACKUP_STATE, false, {OK, OK, OK, OK, E, OK, OK, OK, OK}},
        {QUICK_BACKUP_STATE, false, {OK, OK, OK, OK, OK, E, OK, E, OK}},
        {"auto.pending", false, {OK, OK, E, OK, E, OK, OK, OK, OK}},
        {"quick.pending", false, {OK, OK, OK, OK, OK, E, OK, E, OK}},
        {"auto.backup.pending", false, {OK, OK, OK, OK, E, OK, OK, OK, OK}},
        {"quick.backup.pending", false, {OK, OK, OK, OK, OK, E, OK, E, OK}},
        {VALIDATE_PENDING, false, {E, CHOOSE_A_ROM_FIRST, OK, CHOOSE_A_ROM_FIRST, OK, OPEN_A_ROM_FIRST,
                                   CHOOSE_A_ROM_FIRST, OPEN_A_ROM_FIRST, OPEN_A_ROM_FIRST}},
        {VALIDATE_PENDING, true, {OK, OK, E, OK, E, E, OK, E, E}},
        {CAPTURE_PENDING, false, {OK, OK, E, OK, E, E, OK, E, OK}},
    };
    for (const auto& c : cases) {
        const std::string label = std::string("directory at ") + c.name + (c.after_load ? " after the load" : "");
        Player p(false);
        const fs::path at = p.dir / c.name;
        // The backup gets the older modification time, 100 against 200 seconds, so the two files
        // look as if they had been saved in that order. The access times are left alone.
        for (auto [save, frame, seconds] : {std::tuple{QUICK_STATE, 5u, 200}, std::tuple{QUICK_BACKUP_STATE, 4u, 100}}) {
            // The directory is to stand at this name, so no save is laid down there.
            if (p.dir / save == at) continue;
            write_bytes(p.dir / save, p.container(frame));
            timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
            ::utimensat(AT_FDCWD, (p.dir / save).c_str(), times, 0);
        }
        // The file inside makes the directory non-empty, so it cannot be removed or replaced by a
        // plain rename, and its text proves later that nobody emptied it.
        auto plant = [&] {
            fs::create_directories(at);
            std::ofstream(at / "keep.txt") << "kept";
        };
        if (!c.after_load) plant();

        std::optional<Bytes> last_auto, last_quick; // the last acknowledged saves
        for (int i = 0; i < kSteps; ++i) {
            const Step& step = session()[static_cast<std::size_t>(i)];
            auto r = step.run(p);
            const std::string& want = c.outcomes[static_cast<std::size_t>(i)];
            if (want == OK) {
                ASSERT_NE(r.kind, reply_kind::error) << label << ": " << step.label << " " << describe(r);
            } else {
                ASSERT_EQ(r.kind, reply_kind::error) << label << ": " << step.label << " " << describe(r);
                EXPECT_EQ(r.error, want) << label << ": " << step.label;
            }
            const bool saving = std::string(step.label).find("save") != std::string::npos &&
                                std::string(step.label) != "restore_game";
            // Without a running game an autosave is acknowledged but writes nothing, so it must
            // not count as a save that could be lost.
            if (saving && r.kind != reply_kind::error && p.frame()) {
                // Labels beginning with "auto" belong to the automatic save, the others to the
                // manual one.
                auto& last = std::string(step.label).find("auto") == 0 ? last_auto : last_quick;
                last = p.container(*p.frame());
            }
            // The load is step 0, so the directory appears right after it and the load itself
            // never meets it.
            if (i == 0 && c.after_load) plant();
        }
        // The directory is never emptied: it stays, or is moved aside whole.
        std::optional<fs::path> kept;
        if (kind_at(at) == Entry::Directory) kept = at;
        // For "auto.backup.pending" this looks for names beginning with "auto.backup.rejected-".
        for (const auto& n : names_starting(p.dir, fs::path(c.name).stem().string() + ".rejected-"))
            if (kind_at(p.dir / n) == Entry::Directory) kept = p.dir / n;
        ASSERT_TRUE(kept.has_value()) << label;
        std::ifstream in(*kept / "keep.txt");
        std::string content;
        in >> content;
        EXPECT_EQ(content, "kept") << label;
        // No acknowledged save was lost, and nothing was lost where no save was
        // acknowledged.
        if (last_auto) {
            EXPECT_EQ(read_bytes(p.dir / AUTO_STATE), *last_auto) << label;
        }
        // When both manual saves were refused, as with a directory at "quick.pending", the save of
        // frame 5 from before the session must still be there unchanged. That does not apply where
        // the directory itself took that name.
        if (last_quick) {
            EXPECT_EQ(read_bytes(p.dir / QUICK_STATE), *last_quick) << label;
        } else if (std::string(c.name) != QUICK_STATE) {
            EXPECT_EQ(read_bytes(p.dir / QUICK_STATE), p.container(5)) << label;
        }
    }
}

} // namespace
} // namespace dorvex::testing
