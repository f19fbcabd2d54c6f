// The player program itself, started as a separate process with the loopback
// host: its start-up line, its refusal of unknown arguments, an exit signal
// that is vetoed while the real autosave fails and a second one that then
// ends it at once, a second player on the same data, a standard output that
// nobody reads, which must never hold up a save, a frame or the exit, and
// kills in the middle of saves, which must never cost an acknowledged save.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <thread>

#include "saves/container.h"
#include "support/raw_http_client.h"

extern char** environ;
namespace fsys = std::filesystem;

namespace {

struct child {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
  std::string stdout_text;
  std::string err_path;

  ~child() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
    if (err >= 0) close(err);
  }

  // Standard error goes to a file, so a chatty child never blocks on a full pipe.
  bool start(const std::vector<std::string>& args, const std::string& data_home) {
    int o[2];
    if (pipe(o) != 0) return false;
    err_path = data_home + "/stderr.txt";
    int e = open(err_path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (e < 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, o[1], 1);
    posix_spawn_file_actions_adddup2(&fa, e, 2);
    posix_spawn_file_actions_addclose(&fa, o[0]);
    std::vector<std::string> env_store;
    for (char** p = environ; *p; ++p)
      if (std::string_view(*p).rfind("XDG_DATA_HOME=", 0) != 0 && std::string_view(*p).rfind("DISPLAY=", 0) != 0)
        env_store.emplace_back(*p);
    env_store.push_back("XDG_DATA_HOME=" + data_home);
    std::vector<char*> envp, argv;
    for (auto& s : env_store) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> all = {DORVEX_PLAYER_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& s : all) argv.push_back(s.data());
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid, DORVEX_PLAYER_BINARY, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(o[1]);
    out = o[0];
    err = e;
    return rc == 0;
  }

  // The first line of standard output.
  std::string first_line(int timeout_ms = 60000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (stdout_text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[512];
      ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) break;
      stdout_text.append(buf, static_cast<size_t>(n));
    }
    return stdout_text.substr(0, stdout_text.find('\n'));
  }

