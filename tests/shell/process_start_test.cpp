// Process start: a fatal error while the application context is being built
// ends the process at once with status 101 and one line on standard error,
// before any window exists; the real program still opens its window.
//
// Each start runs in a child process: `run` never returns.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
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

// The environment for a child: the given display (or none) on X11, the given
// session bus (or one that does not exist, so that no desktop session's bus
// is used), and private data, cache and settings folders.
std::vector<std::string> child_environment(const std::optional<std::string>& display, const fsys::path& home,
                                           const std::optional<std::string>& bus = std::nullopt) {
  std::vector<std::string> env;
  for (char** p = environ; *p; ++p) {
    std::string_view v(*p);
    bool replaced = false;
    for (std::string_view name : {"DISPLAY=", "WAYLAND_DISPLAY=", "GDK_BACKEND=", "XDG_DATA_HOME=",
                                  "XDG_CACHE_HOME=", "GSETTINGS_BACKEND=", "DBUS_SESSION_BUS_ADDRESS="})
      replaced = replaced || v.rfind(name, 0) == 0;
    if (!replaced) env.emplace_back(v);
  }
  if (display) env.push_back("DISPLAY=" + *display);
  env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.value_or("unix:path=" + (home / "no-session-bus").string()));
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
  std::vector<Window> mapped_windows;

  static GdkFilterReturn filter(GdkXEvent* native, GdkEvent*, gpointer self) {
    auto* w = static_cast<window_watch*>(self);
    const XEvent* e = static_cast<const XEvent*>(native);
    if (e->type == CreateNotify && e->xcreatewindow.parent == w->root) ++w->created;
    if (e->type == MapNotify && e->xmap.event == w->root) {
      ++w->mapped;
      w->mapped_windows.push_back(e->xmap.window);
    }
    return GDK_FILTER_CONTINUE;
  }

  // Reads every notification the server has sent so far.
  static void drain() {
    gdk_display_sync(gdk_display_get_default());
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
};

