// Process start: a fatal error while the application context is being built
// ends the process at once with status 101 and one line on standard error,
// before any window exists; the real program still opens its window.
//
// Each start runs in a child process: `run` never returns.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "run.h"
#include "support/virtual_display.h"

// Last: Xlib's macros (None, Status, Bool) would clash with the names above.
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>

extern char** environ;
// The shared list of the libraries' own leaks (support/lsan_suppressions.cpp).
extern "C" const char* __lsan_default_suppressions();
namespace fsys = std::filesystem;

namespace {

using dorvex::config::app_context;
using dorvex::platform::asset_table;

std::string read_text(const fsys::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The environment for a child: the given display (or none) on X11, and
// private data, cache and settings folders.
std::vector<std::string> child_environment(const std::optional<std::string>& display, const fsys::path& home) {
  std::vector<std::string> env;
  for (char** p = environ; *p; ++p) {
    std::string_view v(*p);
    bool replaced = false;
    for (std::string_view name : {"DISPLAY=", "WAYLAND_DISPLAY=", "GDK_BACKEND=", "XDG_DATA_HOME=",
                                  "XDG_CACHE_HOME=", "GSETTINGS_BACKEND="})
      replaced = replaced || v.rfind(name, 0) == 0;
    if (!replaced) env.emplace_back(v);
  }
  if (display) env.push_back("DISPLAY=" + *display);
  env.push_back("GDK_BACKEND=x11");
  env.push_back("XDG_DATA_HOME=" + (home / "data").string());
  env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
  env.push_back("GSETTINGS_BACKEND=memory");
  return env;
}

struct outcome {
  std::optional<int> status;  // exit status, 128 + signal, or nothing after a timeout
  std::string out, err;
};

// Waits for the child, calling `meanwhile` between looks; kills it after
// the timeout.
std::optional<int> wait_for(pid_t pid, int timeout_ms, const std::function<void()>& meanwhile) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return std::nullopt;
    }
    if (meanwhile) meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Runs `run(build)` in a forked child with the given display. The child is
// forked first and held until `ready` has run in this process, so the child
// starts from a process that has not yet opened a display of its own.
outcome start_with_builder(dorvex::context_builder build, const std::optional<std::string>& display,
                           const fsys::path& home, const std::function<void()>& ready = {},
                           const std::function<void()>& meanwhile = {}) {
  const fsys::path out_path = home / "stdout.txt", err_path = home / "stderr.txt";
  std::vector<std::string> env = child_environment(display, home);
  int gate[2];
  if (pipe(gate) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(gate[1]);
    char go;
    if (read(gate[0], &go, 1) != 1) _exit(120);
    int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(121);
    clearenv();
    for (auto& v : env) putenv(v.data());
    dorvex::run(build);
  }
  close(gate[0]);
  if (pid < 0) {
    close(gate[1]);
    return {};
  }
  if (ready) ready();
  const char go = 1;
  bool released = write(gate[1], &go, 1) == 1;
  close(gate[1]);
  outcome result;
  result.status = wait_for(pid, released ? 60000 : 0, meanwhile);
  result.out = read_text(out_path);
  result.err = read_text(err_path);
  return result;
}

// Builders that fail while building the context.
app_context bad_version(asset_table assets) {
  app_context ctx = dorvex::config::build_app_context(assets);
  ctx.version = dorvex::config::parse_version("0.1");
  return ctx;
}
app_context multi_line_reason(asset_table) { throw std::runtime_error("first line\nsecond line\r\nthird"); }
app_context out_of_memory(asset_table) { throw std::bad_alloc(); }
app_context not_an_exception(asset_table) { throw 7; }
// Fails with a reason that says where the builder ran: the configuration
// thread is its own thread with a stack of at least 8 MiB.
app_context where_it_ran(asset_table) {
  pthread_attr_t attr;
  std::size_t stack = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
  }
  const bool own_thread = gettid() != getpid();
  if (own_thread && stack >= 8u * 1024 * 1024) throw std::runtime_error("on the configuration thread");
  throw std::runtime_error("on the wrong thread: own thread " + std::to_string(own_thread) + ", stack " +
                           std::to_string(stack));
}

// Whether the process has its own handler for SIGTERM (from /proc).
bool catches_sigterm(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

class FatalStart : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fsys::temp_directory_path() / ("dorvex-process-start-" + std::to_string(getpid()));
    fsys::remove_all(home);
    fsys::create_directories(home);
  }
  void TearDown() override { fsys::remove_all(home); }
  fsys::path home;
};

TEST_F(FatalStart, ConfigurationFailureEndsWithStatus101AndOneLine) {
  const std::string prefix = "Creating the generated application context failed fatally";
  struct failure {
    const char* what;
    dorvex::context_builder build;
    std::string line;
  };
  const failure cases[] = {
      {"a malformed version", bad_version, prefix + ": invalid version 0.1\n"},
      {"a reason of several lines", multi_line_reason, prefix + ": first line second line  third\n"},
      {"no memory", out_of_memory, prefix + ": std::bad_alloc\n"},
      {"a thrown value that is no exception", not_an_exception, prefix + "\n"},
      {"the builder's own thread", where_it_ran, prefix + ": on the configuration thread\n"},
  };
  for (const failure& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a display: had start-up gone on to the window, it would have
    // failed there with another status and another message.
    outcome r = start_with_builder(c.build, std::nullopt, home);
    ASSERT_TRUE(r.status.has_value()) << "the process did not end";
    EXPECT_EQ(*r.status, 101) << r.err;
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "");
  }
}