  std::string all_stderr() {
    std::ifstream in(err_path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // The exit status, or nothing while it is still running after the wait.
  std::optional<int> wait_exit(int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      int status = 0;
      pid_t r = waitpid(pid, &status, WNOHANG);
      if (r == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
};

std::string read_text(const fsys::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Everything the pipe holds now, without waiting for more.
std::string drain(int fd) {
  std::string out;
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) break;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// A running player with the loopback host and one command connection.
struct player_session {
  child c;
  std::string token, host;
  std::unique_ptr<rawhttp::connection> ipc;

  bool start(const std::string& data_home) {
    if (!c.start({"--loopback-host"}, data_home)) return false;
    std::smatch m;
    std::string line = c.first_line();
    if (!std::regex_match(line, m, std::regex(R"(DORVEX_LOOPBACK_URL http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]{64}))")))
      return false;
    const auto port = static_cast<std::uint16_t>(std::stoi(m[1]));
    token = m[2];
    host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    ipc = std::make_unique<rawhttp::connection>(port);
    return ipc->ok();
  }
  bool send(const std::string& name, const std::string& body, const std::string& type = "application/json") {
    return ipc->send("POST /ipc/" + name + " HTTP/1.1\r\n" + host + "X-Dorvex-Token: " + token +
                     "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
                     "\r\n\r\n" + body);
  }
  // Sends a command and waits (within seconds) for its answer.
  std::optional<rawhttp::response> command(const std::string& name, const std::string& body,
                                           const std::string& type = "application/json") {
    if (!send(name, body, type)) return std::nullopt;
    return ipc->read_response(false, 15000);
  }
};

class PlayerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fsys::exists(DORVEX_PLAYER_BINARY)) GTEST_SKIP() << "the player is not built: " << DORVEX_PLAYER_BINARY;
    data = fsys::temp_directory_path() / ("dorvex-player-test-" + std::to_string(getpid()));
    fsys::remove_all(data);
    fsys::create_directories(data);
  }
  void TearDown() override { fsys::remove_all(data); }
  fsys::path data;
};

TEST_F(PlayerProcess, RefusesUnknownArguments) {
  child c;
  ASSERT_TRUE(c.start({"--no-such-option"}, data.string()));
  auto code = c.wait_exit(30000);
  ASSERT_TRUE(code);
  EXPECT_NE(*code, 0);
  EXPECT_EQ(c.all_stderr(), "Could not start Dorvex Player: Unknown argument --no-such-option\n");
}

// The test cartridge's bytes, or nothing when the build has none.
std::string test_image() {
#ifdef DORVEX_TESTCART_IMAGE
  std::ifstream in(DORVEX_TESTCART_IMAGE, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
#else
  return {};
#endif
}

// The per-image directory under a data home (empty when there is none yet).
fsys::path image_dir_of(const fsys::path& data) {
  std::error_code ec;
  for (const auto& e : fsys::directory_iterator(data / "org.dorvex.player", ec))
    if (e.is_directory() && e.path().filename().string().size() == 64) return e.path();
  return {};
}

// Every file of a directory with its content and modification time.
std::map<std::string, std::pair<std::string, std::int64_t>> snapshot(const fsys::path& dir) {
  std::map<std::string, std::pair<std::string, std::int64_t>> out;
  for (const auto& e : fsys::directory_iterator(dir)) {
    struct stat st {};
    lstat(e.path().c_str(), &st);
    const std::int64_t ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out[e.path().filename().string()] = {e.is_regular_file() ? read_text(e.path()) : std::string("(not a file)"), ns};
  }
  return out;
}

// The save files alone (the scratch file of the last check changes with
// every attempt, failed or not).
std::map<std::string, std::pair<std::string, std::int64_t>> saves_in(const fsys::path& dir) {
  auto all = snapshot(dir);
  std::erase_if(all, [](const auto& entry) {
    const std::string& name = entry.first;
    return name.size() < 6 || name.compare(name.size() - 6, 6, ".state") != 0;
  });
  return all;
}

// A signal is an exit request: the first one runs the autosave and, while it
// fails, is refused with save-error like a close; nobody can answer a signal,
// though, so the next one ends the player at once, saving nothing more.
TEST_F(PlayerProcess, ASecondSignalEndsThePlayerAtOnceWhileTheAutosaveFails) {
  const std::string image = test_image();
  if (image.empty()) GTEST_SKIP() << "no test cartridge to load";
  const struct {
    int first, second;
    const char* second_name;
  } cases[] = {{SIGTERM, SIGTERM, "SIGTERM"}, {SIGINT, SIGHUP, "SIGHUP"}, {SIGHUP, SIGINT, "SIGINT"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("second signal ") + k.second_name);
    fsys::remove_all(data);
    fsys::create_directories(data);
    player_session p;
    ASSERT_TRUE(p.start(data.string()));
    auto loaded = p.command("load_rom", image, "application/octet-stream");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->status, 200) << loaded->body;
    ASSERT_TRUE(p.command("tick", R"({"buttons":0})"));
    auto saved = p.command("save_game", R"({"automatic":true})");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, 200) << saved->body;
    for (int t = 0; t < 3; ++t) ASSERT_TRUE(p.command("tick", R"({"buttons":1})"));

    const fsys::path dir = image_dir_of(data);
    ASSERT_FALSE(dir.empty());
    // A directory in the way of the autosave's temporary: it cannot write,
    // while the acknowledged save stays where it is.
    fsys::create_directories(dir / "auto.pending" / "in-the-way");
    const auto acknowledged = saves_in(dir);
    ASSERT_TRUE(acknowledged.count("auto.state"));

    rawhttp::connection events(static_cast<std::uint16_t>(std::stoi(p.host.substr(p.host.rfind(':') + 1))));
    ASSERT_TRUE(events.send("GET /events?token=" + p.token + " HTTP/1.1\r\n" + p.host + "\r\n"));
    ASSERT_TRUE(events.read_until(": connected\n\n", 30000));

    kill(p.c.pid, k.first);
    auto frame = events.read_until("\n\n", 30000);
    while (frame && frame->rfind(":", 0) == 0) frame = events.read_until("\n\n", 30000);
    ASSERT_TRUE(frame) << "no save-error event";
    EXPECT_EQ(frame->rfind("event: save-error\ndata: \"Is a directory (os error 21)\"", 0), 0u) << *frame;
    EXPECT_FALSE(p.c.wait_exit(1000).has_value()) << "the exit went ahead although the autosave failed\n"
                                                  << p.c.all_stderr();
    EXPECT_EQ(saves_in(dir), acknowledged);
    const auto vetoed = snapshot(dir);

    kill(p.c.pid, k.second);
    auto code = p.c.wait_exit(15000);
    ASSERT_TRUE(code) << "the second signal did not end the player";
    EXPECT_NE(*code, 0);
    EXPECT_NE(p.c.all_stderr().find(std::string("Dorvex Player ended at once on a second exit signal (") +
                                    k.second_name + ") while the exit request before it was held up;"),
              std::string::npos)
        << p.c.all_stderr();
    EXPECT_EQ(snapshot(dir), vetoed) << "something was written after the second signal";
    EXPECT_EQ(saves_in(dir), acknowledged);
  }
}

// One data directory, one player: a second player started on it is refused
// with a clear text and touches nothing; once the first has died (even by
// SIGKILL, with no chance to clean up) the data is free again.
TEST_F(PlayerProcess, ASecondPlayerOnTheSameDataIsRefusedUntilTheFirstIsGone) {
  const std::string image = test_image();
  if (image.empty()) GTEST_SKIP() << "no test cartridge to load";
  player_session first;
  ASSERT_TRUE(first.start(data.string()));
  auto loaded = first.command("load_rom", image, "application/octet-stream");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->status, 200) << loaded->body;
  for (const char* body : {R"({"automatic":true})", R"({"automatic":false})"}) {
    ASSERT_TRUE(first.command("tick", R"({"buttons":0})"));
    auto saved = first.command("save_game", body);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, 200) << saved->body;
  }
  const fsys::path dir = image_dir_of(data);
  ASSERT_FALSE(dir.empty());
  const auto before = snapshot(dir);

  for (const char* mode : {"--loopback-host", "--loopback-host=0"}) {
    child second;
    ASSERT_TRUE(second.start({mode}, data.string()));
    auto code = second.wait_exit(30000);
    ASSERT_TRUE(code) << "the second player kept running";
    EXPECT_NE(*code, 0);
    EXPECT_EQ(second.all_stderr(),
              "Could not start Dorvex Player: The game's data is in use by another running Dorvex Player.\n");
    EXPECT_EQ(second.first_line(1000), "") << "the second player started its host";
  }
  EXPECT_EQ(snapshot(dir), before) << "the refused player changed the first one's files";
  auto still = first.command("save_game", R"({"automatic":false})");
  ASSERT_TRUE(still);
  EXPECT_EQ(still->status, 200) << still->body;

  kill(first.c.pid, SIGKILL);
  ASSERT_TRUE(first.c.wait_exit(15000));
  player_session next;
  ASSERT_TRUE(next.start(data.string())) << next.c.all_stderr();
  auto reloaded = next.command("load_rom", image, "application/octet-stream");
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->status, 200) << reloaded->body;
}

