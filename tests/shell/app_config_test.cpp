// The built-in application configuration and the process-start helpers.
#include "app_config.h"

#include <pthread.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "asset_table.h"
#include "desktop_app.h"

using namespace dorvex;

namespace {

// Checks fixed expectations against the built-in configuration and the helpers that run at process
// start. The configuration tests build a context from the embedded asset table and compare its
// identity, window, icon and command grants with literals, then try the policy text and the
// version parser by themselves. The process-start tests feed tables of arguments, changed
// environment variables and stack sizes to the platform helpers and look at both accepted and
// refused input. The tests share no fixture, but the data directory test changes the environment
// of the whole process while it runs.
TEST(AppConfig, IdentityWindowAndGrants) {
  auto ctx = config::build_app_context(platform::asset_table(platform::embedded_assets()));
  EXPECT_EQ(ctx.product_name, "Dorvex Player");
  EXPECT_EQ(ctx.version.text(), "0.1.0");
  EXPECT_EQ(ctx.identifier, "org.dorvex.player");
  EXPECT_EQ(ctx.package.crate_name, "dorvex-player");
  EXPECT_TRUE(ctx.package.authors.empty());
  EXPECT_EQ(ctx.bundle_icons, (std::vector<std::string>{"icons/icon.icns", "icons/icon.png"}));
  ASSERT_EQ(ctx.windows.size(), 1u);
  const auto& w = ctx.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.page, "index.html");
  EXPECT_EQ(w.title, "Dorvex \u00b7 Orlanthe");
  EXPECT_EQ(std::make_pair(w.width, w.height), std::make_pair(640, 640));
  EXPECT_EQ(std::make_pair(w.min_width, w.min_height), std::make_pair(320, 400));
  EXPECT_FALSE(w.max_width || w.max_height || w.x || w.y);
  EXPECT_FALSE(w.center);
  EXPECT_EQ(std::make_tuple(w.background.r, w.background.g, w.background.b, w.background.a),
            std::make_tuple(9, 9, 11, 255));
  EXPECT_TRUE(w.visible && w.focus && w.decorations && w.resizable && w.maximizable && w.minimizable && w.closable);
  EXPECT_FALSE(w.fullscreen || w.maximized || w.transparent || w.always_on_top);
  EXPECT_NE(ctx.assets.find("/" + w.page), nullptr);
  EXPECT_EQ(ctx.granted_commands,
            (std::set<std::string>{"plugin:dialog|open", "plugin:dialog|save", "plugin:fs|stat",
                                   "plugin:fs|read_file", "plugin:fs|write_file", "plugin:event|listen",
                                   "plugin:event|unlisten"}));
}

TEST(AppConfig, WindowIconIsThePagesIconDecoded) {
  platform::asset_table table(platform::embedded_assets());
  const platform::embedded_asset* icon = nullptr;
  // Matches on the start of the key because the rest of the name differs from build to build. If
  // several keys match, the last one is used.
  for (const auto& a : table.entries())
    if (std::string_view(a.key).rfind("/assets/icon-", 0) == 0) icon = &a;
  if (icon == nullptr) GTEST_SKIP() << "the embedded page has no icon (placeholder page)";
  auto ctx = config::build_app_context(table);
  auto decoded = config::decode_png_rgba(*platform::decompress_asset(*icon));
  ASSERT_TRUE(decoded);
  EXPECT_GT(ctx.default_icon.width, 0);
  // Four bytes per pixel with no row padding; the cast widens the product to size_t before it is
  // multiplied out.
  EXPECT_EQ(ctx.default_icon.rgba.size(), static_cast<size_t>(ctx.default_icon.width) * ctx.default_icon.height * 4);
  EXPECT_EQ(ctx.default_icon.rgba, decoded->rgba);
  // Bytes that are not a PNG give an empty optional instead of an exception.
  EXPECT_FALSE(config::decode_png_rgba("not a png").has_value());
}

TEST(AppConfig, SecurityPolicy) {
  EXPECT_EQ(config::content_security_policy(config::page_origin),
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
            "connect-src ipc: dorvex://localhost; media-src 'self' blob:");
}

