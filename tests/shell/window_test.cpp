// The desktop window under a virtual X server: its size and title, the page's
// files through the custom scheme, the command channel from inside the page,
// and the autosave veto on close and exit. Skips when no display can be had.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "app_config.h"
#include "support/virtual_display.h"
#include "support/window_driving.h"
#include "asset_table.h"
#include "desktop_app.h"

using namespace dorvex::platform;
using window_driving::pump_for;
using window_driving::pump_until;

namespace {

// Runs one application for the whole suite and drives it from two sides: GTK calls act on the
// window, and scripts evaluated in its page send their results back as JSON. Suite setup prepares
// the display, a temporary home directory and the window; setup trouble is left in two strings
// that SetUp turns into a skip or a failure. The tests share that application, its page and the
// close autosave, so each one leaves them usable for the next. The storage test swaps in a new
// application, and the close test ends with no window, so it has to stay last.
struct fake_autosave {
  int calls = 0;
  std::optional<std::string> failure;
  dorvex::status operator()() {
    ++calls;
    if (failure) return dorvex::fail(*failure);
    return dorvex::success();
  }
};

// Kept at namespace scope because the window event handler outlives open_window and captures
// nothing; the close test changes the outcome through this object. Without a failure set it
// reports success, so a close goes through.
fake_autosave close_autosave;
std::unique_ptr<application> app;
// Non-empty means there is no usable application: SetUp then skips the test before anything
// touches app, which may be null.
std::string skip_reason;
// Held apart from skip_reason because a window that opened but never finished its page is a
// failure, not a reason to skip.
std::string load_failure;
std::string home_dir;

class Window : public ::testing::Test {
 protected:
  // Builds the application with its window and waits for the page.
  static void open_window() {
    app_commands commands;
    // The names cover the ways a command can be routed: echo and fail are answered inline, tick
    // goes to a worker, and anything else is unknown, which the "nope" call relies on.
    commands.route = [](std::string_view name) {
      if (name == "echo" || name == "fail") return command_route::inline_call;
      if (name == "tick") return command_route::worker;
      return command_route::unknown;
    };
    // Apart from fail, the input comes back in the form it arrived: raw bytes as raw bytes, JSON
    // as JSON. That lets the page compare a reply with what it sent, for echo and tick alike.
    commands.run = [](const std::string& name, command_input in) {
      if (name == "fail") return command_output::failure("Could not write");
      if (in.raw) return command_output::raw(in.bytes);
      return command_output::value(in.json);
    };
    app_builder builder;
    builder.plugin(plugin_kind::dialog).plugin(plugin_kind::fs).invoke_handler(commands);
    builder.on_window_event([](window_handle& w, window_event& e) {
      guard_close_with_autosave([] { return close_autosave(); }, w, e);
    });
    builder.launch(launch_options{});
    auto built = builder.build(dorvex::config::build_app_context(asset_table(embedded_assets())));
    // On this path app stays as it was, null, so the reason must be recorded for SetUp to see.
    if (!built) {
      skip_reason = "the window could not be opened: " + built.error();
      return;
    }
    app = std::move(*built);
    // Generous: WebKit's helper processes start slowly on a busy machine.
    if (!pump_until(
            [] { return gtk_widget_get_mapped(app->main_window()) && !webkit_web_view_is_loading(app->web_view()); },
            120000))
      load_failure = "the page did not finish loading in time";
  }

  static void SetUpTestSuite() {
    // start gives back an error text when there is no display. Returning here leaves home_dir
    // empty, which tells the teardown that there is no directory to remove.
    if (auto err = virtual_display::start(true)) {
      skip_reason = *err;
      return;
    }
    // mkdtemp writes the generated name over the X's, so the template has to be a writable array
    // and not a string literal.
    char tmpl[] = "/tmp/dorvex-window-test-XXXXXX";
    home_dir = mkdtemp(tmpl);
    // These are set before the window opens because GLib looks the XDG directories up once and
    // keeps the answer. Page storage then lands under home_dir, where the second application of
    // the storage test finds it again.
    setenv("XDG_DATA_HOME", (home_dir + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_dir + "/cache").c_str(), 1);
    // The file chooser keeps its settings in memory, not in the user's dconf.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    open_window();
  }
  static void TearDownTestSuite() {
    // The application goes first, while its display and its data directory still exist.
    app.reset();
    if (!home_dir.empty()) std::filesystem::remove_all(home_dir);
    virtual_display::stop();
  }
  void SetUp() override {
    if (!skip_reason.empty()) GTEST_SKIP() << "no display: " << skip_reason;
    if (!load_failure.empty()) GTEST_FAIL() << load_failure;
  }