TEST_F(PlayerProcess, AnUnreadStandardOutputNeverHoldsUpTheGame) {
#ifndef DORVEX_TESTCART_IMAGE
  GTEST_SKIP() << "built for another image: no test cartridge to load";
#else
  std::ifstream in(DORVEX_TESTCART_IMAGE, std::ios::binary);
  std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (image.empty()) GTEST_SKIP() << "the test cartridge is not built";

  player_session p;
  ASSERT_TRUE(p.start(data.string()));
  // From here on nobody reads the player's standard output, and its pipe
  // holds a single page. Every command is answered within seconds, or the
  // test fails.
  ASSERT_EQ(p.c.stdout_text.find('\n') + 1, p.c.stdout_text.size()) << "more than the address line";
  ASSERT_GE(fcntl(p.c.out, F_SETPIPE_SZ, 4096), 0);
  auto loaded = p.command("load_rom", image, "application/octet-stream");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->status, 200) << loaded->body;
  fsys::path auto_state;
  for (const auto& e : fsys::directory_iterator(data / "org.dorvex.player"))
    if (e.is_directory()) auto_state = e.path() / "auto.state";

  // Each save writes several status lines: far more of them than the pipe
  // and any backlog can hold.
  for (int i = 0; i < 100; ++i) {
    auto tick = p.command("tick", R"({"buttons":0})");
    ASSERT_TRUE(tick) << "no frame after " << i << " saves";
    ASSERT_EQ(tick->status, 200);
    auto saved = p.command("save_game", i % 2 ? R"({"automatic":true})" : R"({"automatic":false})");
    ASSERT_TRUE(saved) << "save " << i << " did not finish";
    ASSERT_EQ(saved->status, 200) << saved->body;
  }
  int unread = 0;
  ASSERT_EQ(ioctl(p.c.out, FIONREAD, &unread), 0);
  EXPECT_GE(unread, 4000) << "the pipe never filled: the case shows nothing";

  // The reader comes back for a moment: the lines that could not wait were
  // dropped, and a note says how many.
  std::string out = drain(p.c.out);
  for (int i = 0; i < 40 && out.find("status lines were dropped") == std::string::npos; ++i) {
    ASSERT_TRUE(p.command("save_game", R"({"automatic":true})"));
    out += drain(p.c.out);
  }
  EXPECT_NE(out.find("status lines were dropped: the output was not being read\n"), std::string::npos);
  EXPECT_NE(out.find("[GBRT] Saved state to "), std::string::npos);

  // Unread again: the exit request still saves the game and ends the player.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(p.command("save_game", R"({"automatic":true})"));
  ASSERT_TRUE(p.command("tick", R"({"buttons":0})"));
  const std::string before = read_text(auto_state);
  kill(p.c.pid, SIGTERM);
  auto code = p.c.wait_exit(15000);
  ASSERT_TRUE(code) << "the player did not exit";
  EXPECT_EQ(*code, 0) << p.c.all_stderr();
  EXPECT_NE(read_text(auto_state), before) << "the exit request did not save the game";