TEST(AppConfig, VersionParsing) {
  EXPECT_EQ(config::parse_version("0.1.0").text(), "0.1.0");
  EXPECT_EQ(config::parse_version("12.0.345").patch, 345);
  // Exactly three parts are accepted, each a plain decimal number: a missing or extra part, an
  // empty part, a sign, a suffix and a leading zero as in "01.1.0" each throw.
  for (const char* bad : {"", "0.1", "0.1.0.0", "a.b.c", "01.1.0", "0..1", "0.1.-1", "0.1.0-rc"})
    EXPECT_THROW(config::parse_version(bad), std::invalid_argument) << bad;
}

TEST(ProcessStart, LaunchOptions) {
  using platform::parse_launch_options;
  struct row {
    std::vector<std::string> args;
    bool ok;
    bool loopback;
    int port;
  };
  // The bare flag turns the loopback on with port 0, and an explicit port may go up to 65535, the
  // largest 16-bit value. One unknown argument fails the whole parse, even after a valid one.
  const row rows[] = {
      {{}, true, false, 0},
      {{"--loopback-host"}, true, true, 0},
      {{"--loopback-host=8123"}, true, true, 8123},
      {{"--loopback-host=65535"}, true, true, 65535},
      {{"--loopback-host=65536"}, false, false, 0},
      {{"--loopback-host="}, false, false, 0},
      {{"--loopback-host=-1"}, false, false, 0},
      {{"--loopback-host=80x"}, false, false, 0},
      {{"--loopback-host", "--other"}, false, false, 0},
      {{"--loopbackhost"}, false, false, 0},
  };
  for (const auto& r : rows) {
    auto got = parse_launch_options(r.args);
    ASSERT_EQ(got.ok(), r.ok) << (r.args.empty() ? "" : r.args[0]);
    // A refused row has no options to read, so its loopback and port columns are just fillers.
    if (!r.ok) continue;
    EXPECT_EQ(got->loopback, r.loopback);
    EXPECT_EQ(got->loopback_port, r.port);
  }
}

TEST(ProcessStart, DataDirectoryFollowsXdg) {
  const char* saved_xdg = std::getenv("XDG_DATA_HOME");
  const char* saved_home = std::getenv("HOME");
  // Copies are taken because the pointers from getenv may no longer be valid once setenv changes
  // the same variable.
  std::string keep_xdg = saved_xdg ? saved_xdg : "", keep_home = saved_home ? saved_home : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(platform::app_local_data_dir("org.dorvex.player"), "/data/xdg/org.dorvex.player");
  // A relative XDG_DATA_HOME is treated as if it were unset, so the result falls back to
  // .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/dir", 1);
  EXPECT_EQ(platform::app_local_data_dir("org.dorvex.player"), "/home/player/.local/share/org.dorvex.player");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::app_local_data_dir("org.dorvex.player"), "/home/player/.local/share/org.dorvex.player");
  if (saved_xdg) setenv("XDG_DATA_HOME", keep_xdg.c_str(), 1);
  if (saved_home) setenv("HOME", keep_home.c_str(), 1);
}

TEST(ProcessStart, ConfigurationThreadHasAnEightMebibyteStack) {
  size_t stack = 0;
  std::string name(16, '\0');
  bool ran_elsewhere = false;
  pthread_t caller = pthread_self();
  // The lambda writes to this function's locals by reference, so the checks below depend on the
  // thread having finished when the call returns.
  auto err = platform::run_on_thread_with_stack(8 * 1024 * 1024, "gen-app-context", [&] {
    pthread_attr_t attr;
    // Reads the attributes of the running thread, so the size is what the thread really got and
    // not what was asked for. The call initialises attr, which must then be destroyed.
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    pthread_getname_np(pthread_self(), name.data(), name.size());
    ran_elsewhere = !pthread_equal(caller, pthread_self());
  });
  ASSERT_TRUE(err.ok()) << err.error();
  EXPECT_TRUE(ran_elsewhere);
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  // Compared as a C string because the buffer keeps its full 16 bytes: 15 characters of name and
  // the terminating NUL, which is also the longest thread name Linux allows.
  EXPECT_STREQ(name.c_str(), "gen-app-context");
  // A stack the system cannot give is reported with the system's text.
  auto too_small = platform::run_on_thread_with_stack(1, "tiny", [] {});
  // One byte is below the smallest stack a thread may have, so the call must fail and say why.
  ASSERT_FALSE(too_small.ok());
  EXPECT_FALSE(too_small.error().empty());
}

}  // namespace