  // Records every event the shell delivers to the page in window.__seen,
  // still passing it to the page's own receiver (installed now or later).
  static void record_page_events() {
    // The list is emptied on every call, but the accessor is installed only once per page.
    // Wrapping a second time would take the recording function itself as inner, and one event
    // would then show up twice. The setter stores the page's own receiver in inner, so a receiver
    // assigned later is still called.
    page_eval(
        "window.__seen = []; if (window.__recording) return true; window.__recording = true;"
        "let inner = window.__dorvexEmit;"
        "Object.defineProperty(window, '__dorvexEmit', {configurable: true,"
        " get() { return (n, p) => { window.__seen.push([n, p]); if (inner) inner(n, p); }; },"
        " set(f) { inner = f; }});"
        "return true;");
  }

  // Runs an async function body in the window's page (window_driving.h).
  static nlohmann::json page_eval(const std::string& body) {
    return window_driving::page_eval(app->web_view(), body, 60000);
  }
};

TEST_F(Window, OpensAtItsSizeWithItsTitleOnThePage) {
  GtkWindow* w = GTK_WINDOW(app->main_window());
  int width = 0, height = 0;
  gtk_window_get_size(w, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 640);
  EXPECT_STREQ(gtk_window_get_title(w), "Dorvex \u00b7 Orlanthe");
  EXPECT_STREQ(webkit_web_view_get_uri(app->web_view()), "dorvex://localhost/index.html");
  EXPECT_TRUE(gtk_window_get_resizable(w));
  GdkRGBA bg;
  webkit_web_view_get_background_color(app->web_view(), &bg);
  // The channels are fractions from 0 to 1. Adding 0.5 before the cast rounds to the nearest step,
  // so a product of 8.9999 still counts as 9 and is not cut to 8.
  EXPECT_EQ(static_cast<int>(bg.red * 255 + 0.5), 9);
  EXPECT_EQ(static_cast<int>(bg.green * 255 + 0.5), 9);
  EXPECT_EQ(static_cast<int>(bg.blue * 255 + 0.5), 11);
  // The platform keeps it at least 320 x 400.
  gtk_window_resize(w, 100, 100);
  // A resize is only a request to the window system; the loop must run before the new size can be
  // read.
  pump_for(300);
  gtk_window_get_size(w, &width, &height);
  EXPECT_GE(width, 320);
  EXPECT_GE(height, 400);
  // Puts the starting size back for the tests that follow.
  gtk_window_resize(w, 640, 640);
  pump_for(100);
}

TEST_F(Window, PageScriptRunsFromTheScheme) {
  // The built page renders into #app from a module script with the
  // crossorigin attribute; the placeholder page has no #app.
  auto rendered = page_eval(
      "const app = document.getElementById('app'); if (!app) return 'no app element';"
      "for (let i = 0; i < 100 && app.childElementCount === 0; ++i) await new Promise(r => setTimeout(r, 50));"
      "return app.childElementCount > 0 ? 'rendered' : 'empty';");
  if (rendered == "no app element") GTEST_SKIP() << "the embedded page is the placeholder";
  EXPECT_EQ(rendered, "rendered");
}

TEST_F(Window, ServesEachEmbeddedFileByteForByteUnderThePolicy) {
  // The page returns only status, length, a 32-bit hash and the content type of each file, not its
  // bytes. The same hash is computed here over the table's copy, so both loops must stay in step.
  asset_table table(embedded_assets());
  for (const auto& a : table.entries()) {
    auto got = page_eval(std::string("const r = await fetch(") + nlohmann::json(a.key).dump() +
                         ");"
                         "const b = new Uint8Array(await r.arrayBuffer());"
                         "let h = 2166136261;"
                         "for (const x of b) { h ^= x; h = Math.imul(h, 16777619) >>> 0; }"
                         "return [r.status, b.length, h, r.headers.get('content-type')];");
    std::string want = *table.read(a.key);
    std::uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended, and the 32-bit product
    // wraps just as Math.imul does; the script's >>> 0 makes its result unsigned to match.
    for (unsigned char x : want) h = (h ^ x) * 16777619u;
    ASSERT_TRUE(got.is_array()) << a.key;
    EXPECT_EQ(got[0], 200) << a.key;
    EXPECT_EQ(got[1], want.size()) << a.key;
    EXPECT_EQ(got[2], h) << a.key;
    EXPECT_EQ(got[3], std::string(content_type_for(a.key))) << a.key;
  }
  auto missing = page_eval("const r = await fetch('/assets/missing.js'); return r.status;");
  EXPECT_EQ(missing, 404);
  // The page's security policy came with it: a connection to anything but
  // its own origin is a reported violation of connect-src.
  auto outside = page_eval(
      "const seen = new Promise(resolve => document.addEventListener('securitypolicyviolation',"
      " e => resolve([e.effectiveDirective, e.blockedURI]), {once: true}));"
      "try { await fetch('http://127.0.0.1:9/x'); } catch (e) {}"
      "return await Promise.race([seen, new Promise(r => setTimeout(() => r('no violation'), 2000))]);");
  // The listener is added before the fetch so the event can't be missed. If none comes within 2
  // seconds the race yields the string 'no violation', which fails here before it is indexed.
  ASSERT_TRUE(outside.is_array()) << outside;
  EXPECT_EQ(outside[0], "connect-src");
  EXPECT_EQ(page_eval("return document.title;"), "Dorvex \u00b7 Orlanthe");
}

TEST_F(Window, AnswersCommandsFromThePage) {
  auto json = page_eval(
      "const r = await fetch('/ipc/echo', {method: 'POST', headers: {'Content-Type': 'application/json'},"
      " body: JSON.stringify({buttons: 3, text: 'caf\\u00e9'})});"
      "return [r.status, r.headers.get('content-type'), await r.json()];");
  EXPECT_EQ(json, nlohmann::json::parse(R"([200, "application/json", {"buttons": 3, "text": "caf\u00e9"}])"));

  // Because 7 is odd, (i * 7) & 255 runs through all 256 byte values, so any text conversion on
  // the way would show. The comparison happens in the page and only its verdict returns. The tick
  // name sends this through the worker route.
  auto raw = page_eval(
      "const body = new Uint8Array(108552); for (let i = 0; i < body.length; ++i) body[i] = (i * 7) & 255;"
      "const r = await fetch('/ipc/tick', {method: 'POST', headers: {'Content-Type': 'application/octet-stream'},"
      " body});"
      "const b = new Uint8Array(await r.arrayBuffer());"
      "let same = b.length === body.length; for (let i = 0; same && i < b.length; ++i) same = b[i] === body[i];"
      "return [r.status, r.headers.get('content-type'), b.length, same];");
  EXPECT_EQ(raw, nlohmann::json::parse(R"([200, "application/octet-stream", 108552, true])"));

  // The name is percent-encoded because plugin names contain ':' and '|'. The reply is read as
  // text, since an error body is the bare message and not JSON.
  auto call = [](const std::string& name) {
    return page_eval("const r = await fetch('/ipc/' + encodeURIComponent(" + nlohmann::json(name).dump() +
                     "), {method: 'POST', headers: {'Content-Type': 'application/json'}, body: '{}'});"
                     "return [r.status, await r.text()];");
  };
  EXPECT_EQ(call("fail"), nlohmann::json::parse(R"([500, "Could not write"])"));
  EXPECT_EQ(call("nope"), nlohmann::json::parse(R"([500, "command nope not found"])"));
  EXPECT_EQ(call("plugin:window|set_title"), nlohmann::json::parse(R"([500, "plugin:window|set_title not allowed"])"));
  // A granted file command still reaches only picked paths.
  auto stat = page_eval(
      "const r = await fetch('/ipc/' + encodeURIComponent('plugin:fs|stat'), {method: 'POST',"
      " headers: {'Content-Type': 'application/json'}, body: JSON.stringify({path: '/etc/passwd'})});"
      "return [r.status, await r.text()];");
  EXPECT_EQ(stat, nlohmann::json::parse(R"([500, "Access to /etc/passwd is not allowed."])"));
}

// The file chooser that a picker command opened, once it is on screen.
GtkWidget* find_file_chooser() {
  // Gives null while no chooser is mapped, so callers can poll it; one that exists but is not
  // shown doesn't count.
  GtkWidget* found = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* l = all; l; l = l->next)
    if (GTK_IS_FILE_CHOOSER(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data))) found = GTK_WIDGET(l->data);
  // The caller owns the list but not the windows in it, so only the list is freed.
  g_list_free(all);
  return found;
}

