// The built page in the real desktop window, wired to the program's own
// commands and runtime, under a private virtual X server: with the test
// cartridge stored as the last image, "Continue" starts the game, ticks flow
// through the command channel and the canvas shows the cartridge's picture.
// Skips when no display can be had, when the embedded page is the
// placeholder, or when this build accepts another image.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_config.h"
#include "support/virtual_display.h"
#include "support/window_driving.h"
#include "asset_table.h"
#include "desktop_app.h"
#include "lib/commands.h"
#include "lib/data_dir.h"
#include "lib/rom_check.h"
#include "lib/services.h"

using namespace dorvex::platform;
using window_driving::pump_for;
using window_driving::pump_until;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPictureOffset = 8;
constexpr std::size_t kPictureBytes = 160 * 144 * 4;

// What the tick command answered, seen from the native side.
struct tick_log {
  std::mutex lock;
  int calls = 0;
  int failures = 0;
  std::optional<std::uint32_t> first_counter;
  std::uint32_t last_counter = 0;
  std::vector<std::uint8_t> last_picture;
};
tick_log ticks;

command_route route_of(std::string_view name) {
  switch (dorvex::command_mode_of(name)) {
    case dorvex::command_mode::direct: return command_route::inline_call;
    case dorvex::command_mode::worker: return command_route::worker;
    case dorvex::command_mode::blocking: return command_route::blocking;
    case dorvex::command_mode::unknown: break;
  }
  return command_route::unknown;
}

// The program's own dispatch, recording each tick's answer on the way out.
command_output run_command(const std::string& name, command_input input) {
  dorvex::command_request request =
      input.raw ? dorvex::command_request::from_bytes(std::vector<std::uint8_t>(input.bytes.begin(), input.bytes.end()))
                : dorvex::command_request::from_json(std::move(input.json));
  dorvex::command_reply reply = dorvex::command_dispatcher(dorvex::default_services(), name, std::move(request));
  if (name == "tick") {
    std::lock_guard<std::mutex> hold(ticks.lock);
    ++ticks.calls;
    if (reply.kind == dorvex::reply_kind::bytes && reply.bytes.size() >= kPictureOffset + kPictureBytes) {
      std::uint32_t counter;
      std::memcpy(&counter, reply.bytes.data() + 4, 4);
      if (!ticks.first_counter) ticks.first_counter = counter;
      ticks.last_counter = counter;
      ticks.last_picture.assign(reply.bytes.begin() + kPictureOffset,
                                reply.bytes.begin() + kPictureOffset + kPictureBytes);
    } else {
      ++ticks.failures;
    }
  }
  switch (reply.kind) {
    case dorvex::reply_kind::json: return command_output::value(std::move(reply.value));
    case dorvex::reply_kind::bytes:
      return command_output::raw(std::string(reply.bytes.begin(), reply.bytes.end()));
    case dorvex::reply_kind::error: return command_output::failure(std::move(reply.error));
    case dorvex::reply_kind::not_found: break;
  }
  return command_output::unknown();
}

std::unique_ptr<application> app;
std::string skip_reason;
std::string setup_failure;
std::string home_dir;

// Runs an async function body in the window's page (window_driving.h).
nlohmann::json page_eval(const std::string& body) { return window_driving::page_eval(app->web_view(), body, 30000); }

class WindowPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
#if !defined(DORVEX_TESTCART_IMAGE) || !defined(DORVEX_ROM_DIGEST_IS_TESTCART)
    skip_reason = "this build accepts another image than the test cartridge";
    return;
#else
    if (!fs::exists(DORVEX_TESTCART_IMAGE)) {
      skip_reason = std::string("the test cartridge is not built: ") + DORVEX_TESTCART_IMAGE;
      return;
    }
    if (auto err = virtual_display::start(false)) {
      skip_reason = "no display: " + *err;
      return;
    }
    char tmpl[] = "/tmp/dorvex-page-smoke-XXXXXX";
    home_dir = mkdtemp(tmpl);
    setenv("XDG_DATA_HOME", (home_dir + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_dir + "/cache").c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);

    // The cartridge stored as the last image, so the main menu offers Continue.
    fs::path dir = fs::path(home_dir) / "data" / dorvex::APPLICATION_IDENTIFIER / dorvex::EXPECTED_ROM_DIGEST;
    fs::create_directories(dir);
    fs::copy_file(DORVEX_TESTCART_IMAGE, dir / dorvex::LAST_ROM_FILE);

    app_builder builder;
    builder.plugin(plugin_kind::dialog).plugin(plugin_kind::fs).invoke_handler({route_of, run_command});
    builder.launch(launch_options{});
    auto built = builder.build(dorvex::config::build_app_context(asset_table(embedded_assets())));
    if (!built) {
      skip_reason = "the window could not be opened: " + built.error();
      return;
    }
    app = std::move(*built);
    if (!pump_until(
            [] { return gtk_widget_get_mapped(app->main_window()) && !webkit_web_view_is_loading(app->web_view()); },
            60000))
      setup_failure = "the page did not finish loading in time";
#endif
  }

  static void TearDownTestSuite() {
    app.reset();
    if (!home_dir.empty()) fs::remove_all(home_dir);
    virtual_display::stop();
  }

  void SetUp() override {
    if (!skip_reason.empty()) GTEST_SKIP() << skip_reason;
    if (!setup_failure.empty()) GTEST_FAIL() << setup_failure;
  }
};