// Starts the real player with the environment; standard error goes to
// err_path (and standard output to out_path, when given). In sanitizer
// builds the player reports the GTK and WebKit libraries' own
// process-lifetime allocations as leaks; it gets the list this test has.
pid_t spawn_player(std::vector<std::string> env, const fsys::path& home, const fsys::path& err_path,
                   const std::optional<fsys::path>& out_path = std::nullopt) {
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
  int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int o = out_path ? open(out_path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
  if (e < 0 || (out_path && o < 0)) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, e, 2);
  if (o >= 0) posix_spawn_file_actions_adddup2(&fa, o, 1);
  std::string binary = DORVEX_PLAYER_BINARY;
  char* argv[] = {binary.data(), nullptr};
  pid_t pid = -1;
  int rc = posix_spawn(&pid, binary.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(e);
  if (o >= 0) close(o);
  return rc == 0 ? pid : -1;
}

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
  const fsys::path err_path = home / "player-stderr.txt";
  pid_t pid = spawn_player(child_environment(display, home), home, err_path);
  ASSERT_GT(pid, 0);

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


// A session bus of the test's own: dbus-daemon with the session
// configuration. No address when it cannot be started.
struct private_session_bus {
  pid_t pid = -1;
  std::string address;

  private_session_bus() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::string args[] = {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
    const bool started = posix_spawnp(&pid, "dbus-daemon", &fa, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (!started) pid = -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string line;
    while (started && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char ch;
      if (read(fds[0], &ch, 1) != 1) break;
      if (ch == '\n') {
        address = line;
        break;
      }
      line += ch;
    }
    close(fds[0]);
  }
  ~private_session_bus() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Which of the windows belongs to the process, by its _NET_WM_PID.
Window window_of(const std::vector<Window>& windows, pid_t pid) {
  GdkDisplay* display = gdk_display_get_default();
  for (Window id : windows) {
    // A window mapped a moment ago may be gone already.
    gdk_x11_display_error_trap_push(display);
    GdkWindow* window = gdk_x11_window_foreign_new_for_display(display, id);
    if (!window) {
      gdk_x11_display_error_trap_pop_ignored(display);
      continue;
    }
    GdkAtom type;
    gint format = 0, length = 0;
    guchar* data = nullptr;
    bool match = gdk_property_get(window, gdk_atom_intern_static_string("_NET_WM_PID"),
                                  gdk_atom_intern_static_string("CARDINAL"), 0, 1, FALSE, &type, &format, &length,
                                  &data) &&
                 data != nullptr && format == 32 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid;
    g_free(data);
    g_object_unref(window);
    gdk_x11_display_error_trap_pop_ignored(display);
    if (match) return id;
  }
  return 0;
}

// Whether window a lies above window b among the root's children. Xlib is
// loaded with GDK, but this test is not linked against it: its stacking
// query is looked up at run time.
bool stacked_above(Window root, Window a, Window b) {
  using query_tree = int (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
  using x_free = int (*)(void*);
  static const auto query = reinterpret_cast<query_tree>(dlsym(RTLD_DEFAULT, "XQueryTree"));
  static const auto release = reinterpret_cast<x_free>(dlsym(RTLD_DEFAULT, "XFree"));
  if (!query || !release) return false;
  Window root_return, parent_return, *children = nullptr;
  unsigned count = 0;
  if (!query(gdk_x11_display_get_xdisplay(gdk_display_get_default()), root, &root_return, &parent_return,
             &children, &count))
    return false;
  int at_a = -1, at_b = -1;
  for (unsigned i = 0; i < count; ++i) {  // from the bottom up
    if (children[i] == a) at_a = static_cast<int>(i);
    if (children[i] == b) at_b = static_cast<int>(i);
  }
  if (children) release(children);
  return at_a >= 0 && at_b >= 0 && at_a > at_b;
}

// A second launch of the window: where there is a session bus, it brings
// the running player's window to the front and ends; without one, the lock
// on the game's data turns it away. Either way it shows no window.
TEST_F(StartWindow, ASecondLaunchShowsTheFirstWindowOrIsTurnedAway) {
  if (!fsys::exists(DORVEX_PLAYER_BINARY)) GTEST_SKIP() << "the player is not built: " << DORVEX_PLAYER_BINARY;
  private_session_bus bus;
  if (bus.address.empty()) GTEST_SKIP() << "no session bus could be started (dbus-daemon)";
  const std::string display = std::getenv("DISPLAY");
  window_watch w;
  ASSERT_TRUE(watch(w)) << "cannot watch the display " << display;
  struct stop_watching {
    window_watch* w;
    ~stop_watching() { gdk_window_remove_filter(nullptr, window_watch::filter, w); }
  } guard{&w};

  // The accessibility bridge would have the bus start services of its own.
  auto environment = [&](const std::optional<std::string>& session_bus) {
    auto env = child_environment(display, home, session_bus);
    env.push_back("NO_AT_BRIDGE=1");
    return env;
  };
  const fsys::path first_err = home / "first-stderr.txt";
  const pid_t first = spawn_player(environment(bus.address), home, first_err);
  ASSERT_GT(first, 0);
  struct end_first {
    pid_t pid;
    ~end_first() {
      if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  } first_guard{first};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  Window player = 0;
  while ((player == 0 || !catches_sigterm(first)) && std::chrono::steady_clock::now() < deadline) {
    window_watch::drain();
    if (player == 0) player = window_of(w.mapped_windows, first);
    ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the player ended: " << read_text(first_err);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(player, 0u) << "no window appeared: " << read_text(first_err);

  // A window of this test, mapped last and so on top of the player's.
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_TOPLEVEL;
  attributes.wclass = GDK_INPUT_OUTPUT;
  attributes.width = 320;
  attributes.height = 240;
  GdkWindow* cover_window = gdk_window_new(nullptr, &attributes, 0);
  gdk_window_show(cover_window);
  const Window cover = gdk_x11_window_get_xid(cover_window);
  window_watch::drain();
  ASSERT_TRUE(stacked_above(w.root, cover, player));
  const int mapped = w.mapped;
  auto raised = [&] { return stacked_above(w.root, player, cover); };

  {
    SCOPED_TRACE("with the session bus");
    const fsys::path err = home / "second-stderr.txt", out = home / "second-stdout.txt";
    const pid_t second = spawn_player(environment(bus.address), home, err, out);
    ASSERT_GT(second, 0);
    auto status = wait_for(second, 60000, window_watch::drain);
    ASSERT_TRUE(status.has_value()) << "the second launch kept running";
    EXPECT_EQ(*status, 0) << read_text(err);
    EXPECT_EQ(read_text(out), "Dorvex Player is already running: its window was brought to the front.\n");
    while (!raised() && std::chrono::steady_clock::now() < deadline) {
      window_watch::drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(raised()) << "the running player's window stayed behind";
    EXPECT_EQ(w.mapped, mapped) << "the second launch showed a window";
  }
  {
    SCOPED_TRACE("without a session bus");
    const fsys::path err = home / "third-stderr.txt";
    const pid_t third = spawn_player(environment(std::nullopt), home, err);
    ASSERT_GT(third, 0);
    auto status = wait_for(third, 60000, window_watch::drain);
    ASSERT_TRUE(status.has_value()) << "the third launch kept running";
    EXPECT_NE(*status, 0);
    EXPECT_NE(read_text(err).find(
                  "Could not start Dorvex Player: The game's data is in use by another running Dorvex Player.\n"),
              std::string::npos)
        << read_text(err);
    window_watch::drain();
    EXPECT_EQ(w.mapped, mapped) << "the turned-away launch showed a window";
  }

  gdk_window_destroy(cover_window);
  kill(first, SIGTERM);
  auto status = wait_for(first, 60000, window_watch::drain);
  ASSERT_TRUE(status.has_value()) << "the player did not exit";
  EXPECT_EQ(*status, 0) << read_text(first_err);
}

}  // namespace