TEST_F(Window, PickedFilesCanBeReadAndWritten) {
  const std::string rom = home_dir + "/picked game.gbc";
  const std::string out = home_dir + "/exported.dvsave";
  {
    std::ofstream f(rom, std::ios::binary);
    // The page checks the same pattern later as (i * 13) & 255; for example, byte 20 is 260,
    // stored as 4.
    for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(i * 13));
  }
  // Builds the script text of a fetch without running it, so a caller can await it or chain a
  // then. The args are pasted in as a JavaScript object literal.
  auto call = [](const std::string& name, const std::string& args) {
    return "fetch('/ipc/' + encodeURIComponent('" + name +
           "'), {method: 'POST', headers: {'Content-Type': 'application/json'}, body: JSON.stringify(" + args +
           ")})";
  };
  // Not picked yet: refused.
  EXPECT_EQ(page_eval("const r = await " + call("plugin:fs|read_file", "{path: " + nlohmann::json(rom).dump() + "}") +
                      "; return r.status;"),
            500);

  // The page asks for the open picker; the user picks the file.
  page_eval("window.__picked = " + call("plugin:dialog|open", "{options: {title: 'Choose', filters: [{name: 'ROM',"
                                                               " extensions: ['gbc']}]}}") +
            ".then(r => r.json()); return true;");
  // The picker's promise was parked in window.__picked and not awaited: page_eval would otherwise
  // wait for a dialog that only this thread can answer.
  GtkWidget* chooser = nullptr;
  ASSERT_TRUE(pump_until([&] { return (chooser = find_file_chooser()) != nullptr; }, 30000));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chooser)), "Choose");
  gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser), rom.c_str());
  // GTK loads the folder and selects the file asynchronously, so the loop runs before the dialog
  // is accepted.
  pump_for(500);
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
  EXPECT_EQ(page_eval("return await window.__picked;"), rom);
  auto read = page_eval("const r = await " + call("plugin:fs|read_file", "{path: " + nlohmann::json(rom).dump() + "}") +
                        "; const b = new Uint8Array(await r.arrayBuffer());"
                        "let ok = b.length === 4096; for (let i = 0; ok && i < b.length; ++i) ok = b[i] === ((i * 13) & 255);"
                        "return [r.status, ok];");
  EXPECT_EQ(read, nlohmann::json::parse("[200, true]"));

  // The save picker, cancelled: null, and nothing becomes writable.
  page_eval("window.__saved = " + call("plugin:dialog|save", "{options: {defaultPath: 'exported.dvsave'}}") +
            ".then(r => r.json()); return true;");
  ASSERT_TRUE(pump_until([&] { return (chooser = find_file_chooser()) != nullptr; }, 30000));
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  EXPECT_EQ(page_eval("return await window.__saved;"), nullptr);
  // The body carries the file's bytes, so the path travels in a header, as JSON that is
  // percent-encoded to keep it within what a header value may hold.
  auto write = [&](const std::string& path) {
    return page_eval("const r = await fetch('/ipc/' + encodeURIComponent('plugin:fs|write_file'), {method: 'POST',"
                     " headers: {'Content-Type': 'application/octet-stream', 'X-Dorvex-Args':"
                     " encodeURIComponent(JSON.stringify({path: " + nlohmann::json(path).dump() + "}))},"
                     " body: new Uint8Array([1, 2, 3])}); return r.status;");
  };
  EXPECT_EQ(write(out), 500);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(write(rom), 500) << "an open-picker path must not be writable";

  // The save picker, accepted: that path, and only that, becomes writable.
  page_eval("window.__saved = " + call("plugin:dialog|save", "{options: {defaultPath: 'exported.dvsave'}}") +
            ".then(r => r.json()); return true;");
  ASSERT_TRUE(pump_until([&] { return (chooser = find_file_chooser()) != nullptr; }, 30000));
  // Folder and name together must give exactly out, which the picker's answer is compared with
  // below.
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), home_dir.c_str());
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), "exported.dvsave");
  pump_for(300);
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
  EXPECT_EQ(page_eval("return await window.__saved;"), out);
  EXPECT_EQ(write(out), 200);
  std::ifstream saved(out, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, std::string("\x01\x02\x03"));
  EXPECT_EQ(page_eval("const r = await " + call("plugin:fs|read_file", "{path: " + nlohmann::json(out).dump() + "}") +
                      "; return r.status;"),
            500) << "a save-picker path must not be readable";
}