// Wraps the canvas drawing calls so that, once asked, the next picture drawn
// on a connected canvas is read back in the same task (a WebGL drawing buffer
// is cleared once it has been shown). Colours come back as 0xRRGGBB counts.
constexpr const char* kInstallGrab = R"JS(
  if (window.__grab) return true;
  const grab = { wanted: false, result: null };
  window.__grab = grab;
  const count = (data) => {
    const colours = {};
    for (let i = 0; i < data.length; i += 4) {
      const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      colours[key] = (colours[key] || 0) + 1;
    }
    return colours;
  };
  const wrap = (proto, name, read) => {
    const original = proto[name];
    proto[name] = function (...args) {
      const out = original.apply(this, args);
      if (grab.wanted && this.canvas && this.canvas.isConnected) {
        grab.wanted = false;
        grab.result = { kind: name, width: this.canvas.width, height: this.canvas.height, colours: count(read(this)) };
      }
      return out;
    };
  };
  const readGl = (gl) => {
    const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    const data = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, data);
    return data;
  };
  if (window.WebGLRenderingContext) {
    wrap(WebGLRenderingContext.prototype, 'drawArrays', readGl);
    wrap(WebGLRenderingContext.prototype, 'drawElements', readGl);
  }
  wrap(CanvasRenderingContext2D.prototype, 'drawImage',
       (c) => c.getImageData(0, 0, c.canvas.width, c.canvas.height).data);
  return true;
)JS";

TEST_F(WindowPage, ContinuePlaysTheStoredCartridgeOnTheCanvas) {
  auto rendered = page_eval(
      "const app = document.getElementById('app'); if (!app) return 'no app element';"
      "for (let i = 0; i < 200 && app.childElementCount === 0; ++i) await new Promise(r => setTimeout(r, 50));"
      "return app.childElementCount > 0 ? 'rendered' : 'empty';");
  if (rendered == "no app element") GTEST_SKIP() << "the embedded page is the placeholder";
  ASSERT_EQ(rendered, "rendered");
  ASSERT_EQ(page_eval(kInstallGrab), true);

  // The stored image makes the main menu offer Continue; choose it.
  auto clicked = page_eval(
      "const find = () => [...document.querySelectorAll('button')].find(b => b.textContent.trim() === 'Continue');"
      "for (let i = 0; i < 400 && !find(); ++i) await new Promise(r => setTimeout(r, 50));"
      "const b = find(); if (!b) return [...document.querySelectorAll('button')].map(b => b.textContent.trim());"
      "b.click(); return 'clicked';");
  ASSERT_EQ(clicked, "clicked") << "no Continue button among " << clicked;

  ASSERT_TRUE(pump_until(
      [] {
        std::lock_guard<std::mutex> hold(ticks.lock);
        return ticks.calls > 0;
      },
      15000))
      << "no tick reached the shell; page says: "
      << page_eval("return document.querySelector('[role=\"status\"]')?.textContent ?? '';");
  // About a second of play. The cartridge spends its first frames with the
  // screen off, so on a slow (busy or sanitizer) machine wait until the
  // console has shown some frames.
  pump_for(1000);
  pump_until(
      [] {
        std::lock_guard<std::mutex> hold(ticks.lock);
        return ticks.calls >= 10 && ticks.first_counter && ticks.last_counter >= *ticks.first_counter + 10;
      },
      15000);

  EXPECT_EQ(page_eval("return !!document.querySelector('.pause-layer.is-hidden');"), true) << "the game is not playing";
  // No failure shown; a machine without a sound device may say only that.
  auto said = page_eval("return document.querySelector('[role=\"status\"]')?.textContent?.trim() ?? '';");
  EXPECT_TRUE(said == "" || said == "Audio is unavailable. You can still play.") << said;

  std::vector<std::uint8_t> picture;
  {
    std::lock_guard<std::mutex> hold(ticks.lock);
    EXPECT_EQ(ticks.failures, 0);
    EXPECT_GE(ticks.calls, 10) << "the page should keep asking for frames while playing";
    ASSERT_TRUE(ticks.first_counter.has_value());
    EXPECT_GT(ticks.last_counter, *ticks.first_counter) << "the console's frame counter did not advance";
    picture = ticks.last_picture;
  }

  // The cartridge's picture: a checkerboard and a sprite, several colours.
  std::set<std::uint32_t> native;
  for (std::size_t i = 0; i + 3 < picture.size(); i += 4)
    native.insert((std::uint32_t(picture[i]) << 16) | (std::uint32_t(picture[i + 1]) << 8) | picture[i + 2]);
  ASSERT_GE(native.size(), 3u) << "the cartridge's frame is not its picture";

  // The next picture drawn on the canvas, read back in the same task.
  auto grabbed = page_eval(
      "window.__grab.result = null; window.__grab.wanted = true;"
      "for (let i = 0; i < 250 && !window.__grab.result; ++i) await new Promise(r => setTimeout(r, 20));"
      "return window.__grab.result;");
  ASSERT_TRUE(grabbed.is_object()) << "no picture was drawn on the canvas";
  std::uint64_t total = 0, black = 0, known = 0;
  std::set<std::uint32_t> shown;
  for (auto& [key, n] : grabbed["colours"].items()) {
    auto colour = static_cast<std::uint32_t>(std::stoul(key));
    auto count = n.get<std::uint64_t>();
    total += count;
    if (colour == 0) black += count;
    if (native.count(colour)) {
      known += count;
      shown.insert(colour);
    }
  }
  ASSERT_GT(total, 0u);
  // Whole-pixel scaling in the original look: every pixel is either one of the
  // frame's colours or the black around the picture, and every colour of the
  // frame is on screen.
  EXPECT_EQ(known + (native.count(0) ? 0 : black), total)
      << "canvas " << grabbed["width"] << "x" << grabbed["height"] << " via " << grabbed["kind"]
      << " shows colours that are not in the cartridge's frame";
  EXPECT_EQ(shown, native) << "some of the frame's colours are missing from the canvas";
  EXPECT_GT(known, total / 4) << "the picture covers little of the canvas";
}

}  // namespace
