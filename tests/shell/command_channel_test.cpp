// The command channel shared by the window and the loopback host: framework
// command grants, picker-scoped file access, argument decoding and the
// threads that commands run on.
#include "command_channel.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app_config.h"

using namespace dorvex::platform;
namespace fsys = std::filesystem;

namespace {

// Answers on the spot with whatever `next` holds, so a test decides beforehand which path is
// "picked" and no window opens. An empty `next` plays the cancelled picker. `last` and the two
// counters show what the channel passed on and whether it asked at all.
struct fake_pickers : picker_service {
  std::optional<std::string> next;
  picker_options last;
  int opens = 0, saves = 0;
  // `done` runs before open returns, so the channel gets its answer inside its own call and not
  // later from another thread.
  void open(const picker_options& o, std::function<void(std::optional<std::string>)> done) override {
    ++opens;
    last = o;
    done(next);
  }
  void save(const picker_options& o, std::function<void(std::optional<std::string>)> done) override {
    ++saves;
    last = o;
    done(next);
  }
};

// Opened as binary so that NUL and 0xFF bytes come back unchanged. A file that cannot be opened
// gives an empty string, which then fails the comparison in the test instead of throwing.
std::string slurp(const fsys::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives a test its own channel over an empty directory, with real thread pools and fake pickers.
// The application side is reduced to one echo command, so what the tests see is the work of the
// channel: routing, decoding, grants and file access.
class Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs out of each other's directory. What an
    // earlier run with the same name left behind is removed first, because two tests count the
    // directory's entries.
    dir = fsys::temp_directory_path() / ("dorvex-channel-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fsys::remove_all(dir);
    fsys::create_directories(dir);
    channel_services s;
    // One name for each way of running a command. Other names end as unknown, which the channel
    // answers with "command missing not found" for the name "missing".
    s.app.route = [](std::string_view name) {
      if (name == "where") return command_route::inline_call;
      if (name == "tick") return command_route::worker;
      if (name == "start_level") return command_route::blocking;
      return command_route::unknown;
    };
    s.app.run = [](const std::string&, command_input in) {
      // Linux limits a thread name to 15 characters and a closing NUL, so 16 bytes are enough.
      // Without the cut at the NUL the padding would stay in the string and no comparison with a
      // plain name would match.
      std::string name(16, '\0');
      pthread_getname_np(pthread_self(), name.data(), name.size());
      name.resize(name.find('\0'));
      // Sends the input back in the reply, so a test can tell whether the body arrived as raw
      // bytes or as parsed JSON.
      return command_output::value({{"thread", name}, {"raw", in.raw}, {"json", in.json}, {"bytes", in.bytes}});
    };
    s.workers = &workers;
    s.blocking = &blocking;
    s.events = &hub;
    s.files = &files;
    s.pickers = &pickers;
    // The application's own grants and not a list made for the test, so the refusals below check
    // what the window is really given.
    s.grants = dorvex::config::window_grants();
    s.transport_name = "window";
    // The services hold plain pointers to members of this fixture, which therefore have to outlive
    // the channel.
    chan = std::make_unique<command_channel>(std::move(s));
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    // Deleting entries needs write and search permission on the directory, which is why its mode
    // is set just before.
    fsys::remove_all(dir);
  }

  // Makes a blocking call out of the channel's callback, so inline, pooled and framework commands
  // can be tested in the same way. The default content type suits JSON arguments; raw bodies name
  // their own.
  channel_reply call(const std::string& name, const std::string& body,
                     const std::string& content_type = "application/json",
                     std::optional<std::string> args_header = std::nullopt) {
    std::promise<channel_reply> p;
    auto f = p.get_future();
    // The callback refers to the local promise, so it has to fire while this function still waits,
    // and just once: a second set_value would throw.
    chan->handle({name, content_type, body, args_header}, [&p](channel_reply r) { p.set_value(std::move(r)); });
    // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return f.get();
  }
  channel_reply call_json(const std::string& name, const nlohmann::json& args) { return call(name, args.dump()); }
  // The body is taken up by the file's bytes, so the path travels beside it as percent-encoded
  // JSON in the argument header.
  channel_reply write(const std::string& path, const std::string& bytes) {
    return call("plugin:fs|write_file", bytes, "application/octet-stream",
                percent_encode(nlohmann::json({{"path", path}}).dump()));
  }

  fsys::path dir;
  event_hub hub;
  // Starts without any allowed path in each test; a path gets in through a picker's answer.
  file_scope files;
  fake_pickers pickers;
  // The names given to the two pools are what the echo command reports for `tick` and
  // `start_level`, so the thread test depends on them.
  task_pool workers{1, 1, std::chrono::seconds(1), "test-worker"};
  task_pool blocking{0, 2, std::chrono::seconds(1), "test-blocking"};
  // Declared last and so destroyed first, while the pools, the hub, the file scope and the pickers
  // it points to still exist.
  std::unique_ptr<command_channel> chan;
};

// The steps build on each other: a check on `rom` or `out` gives a different answer before and
// after the matching picker call, so their order matters.
TEST_F(Channel, FileCommandsReachOnlyPickedPaths) {
  const std::string rom = (dir / "game.gbc").string();
  const std::string other = (dir / "other.gbc").string();
  const std::string out = (dir / "export.dvsave").string();
  // The length 7 is needed because the content starts with a NUL: built from the bare literal the
  // string would be empty. The blank after \xff also ends the hex escape.
  std::ofstream(rom, std::ios::binary) << std::string("\x00\x01\xff rom", 7);
  std::ofstream(other, std::ios::binary) << "secret";

  // Nothing picked yet: every file command is refused.
  EXPECT_EQ(call_json("plugin:fs|stat", {{"path", rom}}).body, "Access to " + rom + " is not allowed.");
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", rom}}).status, 500);
  EXPECT_EQ(write(out, "x").status, 500);
  // The refusal has to come before the file is opened for writing, otherwise an empty file would
  // be left here.
  EXPECT_FALSE(fsys::exists(out));

  pickers.next = rom;
  auto picked = call_json("plugin:dialog|open",
                          {{"options",
                            {{"title", "Choose"},
                             {"filters", {{{"name", "Game Boy Color ROM"}, {"extensions", {"gbc", "gb"}}}}},
                             {"multiple", false}}}});
  EXPECT_EQ(picked.status, 200);
  // The answer is a JSON string, quotes and escapes included, hence the comparison with dump() and
  // not with the bare path.
  EXPECT_EQ(picked.body, nlohmann::json(rom).dump());
  EXPECT_EQ(pickers.last.title, "Choose");
  ASSERT_EQ(pickers.last.filters.size(), 1u);
  EXPECT_EQ(pickers.last.filters[0].second, (std::vector<std::string>{"gbc", "gb"}));

  auto st = call_json("plugin:fs|stat", {{"path", rom}});
  ASSERT_EQ(st.status, 200) << st.body;
  auto info = nlohmann::json::parse(st.body.view());
  EXPECT_EQ(info["size"], 7);
  EXPECT_EQ(info["isFile"], true);
  EXPECT_EQ(info["isDirectory"], false);
  EXPECT_TRUE(info["mtime"].is_number_integer());
  auto rd = call_json("plugin:fs|read_file", {{"path", rom}});
  EXPECT_EQ(rd.status, 200);
  EXPECT_EQ(rd.content_type, "application/octet-stream");
  EXPECT_EQ(rd.body, std::string("\x00\x01\xff rom", 7));
  // The same path spelled differently is still that path; a neighbour is not.
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", (dir / "." / "game.gbc").string()}}).status, 200);
  // It lies in the same folder as the picked file, so this shows that a pick allows one path and
  // not its directory.
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", other}}).status, 500);
  // Resolved, this path is other.gbc, which was not picked; the detour through `sub` must not
  // change the answer.
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", (dir / "sub" / ".." / "other.gbc").string()}}).status, 500);
  // A bare file name is refused although it equals the last part of the picked path.
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", "game.gbc"}}).status, 500);
  // An open-picker path is not writable.
  EXPECT_EQ(write(rom, "overwritten").status, 500);
  EXPECT_EQ(slurp(rom), std::string("\x00\x01\xff rom", 7));

  pickers.next = out;
  // The default path merely reaches the picker as a suggestion. What becomes writable is the path
  // the picker returns, here `out`.
  EXPECT_EQ(call_json("plugin:dialog|save", {{"options", {{"defaultPath", "orlanthe.dvsave"}}}}).status, 200);
  EXPECT_EQ(pickers.last.default_path, "orlanthe.dvsave");
  std::string payload(300000, '\0');
  // 31 is odd, so the pattern runs through all 256 byte values before it repeats: index 8 gives
  // 248, index 9 gives 279 - 256 = 23. A NUL that ends the data or a text conversion would show.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 31);
  auto wr = write(out, payload);
  EXPECT_EQ(wr.status, 200) << wr.body;
  EXPECT_EQ(wr.body, "null");
  // Compared inside EXPECT_TRUE so that a failure does not print 300000 bytes.
  EXPECT_TRUE(slurp(out) == payload);
  // A save-picker path is not readable.
  EXPECT_EQ(call_json("plugin:fs|read_file", {{"path", out}}).status, 500);
  // Overwriting replaces the whole content and leaves no temporary behind.
  EXPECT_EQ(write(out, "short").status, 200);
  EXPECT_EQ(slurp(out), "short");
  // The three entries are game.gbc, other.gbc and export.dvsave; a fourth would be a leftover of
  // the two writes.
  EXPECT_EQ(std::distance(fsys::directory_iterator(dir), fsys::directory_iterator()), 3);

  // A cancelled picker allows nothing.
  pickers.next.reset();
  EXPECT_EQ(call_json("plugin:dialog|open", nlohmann::json::object()).body, "null");
}

TEST_F(Channel, FailedWriteKeepsTheOldFile) {
  const std::string out = (dir / "save.dvsave").string();
  std::ofstream(out) << "old content";
  pickers.next = out;
  call_json("plugin:dialog|save", nlohmann::json::object());
  // A file-size limit makes the write fail part-way, as a full disk would.
  struct rlimit old_limit;
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
  // the write fail with an error code that the channel can report.
  auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  // Lowers the soft limit and keeps the hard one, because an unprivileged process could not raise
  // a lowered hard limit again.
  struct rlimit small = {4096, old_limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 65536 bytes against a limit of 4096, so the write cannot finish. Limit and handler are put
  // back before the checks, which may themselves write to a log file.
  auto r = write(out, std::string(65536, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(r.status, 500);
  // rfind with position 0 tests for a prefix. The rest of the text is the system's reason, which
  // the test leaves open.
  EXPECT_EQ(r.body.view().rfind("Could not write " + out + ": ", 0), 0u) << r.body;
  EXPECT_EQ(slurp(out), "old content");
  // The single entry is save.dvsave itself.
  EXPECT_EQ(std::distance(fsys::directory_iterator(dir), fsys::directory_iterator()), 1) << "a temporary was left";
  // A missing folder is an error too.
  const std::string gone = (dir / "missing" / "save.dvsave").string();
  // The path is picked first, so the error below comes from the write and not from a refused path.
  pickers.next = gone;
  call_json("plugin:dialog|save", nlohmann::json::object());
  EXPECT_EQ(write(gone, "data").body.view().rfind("Could not write " + gone + ": ", 0), 0u);
}

TEST_F(Channel, RefusesUngrantedAndMalformedFrameworkCalls) {
  struct row {
    const char* what;
    std::string name;
    std::string body;
    std::string content_type;
    std::optional<std::string> header;
    std::string error;
  };
  // The first three rows fail on the grant, whatever their arguments; the others are granted
  // commands whose arguments do not decode. The row "write json body" names a path nobody picked
  // and still hears about `data`, so the kind of body is judged before file access. In "%7B%2" the
  // last escape lacks its second digit.
  const row rows[] = {
      {"window change", "plugin:window|set_title", R"({"value":"x"})", "application/json", {},
       "plugin:window|set_title not allowed"},
      {"open a stream", "plugin:fs|open", R"({"path":"/tmp"})", "application/json", {}, "plugin:fs|open not allowed"},
      {"unknown plugin", "plugin:shell|execute", "{}", "application/json", {}, "plugin:shell|execute not allowed"},
      {"stat without path", "plugin:fs|stat", "{}", "application/json", {},
       "invalid args `path` for command `stat`: missing"},
      {"stat with number", "plugin:fs|stat", R"({"path":5})", "application/json", {},
       "invalid args `path` for command `stat`: expected a string"},
      {"stat raw body", "plugin:fs|stat", "abc", "application/octet-stream", {},
       "The arguments of plugin:fs|stat must be a JSON object."},
      {"stat bad json", "plugin:fs|stat", "{", "application/json", {},
       "The arguments of plugin:fs|stat are not valid JSON."},
      {"write without header", "plugin:fs|write_file", "abc", "application/octet-stream", {},
       "invalid args `path` for command `write_file`: missing"},
      {"write bad escape", "plugin:fs|write_file", "abc", "application/octet-stream", "%7B%2", 
       "invalid args `path` for command `write_file`: the argument header is not valid"},
      {"write json body", "plugin:fs|write_file", "[1]", "application/json", percent_encode(R"({"path":"/tmp/x"})"),
       "invalid args `data` for command `write_file`: expected raw bytes"},
      {"listen without event", "plugin:event|listen", "{}", "application/json", {},
       "invalid args `event` for command `listen`: missing"},
  };
  for (const auto& r : rows) {
    auto reply = call(r.name, r.body, r.content_type, r.header);
    EXPECT_EQ(reply.status, 500) << r.what;
    // Errors travel as plain text and not as a quoted JSON string, so the page can show the body
    // as it is.
    EXPECT_EQ(reply.content_type, "text/plain; charset=utf-8") << r.what;
    EXPECT_EQ(reply.body, r.error) << r.what;
  }
  // None of the refused calls got as far as opening a picker.
  EXPECT_EQ(pickers.opens + pickers.saves, 0);
  // listen hands out distinct ids; unlisten answers null.
  auto a = call_json("plugin:event|listen", {{"event", "save-error"}});
  // The same event is used twice on purpose: the id belongs to the listener and not to the event
  // name.
  auto b = call_json("plugin:event|listen", {{"event", "save-error"}});
  EXPECT_EQ(a.status, 200);
  EXPECT_NE(a.body.view(), b.body.view());
  EXPECT_EQ(call_json("plugin:event|unlisten", {{"event", "save-error"}, {"id", 1}}).body, "null");
}

TEST_F(Channel, CommandsRunOnTheirThreadsWithTheirBodies) {
  struct row {
    const char* name;
    std::string body;
    std::string content_type;
    const char* thread;  // "" = the delivering thread
    bool raw;
  };
  // The test thread's own name, read just as the echo command reads it; an inline command must
  // report this one.
  std::string here(16, '\0');
  pthread_getname_np(pthread_self(), here.data(), here.size());
  here.resize(here.find('\0'));
  // An empty body without a content type counts as JSON null, and a charset parameter does not
  // turn JSON into raw bytes. The raw row keeps to 0x00 and 0x01 because the echo goes back as
  // JSON text, which has to be valid UTF-8.
  const row rows[] = {
      {"where", R"({"a":1})", "application/json", "", false},
      {"where", "", "", "", false},
      {"tick", R"({"buttons":8})", "application/json; charset=utf-8", "test-worker", false},
      {"start_level", R"({"scene":3})", "application/json", "test-blocking", false},
      {"where", std::string("\x00\x01", 2), "application/octet-stream", "", true},
  };
  for (const auto& r : rows) {
    auto reply = call(r.name, r.body, r.content_type);
    ASSERT_EQ(reply.status, 200) << r.name << reply.body;
    auto j = nlohmann::json::parse(reply.body.view());
    EXPECT_EQ(j["thread"], *r.thread ? std::string(r.thread) : here) << r.name;
    EXPECT_EQ(j["raw"], r.raw) << r.name;
    if (r.raw) {
      EXPECT_EQ(j["bytes"], r.body);
    } else {
      EXPECT_EQ(j["json"], r.body.empty() ? nlohmann::json() : nlohmann::json::parse(r.body)) << r.name;
    }
  }
  EXPECT_EQ(call("missing", "{}").body, "command missing not found");
}

TEST_F(Channel, JsonTextIsOneValueWithNothingAfterIt) {
  // nlohmann's lexer takes a NUL byte for the end of the input, so a plain parse would accept
  // {"a":1} followed by a NUL and anything after it. The NUL is added as a string of its own since
  // a literal read as a C string would end there.
  const std::string nul(1, '\0');
  struct row {
    const char* what;
    std::string name;
    std::string body;
    std::optional<std::string> header;
  };
  const row rows[] = {
      {"an object and a NUL", "where", R"({"a":1})" + nul, {}},
      {"an array, a NUL and more", "where", "[1,2]" + nul + "[3]", {}},
      {"a NUL before the value", "where", nul + "{}", {}},
      {"a NUL inside a string", "where", "{\"a\":\"x" + nul + "y\"}", {}},
      {"a second value", "where", "{} {}", {}},
      {"a framework call and a NUL", "plugin:event|listen", R"({"event":"save-error"})" + nul, {}},
      {"an argument header and a NUL", "plugin:fs|write_file", "x",
       percent_encode(R"({"path":"/tmp/x"})" + nul)},
  };
  for (const auto& r : rows) {
    // Rows with a header test the JSON inside it, so their body goes out as raw bytes; the others
    // test the body.
    auto reply = call(r.name, r.body, r.header ? "application/octet-stream" : "application/json", r.header);
    EXPECT_EQ(reply.status, 500) << r.what;
    if (r.header) {
      // Faulty JSON in the header is reported under the argument `path`, with the same text as a
      // broken percent escape.
      EXPECT_EQ(reply.body, "invalid args `path` for command `write_file`: the argument header is not valid")
          << r.what;
    } else {
      EXPECT_EQ(reply.body, "The arguments of " + r.name + " are not valid JSON.") << r.what;
    }
  }
  // Trailing white space is no extra value.
  EXPECT_EQ(call("where", "{\"a\":1} \r\n\t").status, 200);
}

TEST_F(Channel, MinusZeroKeepsItsSign) {
  // Read as the integer 0 it would pass every check for a plain unsigned
  // integer; it stays the negative zero the page wrote.
  auto reply = call("where", R"({"buttons":-0,"list":[-0,0,-1],"float":-0.0})");
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto j = nlohmann::json::parse(reply.body.view())["json"];
  // A member, an array element and a value already written as a float: the sign has to survive at
  // any of these places.
  for (const auto* v : {&j["buttons"], &j["list"][0], &j["float"]}) {
    EXPECT_TRUE(v->is_number_float()) << *v;
    // -0.0 == 0.0 holds, so comparing values could not tell the two apart; the sign bit can.
    EXPECT_TRUE(std::signbit(v->get<double>())) << *v;
  }
  // Plain 0 stays an unsigned integer and -1 stays -1, so just the minus zero is treated
  // specially.
  EXPECT_TRUE(j["list"][1].is_number_unsigned());
  EXPECT_EQ(j["list"][2], -1);
}

TEST_F(Channel, StreamedBodiesArriveAsCheckedText) {
  // Leaves files, pickers and grants unset, as this test calls application commands alone.
  channel_services s;
  s.app.route = [](std::string_view) { return command_route::inline_call; };
  s.app.run = [](const std::string&, command_input in) {
    return command_output::value({{"json", in.json}, {"text", in.json_text ? nlohmann::json(*in.json_text) : nullptr}});
  };
  // Decides by name: "bytes" is handed its body as text, while "other" gets the parsed value of
  // the same body.
  s.app.streams_body = [](std::string_view name) { return name == "bytes"; };
  s.workers = &workers;
  s.blocking = &blocking;
  s.events = &hub;
  chan = std::make_unique<command_channel>(std::move(s));

  // The uneven blanks and the line break show that the text arrives as sent and is not written out
  // again from a parsed value.
  const std::string array = "[1, 2,\n 3]";
  auto streamed = nlohmann::json::parse(call("bytes", array).body.view());
  EXPECT_EQ(streamed["text"], array);
  EXPECT_TRUE(streamed["json"].is_null());
  auto parsed = nlohmann::json::parse(call("other", array).body.view());
  EXPECT_TRUE(parsed["text"].is_null());
  EXPECT_EQ(parsed["json"], nlohmann::json::parse(array));
  // The text is checked like any JSON body before the command sees it.
  for (const std::string& bad : {std::string("[1, 2"), std::string("[1]x"), std::string("[1]\0", 4)}) {
    // The third text is given its length of 4, so its closing NUL really is part of the body.
    auto reply = call("bytes", bad);
    EXPECT_EQ(reply.status, 500) << bad;
    EXPECT_EQ(reply.body, "The arguments of bytes are not valid JSON.") << bad;
  }
}

TEST(PercentCoding, DecodesAndRejects) {
  struct row {
    const char* in;
    std::optional<std::string> out;
  };
  // Hex digits count in either case. In "%%41" the first percent sign is followed by "%4", which
  // is no pair of hex digits, so the whole text is refused and not decoded from the second sign
  // on.
  const row rows[] = {
      {"tick", "tick"},
      {"plugin%3Afs%7Cstat", "plugin:fs|stat"},
      {"%7b%22path%22%3a%22%2Ftmp%2Fa%20b%22%7d", R"({"path":"/tmp/a b"})"},
      {"%C3%A9", "\xc3\xa9"},
      {"100%", std::nullopt},
      {"%4", std::nullopt},
      {"%zz", std::nullopt},
      {"%%41", std::nullopt},
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(percent_decode(r.in), r.out) << r.in;
  // Holds the percent sign itself, quotes, blanks and two UTF-8 bytes. An encoder that left "%"
  // alone would make the decoder read "%?#" as an escape and fail.
  const std::string all = "/tmp/Dorvex \xc2\xb7 saves/\"x\"%?#&+=.json";
  EXPECT_EQ(percent_decode(percent_encode(all)), all);
}

}  // namespace