TEST_F(Window, PageStorageSurvivesARestart) {
  const std::string value = "kept-" + std::to_string(::getpid());
  page_eval("localStorage.setItem('dorvex-test', " + nlohmann::json(value).dump() + "); return true;");
  // A second window in a fresh application over the same data directory.
  app.reset();
  // The first application is already destroyed here, and the environment from the suite setup
  // still points at the same data directory.
  open_window();
  // open_window returns nothing and reports trouble only through these strings, so they are
  // checked before the page is used.
  ASSERT_TRUE(app && skip_reason.empty() && load_failure.empty());
  EXPECT_EQ(page_eval("return localStorage.getItem('dorvex-test');"), value);
}

TEST_F(Window, ExitRequestIsVetoedWhileTheAutosaveFails) {
  record_page_events();
  // Separate from close_autosave, so the two call counts can't mix.
  fake_autosave exit_autosave;
  exit_autosave.failure = "Could not write";
  int requests = 0;
  // A termination signal: that exit is vetoed. The next exit request (one
  // from the session, not a second signal, which would end the process at
  // once) goes ahead.
  g_timeout_add(100, [](gpointer) -> gboolean { raise(SIGTERM); return G_SOURCE_REMOVE; }, nullptr);
  // Both timers fire inside run_until_exit, half a second apart, so the veto of the first exit is
  // finished before the second is requested.
  g_timeout_add(600, [](gpointer) -> gboolean { app->request_exit(std::nullopt); return G_SOURCE_REMOVE; }, nullptr);
  int code = app->run_until_exit([&](app_handle& a, run_event& e) {
    // Only exit requests are counted, as && stops at other events. On the second one the failure
    // is cleared before the guard runs the autosave, so that same request succeeds: two requests,
    // two calls.
    if (e.type == run_event::kind::exit_requested && ++requests == 2) exit_autosave.failure.reset();
    guard_exit_with_autosave([&] { return exit_autosave(); }, a, e);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(exit_autosave.calls, 2);
  pump_for(200);
  // The payload is itself JSON text, hence the quotes inside the string. A single entry also shows
  // that the successful second autosave sent no error.
  EXPECT_EQ(page_eval("return window.__seen;"), nlohmann::json::parse(R"([["save-error", "\"Could not write\""]])"));
}

TEST_F(Window, CloseIsVetoedWhileTheAutosaveFails) {
  record_page_events();
  // The object is shared by the suite, so the count starts afresh here.
  close_autosave.calls = 0;
  close_autosave.failure = "Could not write";
  gtk_window_close(GTK_WINDOW(app->main_window()));
  pump_for(300);
  ASSERT_NE(app->main_window(), nullptr) << "the window closed although the autosave failed";
  EXPECT_EQ(close_autosave.calls, 1);
  EXPECT_EQ(page_eval("return window.__seen;"), nlohmann::json::parse(R"([["save-error", "\"Could not write\""]])"));

  // The next close tries again; this time the autosave works and the window goes.
  close_autosave.failure.reset();
  gtk_window_close(GTK_WINDOW(app->main_window()));
  // The window's removal shows as main_window turning null; no page can be evaluated after this.
  EXPECT_TRUE(pump_until([] { return app->main_window() == nullptr; }, 3000));
  EXPECT_EQ(close_autosave.calls, 2);
}

}  // namespace