// Counts the top-level windows that any client creates or maps on the
// display, from the X server's notifications on the root window.
struct window_watch {
  Window root = 0;
  int created = 0;
  int mapped = 0;

  static GdkFilterReturn filter(GdkXEvent* native, GdkEvent*, gpointer self) {
    auto* w = static_cast<window_watch*>(self);
    const XEvent* e = static_cast<const XEvent*>(native);
    if (e->type == CreateNotify && e->xcreatewindow.parent == w->root) ++w->created;
    if (e->type == MapNotify && e->xmap.event == w->root) ++w->mapped;
    return GDK_FILTER_CONTINUE;
  }

  // Reads every notification the server has sent so far.
  static void drain() {
    gdk_display_sync(gdk_display_get_default());
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
};

class StartWindow : public FatalStart {
 protected:
  static void SetUpTestSuite() {
    if (auto err = virtual_display::start(false)) skip_reason = *err;
  }
  static void TearDownTestSuite() { virtual_display::stop(); }

  void SetUp() override {
    if (!skip_reason.empty()) GTEST_SKIP() << "no private display: " << skip_reason;
    FatalStart::SetUp();
  }

  // Opens this process's own connection and starts counting windows.
  static bool watch(window_watch& w) {
    gdk_set_allowed_backends("x11");
    if (!gdk_init_check(nullptr, nullptr)) return false;
    GdkWindow* root = gdk_screen_get_root_window(gdk_display_get_default_screen(gdk_display_get_default()));
    w.root = gdk_x11_window_get_xid(root);
    gdk_window_set_events(root, static_cast<GdkEventMask>(gdk_window_get_events(root) | GDK_SUBSTRUCTURE_MASK));
    gdk_window_add_filter(nullptr, window_watch::filter, &w);
    window_watch::drain();
    w.created = w.mapped = 0;
    return true;
  }

  static std::string skip_reason;
};
std::string StartWindow::skip_reason;

TEST_F(StartWindow, NoWindowBeforeTheFatalExitButOneOnANormalStart) {
  const std::string display = std::getenv("DISPLAY");
  window_watch w;
  bool watching = false;
  struct stop_watching {
    window_watch* w;
    const bool* on;
    ~stop_watching() {
      if (*on) gdk_window_remove_filter(nullptr, window_watch::filter, w);
    }
  } guard{&w, &watching};

  outcome failed = start_with_builder(
      bad_version, display, home, [&] { watching = watch(w); }, window_watch::drain);
  ASSERT_TRUE(watching) << "cannot watch the display " << display;
  window_watch::drain();
  ASSERT_TRUE(failed.status.has_value()) << "the process did not end";
  EXPECT_EQ(*failed.status, 101) << failed.err;
  EXPECT_EQ(failed.err, "Creating the generated application context failed fatally: invalid version 0.1\n");
  EXPECT_EQ(w.created, 0);
  EXPECT_EQ(w.mapped, 0);

  // The real program on the same display: its window appears, which also
  // shows that the watch sees another process's windows. An exit request
  // with no game loaded then ends it normally.
  if (!fsys::exists(DORVEX_PLAYER_BINARY)) GTEST_SKIP() << "the player is not built: " << DORVEX_PLAYER_BINARY;
  std::vector<std::string> env = child_environment(display, home);
  // In sanitizer builds the player reports the GTK and WebKit libraries' own
  // process-lifetime allocations as leaks; it gets the list this test has.
  const fsys::path suppressions = home / "lsan-suppressions.txt";
  std::ofstream(suppressions) << __lsan_default_suppressions();
  std::string lsan = "LSAN_OPTIONS=suppressions=" + suppressions.string();
  for (auto it = env.begin(); it != env.end(); ++it)
    if (it->rfind("LSAN_OPTIONS=", 0) == 0) {
      lsan = *it + ":suppressions=" + suppressions.string();
      env.erase(it);
      break;
    }
  env.push_back(lsan);
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  const fsys::path err_path = home / "player-stderr.txt";
  int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(e, 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, e, 2);
  std::string binary = DORVEX_PLAYER_BINARY;
  char* argv[] = {binary.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, binary.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(e);
  ASSERT_EQ(rc, 0);

  bool exited_early = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (w.mapped == 0 && std::chrono::steady_clock::now() < deadline) {
    window_watch::drain();
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      exited_early = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (exited_early) FAIL() << "the player ended before showing its window: " << read_text(err_path);
  EXPECT_GT(w.mapped, 0) << "no window appeared: " << read_text(err_path);
  // The window is shown before the event loop takes over the exit signals;
  // the request goes out once the player catches them.
  while (!catches_sigterm(pid) && std::chrono::steady_clock::now() < deadline) {
    window_watch::drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGTERM);
  auto status = wait_for(pid, 60000, window_watch::drain);
  ASSERT_TRUE(status.has_value()) << "the player did not exit";
  EXPECT_EQ(*status, 0) << read_text(err_path);
  EXPECT_EQ(read_text(err_path).find("failed fatally"), std::string::npos);
}

}  // namespace
