// File bytes sent to load_rom and import_save, through the program's own
// commands (player_commands over a test shell) on both carriers: the loopback
// host, driven over raw sockets, and the window's scheme, driven from inside
// the page. Every body a valid request can have reaches the command, up to a
// JSON array of 1 MiB three-digit bytes; past that the command answers unread.
// The window half skips when no display can be had.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "app_config.h"
#include "asset_table.h"
#include "desktop_app.h"
#include "lib/command_bodies.h"
#include "lib/commands.h"
#include "lib/rom_check.h"
#include "loopback_host.h"
#include "run.h"
#include "support/raw_http_client.h"
#include "support/shell_support.h"
#include "support/window_driving.h"
#include "support/virtual_display.h"

using namespace dorvex::platform;

namespace {

namespace fs = std::filesystem;
using dorvex::testing::ShellRig;
using window_driving::page_eval;
using window_driving::pump_until;

constexpr std::size_t kCap = dorvex::BODY_CAP;

// A body as both carriers build it: the bytes for the socket, and a script
// expression for the page that gives the same body (a string or a
// Uint8Array); `image()` in the page gives the test cartridge's bytes.
struct body {
  std::string content_type;
  std::function<std::string()> bytes;
  std::string script;
};

body raw_fill(std::size_t n, unsigned char value) {
  return {"application/octet-stream", [=] { return std::string(n, static_cast<char>(value)); },
          "new Uint8Array(" + std::to_string(n) + ").fill(" + std::to_string(value) + ")"};
}

body raw_image() {
  return {"application/octet-stream",
          [] {
            const auto& image = dorvex::testing::accepted_image();
            return std::string(image.begin(), image.end());
          },
          "await image()"};
}

// How an array is written: what opens it, what stands between two elements,
// what closes it.
struct layout {
  std::string open, separator, close;
  // The same three as script string literals.
  std::string script(const std::string& elements) const {
    auto literal = [](const std::string& text) { return nlohmann::json(text).dump(); };
    return literal(open) + " + " + elements + ".join(" + literal(separator) + ") + " + literal(close);
  }
};
const layout compact{"[", ",", "]"};
// As common JSON writers put it by default.
const layout spaced{"[", ", ", "]"};
// One number a line, indented by four spaces.
const layout lines{"[\n    ", ",\n    ", "\n]"};

// [v,v,...,v] with n elements, written without spaces unless told.
body json_fill(std::size_t n, const std::string& value, const layout& how = compact) {
  return {"application/json",
          [=] {
            std::string s = how.open;
            s.reserve(n * (value.size() + how.separator.size()) + how.open.size() + how.close.size());
            for (std::size_t i = 0; i < n; ++i) {
              if (i) s += how.separator;
              s += value;
            }
            return s + how.close;
          },
          how.script("Array(" + std::to_string(n) + ").fill('" + value + "')")};
}

body json_image(const layout& how = compact) {
  return {"application/json",
          [=] {
            std::string s = how.open;
            bool first = true;
            for (auto b : dorvex::testing::accepted_image()) {
              if (!first) s += how.separator;
              first = false;
              s += std::to_string(b);
            }
            return s + how.close;
          },
          how.script("Array.from(await image())")};
}

// An array of one element padded with spaces to n bytes in all.
body json_padded(std::size_t n) {
  return {"application/json", [=] { return "[1" + std::string(n - 3, ' ') + "]"; },
          "'[1' + ' '.repeat(" + std::to_string(n - 3) + ") + ']'"};
}

body json_text(const std::string& text) {
  return {"application/json", [=] { return text; }, nlohmann::json(text).dump()};
}

struct row {
  const char* what;
  std::string command;
  body sent;
  bool needs_image;        // only when this build accepts the test cartridge
  std::string answer;      // the command's error text, or "" for success
  nlohmann::json success;  // the success value when answer is ""
  bool over_limit = false; // longer than the transport reads
};

// In order: the imports first, while no game is loaded.
std::vector<row> rows() {
  const std::size_t limit = dorvex::MAX_REQUEST_BODY;
  return {
      {"import: raw, one byte over", "import_save", raw_fill(kCap + 1, 0), false, dorvex::FILE_TOO_LARGE, {}},
      {"import: over the transport's limit", "import_save", raw_fill(limit + 1, 0), false, dorvex::FILE_TOO_LARGE,
       {}, true},
      {"import: an object", "import_save", json_text("{\"bytes\":[1]}"), false, dorvex::EXPECTED_FILE_BYTES, {}},
      {"import: no game yet", "import_save", raw_fill(200, 1), false, dorvex::OPEN_A_ROM_FIRST, {}},
      {"raw, exactly 1 MiB", "load_rom", raw_fill(kCap, 0xA5), false, dorvex::ROM_WRONG_DIGEST, {}},
      {"raw, one byte over", "load_rom", raw_fill(kCap + 1, 0xA5), false, dorvex::FILE_TOO_LARGE, {}},
      {"array of 1 MiB ones", "load_rom", json_fill(kCap, "1"), false, dorvex::ROM_WRONG_DIGEST, {}},
      {"array of 1 MiB 255s: the longest valid body", "load_rom", json_fill(kCap, "255"), false,
       dorvex::ROM_WRONG_DIGEST, {}},
      {"array one element over", "load_rom", json_fill(kCap + 1, "1"), false, dorvex::FILE_TOO_LARGE, {}},
      {"array of 1 MiB 255s written with a space after each comma", "load_rom", json_fill(kCap, "255", spaced), false,
       dorvex::ROM_WRONG_DIGEST, {}},
      {"array of 1 MiB 255s, one a line", "load_rom", json_fill(kCap, "255", lines), false, dorvex::ROM_WRONG_DIGEST,
       {}},
      {"spaced array one element over", "load_rom", json_fill(kCap + 1, "255", spaced), false,
       dorvex::FILE_TOO_LARGE, {}},
      {"array followed by a NUL", "load_rom", json_text(std::string("[1,2]\0", 6)), false,
       "The arguments of load_rom are not valid JSON.", {}},
      {"array holding -0", "load_rom", json_text("[1,-0]"), false, dorvex::INVALID_FILE_BYTES, {}},
      {"array holding 256", "load_rom", json_text("[1,256]"), false, dorvex::INVALID_FILE_BYTES, {}},
      {"array holding 1.0", "load_rom", json_text("[1.0]"), false, dorvex::INVALID_FILE_BYTES, {}},
      {"array holding -1", "load_rom", json_text("[-1]"), false, dorvex::INVALID_FILE_BYTES, {}},
      {"an object", "load_rom", json_text("{}"), false, dorvex::EXPECTED_FILE_BYTES, {}},
      {"a string", "load_rom", json_text("\"abc\""), false, dorvex::EXPECTED_FILE_BYTES, {}},
      {"raw over the transport's limit", "load_rom", raw_fill(limit + 1, 0xA5), false, dorvex::FILE_TOO_LARGE, {},
       true},
      {"array of 255s one element over", "load_rom", json_fill(kCap + 1, "255"), false, dorvex::FILE_TOO_LARGE, {}},
      {"array padded past the transport's limit", "load_rom", json_padded(limit + 1), false, dorvex::FILE_TOO_LARGE,
       {}, true},
      {"the game, raw", "load_rom", raw_image(), true, "", ""},
      {"the game as an array", "load_rom", json_image(), true, "", ""},
      {"the game as an array written with a space after each comma", "load_rom", json_image(spaced), true, "", ""},
      {"the game as an array, one number a line", "load_rom", json_image(lines), true, "", ""},
      {"tick followed by a NUL", "tick", json_text(std::string("{\"buttons\":0}\0", 14)), false,
       "The arguments of tick are not valid JSON.", {}},
      {"tick with buttons -0", "tick", json_text("{\"buttons\":-0}"), false,
       "invalid args `buttons` for command `tick`: expected an integer from 0 to 255", {}},
      {"lives -0", "set_starting_lives", json_text("{\"lives\":-0,\"applyCurrent\":false}"), false,
       "invalid args `lives` for command `set_starting_lives`: expected an integer from 0 to 255", {}},
      {"tick over the transport's limit", "tick", raw_fill(limit + 1, 0), false,
       dorvex::request_too_large("tick"), {}, true},
  };
}

// The program's commands over the rig, plus one for the page to fetch the
// test cartridge's bytes from.
app_commands commands_for(ShellRig& rig) {
  app_commands player = player_commands(rig.services);
  app_commands c = player;
  c.route = [route = player.route](std::string_view name) {
    return name == "test_image" ? command_route::inline_call : route(name);
  };
  c.run = [run = player.run](const std::string& name, command_input in) {
    if (name != "test_image") return run(name, std::move(in));
    const auto& image = dorvex::testing::accepted_image();
    return command_output::raw(std::vector<std::uint8_t>(image.begin(), image.end()));
  };
  return c;
}

std::size_t loads(const ShellRig& rig) {
  return static_cast<std::size_t>(std::count(rig.runtime.calls.begin(), rig.runtime.calls.end(), "load"));
}

// Compares one answer (status and body as the carrier delivered it) with the
// row's, and the runtime's load calls with what the row allows.
void check(const row& r, int status, const std::string& text, std::size_t loads_before, std::size_t loads_after) {
  if (r.answer.empty()) {
    EXPECT_EQ(status, 200) << r.what << ": " << text;
    EXPECT_EQ(nlohmann::json::parse(text, nullptr, false), r.success) << r.what;
    EXPECT_EQ(loads_after, loads_before + 1) << r.what;
  } else {
    EXPECT_EQ(status, 500) << r.what;
    EXPECT_EQ(text, r.answer) << r.what;
    EXPECT_EQ(loads_after, loads_before) << r.what << ": a refused body reached the runtime";
  }
}

TEST(CommandBodies, OverTheLoopbackHost) {
  ShellRig rig;
  event_hub hub;
  task_pool workers{2, 2, std::chrono::seconds(1), "test-worker"};
  task_pool blocking{0, 4, std::chrono::seconds(1), "test-blocking"};
  channel_services s;
  s.app = commands_for(rig);
  s.workers = &workers;
  s.blocking = &blocking;
  s.events = &hub;
  s.grants = loopback_grants();
  s.transport_name = "loopback host";
  command_channel channel(std::move(s));
  ASSERT_EQ(channel.body_limit(), dorvex::MAX_REQUEST_BODY);
  loopback_host host(channel, hub, asset_table(embedded_assets()), {});
  ASSERT_TRUE(host.start().ok());
  for (const auto& r : rows()) {
    if (r.needs_image && !dorvex::testing::image_is_accepted()) continue;
    const std::string sent = r.sent.bytes();
    const std::string head = "POST /ipc/" + r.command + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                             std::to_string(host.port()) + "\r\nX-Dorvex-Token: " + host.token() +
                             "\r\nContent-Type: " + r.sent.content_type +
                             "\r\nContent-Length: " + std::to_string(sent.size()) + "\r\n\r\n";
    const std::size_t before = loads(rig);
    rawhttp::connection c(host.port());
    // A body past the limit is answered from the head alone: it is never read.
    ASSERT_TRUE(c.send(r.over_limit ? head : head + sent)) << r.what;
    auto answer = c.read_response(false, 30000);
    ASSERT_TRUE(answer) << r.what;
    check(r, answer->status, answer->body, before, loads(rig));
    if (r.over_limit) {
      EXPECT_TRUE(c.closed_by_peer(5000)) << r.what;
    }
  }
  host.stop();
}

TEST(CommandBodies, InTheWindow) {
  if (auto err = virtual_display::start(true)) GTEST_SKIP() << "no display: " << *err;
  ShellRig rig;
  const fs::path home = rig.base / "window-home";
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  fs::create_directories(home / "cache");
  setenv("GSETTINGS_BACKEND", "memory", 1);
  {
    app_builder builder;
    builder.invoke_handler(commands_for(rig)).launch(launch_options{});
    auto built = builder.build(dorvex::config::build_app_context(asset_table(embedded_assets())));
    if (!built) {
      virtual_display::stop();
      GTEST_SKIP() << "the window could not be opened: " << built.error();
    }
    auto& app = *built;
    ASSERT_EQ(app->channel().body_limit(), dorvex::MAX_REQUEST_BODY);
    ASSERT_TRUE(pump_until([&] { return !webkit_web_view_is_loading(app->web_view()); }, 120000));
    const std::string helpers =
        "const image = async () => new Uint8Array(await (await fetch('/ipc/test_image', {method: 'POST'}))"
        ".arrayBuffer());";
    for (const auto& r : rows()) {
      if (r.needs_image && !dorvex::testing::image_is_accepted()) continue;
      const std::size_t before = loads(rig);
      auto got = page_eval(app->web_view(),
                           helpers + "const body = " + r.sent.script +
                               ";"
                               "const r = await fetch('/ipc/" + r.command +
                               "', {method: 'POST', headers: {'Content-Type': '" + r.sent.content_type +
                               "'}, body});"
                               "return [r.status, await r.text()];",
                           60000);
      ASSERT_TRUE(got.is_array()) << r.what << ": " << got;
      check(r, got[0].get<int>(), got[1].get<std::string>(), before, loads(rig));
    }
  }
  virtual_display::stop();
}

}  // namespace