#endif
}

TEST_F(PlayerProcess, AKillDuringSavesLosesNoAcknowledgedSave) {
#ifndef DORVEX_TESTCART_IMAGE
  GTEST_SKIP() << "built for another image: no test cartridge to load";
#else
  std::ifstream in(DORVEX_TESTCART_IMAGE, std::ios::binary);
  std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (image.empty()) GTEST_SKIP() << "the test cartridge is not built";

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::optional<std::string> acknowledged;  // auto.state after the last answered save
  fsys::path dir;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    player_session p;
    ASSERT_TRUE(p.start(data.string()));
    auto loaded = p.command("load_rom", image, "application/octet-stream");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->status, 200) << loaded->body;
    EXPECT_EQ(loaded->body, "\"\"") << "the newest save did not restore as it is";
    if (dir.empty())
      for (const auto& e : fsys::directory_iterator(data / "org.dorvex.player"))
        if (e.is_directory()) dir = e.path();
    ASSERT_FALSE(dir.empty());

    // What the kill in the previous round left: the acknowledged save, or a
    // whole newer one with the acknowledged save as its backup; nothing
    // moved aside as damaged.
    if (acknowledged) {
      const std::string now = read_text(dir / "auto.state");
      const auto bytes = std::vector<std::uint8_t>(now.begin(), now.end());
      EXPECT_TRUE(dorvex::parse_export(bytes).ok());
      if (now != *acknowledged) {
        EXPECT_EQ(read_text(dir / "auto.backup.state"), *acknowledged);
      }
    }
    for (const auto& e : fsys::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find("rejected-"), std::string::npos) << e.path();

    // A few answered saves, then one more that a SIGKILL interrupts at a
    // random moment within the time an answered save took.
    const int answered = 1 + static_cast<int>(random() % 3);
    std::chrono::microseconds longest{1};
    for (int i = 0; i <= answered; ++i) {
      for (int t = 0; t < 3; ++t) ASSERT_TRUE(p.command("tick", R"({"buttons":0})"));
      if (i < answered) {
        const auto started = std::chrono::steady_clock::now();
        auto saved = p.command("save_game", R"({"automatic":true})");
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - started));
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->status, 200) << saved->body;
        acknowledged = read_text(dir / "auto.state");
      } else {
        ASSERT_TRUE(p.send("save_game", R"({"automatic":true})"));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % longest.count()));
        kill(p.c.pid, SIGKILL);
        auto code = p.c.wait_exit(15000);
        ASSERT_TRUE(code);
      }
    }
  }
#endif
}

}  // namespace
