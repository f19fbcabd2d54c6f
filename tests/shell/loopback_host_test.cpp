// The loopback HTTP host, driven over raw sockets: its guard rules (token,
// Host, Origin, body limit, framing), the command round trips, the page's
// files and the event stream.
#include "loopback_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "app_config.h"
#include "support/raw_http_client.h"

using namespace dorvex::platform;

namespace {

// What the fixture's commands answer to a body the host did not read.
constexpr const char* kUnread = "The body was not read.";

// Application commands of the fixture: echo the arguments back.
app_commands echo_commands(std::atomic<int>* runs) {
  // The counter is kept by pointer, so it has to outlive the commands. It goes up before anything
  // else is decided, which lets a test show that a refused request never reached a command.
  app_commands c;
  // Covers both ways of running a command: echo and fail inline, tick on the worker pool. Any
  // other name is unknown here.
  c.route = [](std::string_view name) {
    if (name == "echo" || name == "fail") return command_route::inline_call;
    if (name == "tick") return command_route::worker;
    return command_route::unknown;
  };
  c.run = [runs](const std::string& name, command_input in) {
    ++*runs;
    if (name == "fail") return command_output::failure("Could not write \u00e9");
    // Has to come before the look at the body, because a body over the limit was never read and
    // there is nothing to echo.
    if (in.too_large) return command_output::failure(kUnread);
    if (in.raw) return command_output::raw(in.bytes);
    return command_output::value(in.json);
  };
  return c;
}

class LoopbackHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The channel is handed pointers to the fixture's counter, pools and event hub, so these
    // members have to live longer than the channel.
    channel_services s;
    s.app = echo_commands(&runs);
    s.workers = &workers;
    s.blocking = &blocking;
    s.events = &hub;
    s.grants = loopback_grants();
    s.transport_name = "loopback host";
    channel = std::make_unique<command_channel>(std::move(s));
    loopback_options o;
    // Short enough for keep-alive comments to turn up between events during a test, which the
    // stream test has to cope with.
    o.keepalive_interval_ms = 200;
    host = std::make_unique<loopback_host>(*channel, hub, asset_table(embedded_assets()),
                                           [](std::string_view origin) {
                                             return dorvex::config::content_security_policy(origin);
                                           },
                                           o);
    // The port is known only once the host has started, so the Host header and the expected
    // addresses are built from it afterwards.
    auto started = host->start();
    ASSERT_TRUE(started.ok()) << started.error();
    port = std::to_string(host->port());
  }
  // Stops the host while the channel, hub and pools are still there. A test may have stopped it
  // already, so stop has to bear a second call.
  void TearDown() override { host->stop(); }

  std::string host_header() const { return "127.0.0.1:" + port; }

  // A command request with the right host and token unless overridden.
  std::string ipc(const std::string& name, const std::string& body,
                  const std::string& content_type = "application/json", const std::string& extra = "") const {
    // Extra header lines must each end with their own line break, since they are placed directly
    // before the blank line that closes the head. The length is taken from the body, so the
    // request is always framed correctly unless extra says otherwise.
    return "POST /ipc/" + name + " HTTP/1.1\r\nHost: " + host_header() + "\r\nX-Dorvex-Token: " + host->token() +
           "\r\nContent-Type: " + content_type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           extra + "\r\n" + body;
  }

  // Opens a new connection for each request. Without an answer the test is marked failed and goes
  // on with an empty response, so callers need no check of their own.
  rawhttp::response exchange(const std::string& request) {
    rawhttp::connection c(host->port());
    EXPECT_TRUE(c.ok());
    EXPECT_TRUE(c.send(request));
    auto r = c.read_response();
    EXPECT_TRUE(r.has_value()) << "no response to:\n" << request.substr(0, 300);
    return r.value_or(rawhttp::response{});
  }

  // Atomic because commands count on the host's or a pool's threads while the test reads it.
  std::atomic<int> runs{0};
  event_hub hub;
  task_pool workers{2, 2, std::chrono::seconds(1), "test-worker"};
  task_pool blocking{0, 4, std::chrono::seconds(1), "test-blocking"};
  // Declared after the hub and the pools and before the host. Members are destroyed in reverse, so
  // the host goes first, then the channel it refers to, then what the channel uses.
  std::unique_ptr<command_channel> channel;
  std::unique_ptr<loopback_host> host;
  std::string port;
};

TEST_F(LoopbackHost, TokenIsPerProcessRandomHexAndPrintedUrlCarriesIt) {
  // Sixty-four hexadecimal digits stand for 32 bytes.
  EXPECT_EQ(host->token().size(), 64u);
  EXPECT_EQ(host->token().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(host->url(), "http://127.0.0.1:" + port + "/?token=" + host->token());
  auto other = random_token_hex();
  ASSERT_TRUE(other);
  EXPECT_NE(*other, host->token());
}

// Changes one thing at a time in a request that is otherwise right, so a refusal can be put down
// to that one thing. Three rows must pass; they show that the base request is good and that the
// refusals are not blanket ones.
TEST_F(LoopbackHost, GuardRulesRefuseWithBareForbidden) {
  const std::string body = "{\"a\":1}";
  const std::string tok = host->token();
  std::string wrong_tok = tok;
  // Picks a digit that is sure to differ while the token keeps its length and its alphabet, so
  // nothing but the comparison of the value can refuse it.
  wrong_tok[10] = wrong_tok[10] == 'a' ? 'b' : 'a';
  // Takes whole header lines, so an empty string leaves the header out and a doubled one sends it
  // twice.
  auto req = [&](const std::string& host_line, const std::string& token_line, const std::string& extra) {
    return "POST /ipc/echo HTTP/1.1\r\n" + host_line + token_line +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
           "\r\n" + body;
  };
  const std::string good_host = "Host: 127.0.0.1:" + port + "\r\n";
  const std::string good_tok = "X-Dorvex-Token: " + tok + "\r\n";
  struct row {
    const char* what;
    std::string request;
    int status;
  };
  const row rows[] = {
      {"all right", req(good_host, good_tok, ""), 200},
      {"localhost name", req("Host: localhost:" + port + "\r\n", good_tok, ""), 200},
      {"own origin", req(good_host, good_tok, "Origin: http://127.0.0.1:" + port + "\r\n"), 200},
      {"no token", req(good_host, "", ""), 403},
      {"wrong token", req(good_host, "X-Dorvex-Token: " + wrong_tok + "\r\n", ""), 403},
      {"short token", req(good_host, "X-Dorvex-Token: " + tok.substr(1) + "\r\n", ""), 403},
      {"token only in query", "POST /ipc/echo?token=" + tok + " HTTP/1.1\r\n" + good_host +
                                  "Content-Type: application/json\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body,
       403},
      {"no host", req("", good_tok, ""), 403},
      {"other port", req("Host: 127.0.0.1:1\r\n", good_tok, ""), 403},
      {"foreign name", req("Host: attacker.example:" + port + "\r\n", good_tok, ""), 403},
      {"host without port", req("Host: 127.0.0.1\r\n", good_tok, ""), 403},
      {"two hosts", req(good_host + good_host, good_tok, ""), 403},
      {"foreign origin", req(good_host, good_tok, "Origin: http://attacker.example\r\n"), 403},
      {"null origin", req(good_host, good_tok, "Origin: null\r\n"), 403},
      {"other name's origin", req(good_host, good_tok, "Origin: http://localhost:" + port + "\r\n"), 403},
      {"https origin", req(good_host, good_tok, "Origin: https://127.0.0.1:" + port + "\r\n"), 403},
  };
  for (const auto& r : rows) {
    int before = runs.load();
    auto resp = exchange(r.request);
    EXPECT_EQ(resp.status, r.status) << r.what;
    if (r.status == 403) {
      // A refusal says nothing about its reason: the body is empty and its length is given as 0.
      EXPECT_EQ(resp.body, "") << r.what;
      EXPECT_EQ(resp.header("content-length"), "0") << r.what;
      EXPECT_EQ(runs.load(), before) << r.what << ": the command ran";
    } else {
      EXPECT_EQ(resp.body, body) << r.what;
    }
    // Holds for accepted requests too: no answer may carry a header that lets a page of another
    // origin read it.
    for (const auto& [name, value] : resp.headers) EXPECT_NE(name.rfind("access-control-", 0), 0u) << r.what;
  }
}

// The requests stop after the head, so an answer can come only from a host that decides without
// waiting for a body. The command counter must not move in any row.
TEST_F(LoopbackHost, FramingAndSizeRefusalsComeBeforeTheBodyIsRead) {
  // Host and token are right, so a refusal of a request built on this head comes from the framing
  // or the size and not from the guard.
  const std::string head = "POST /ipc/echo HTTP/1.1\r\nHost: " + host_header() + "\r\nX-Dorvex-Token: " +
                           host->token() + "\r\nContent-Type: application/octet-stream\r\n";
  struct row {
    const char* what;
    std::string request;  // headers only: a server that waits for the body never answers
    int status;
  };
  // Chunked encoding alone is answered with 411, but together with a length it is 400, because the
  // two disagree about where the body ends. Two equal lengths are refused as well.
  const row rows[] = {
      {"chunked upload", head + "Transfer-Encoding: chunked\r\n\r\n", 411},
      {"chunked and length", head + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n", 400},
      {"length not a number", head + "Content-Length: 12a\r\n\r\n", 400},
      {"negative length", head + "Content-Length: -1\r\n\r\n", 400},
      {"two lengths", head + "Content-Length: 5\r\nContent-Length: 5\r\n\r\n", 400},
      {"folded header", head + "Content-Length: 5\r\n continued\r\n\r\n", 400},
      {"bad request line", std::string("POST  /ipc/echo HTTP/1.1\r\nHost: ") + host_header() + "\r\n\r\n", 400},
      {"not http", "HELLO\r\n\r\n", 400},
      {"old version", "GET / HTTP/2.0\r\nHost: " + host_header() + "\r\n\r\n", 505},
      {"absolute target", "GET http://127.0.0.1:" + port + "/ HTTP/1.1\r\nHost: " + host_header() + "\r\n\r\n", 400},
      {"headers too large", head + "X-Filler: " + std::string(20000, 'x') + "\r\n\r\n", 431},
  };
  for (const auto& r : rows) {
    int before = runs.load();
    rawhttp::connection c(host->port());
    ASSERT_TRUE(c.send(r.request)) << r.what;
    auto resp = c.read_response();
    ASSERT_TRUE(resp.has_value()) << r.what << ": no answer without the body";
    EXPECT_EQ(resp->status, r.status) << r.what;
    EXPECT_EQ(runs.load(), before) << r.what;
    // With the body unread the host cannot tell where a next request would begin, so the
    // connection cannot be used again.
    EXPECT_TRUE(c.closed_by_peer()) << r.what << ": the connection must not wait for the unread body";
  }
}

// The limit itself is still allowed: exactly that many bytes are echoed, and one more reaches the
// command marked as too large, without its bytes.
TEST_F(LoopbackHost, BodiesOverTheLimitReachTheCommandUnread) {
  const std::size_t limit = channel->body_limit();
  std::string at_limit(limit, 'x');
  auto ok = exchange(ipc("echo", at_limit, "application/octet-stream"));
  EXPECT_EQ(ok.status, 200);
  // Compared inside a boolean check so that a failure does not print two bodies of the full size.
  EXPECT_TRUE(ok.body == at_limit);
  EXPECT_EQ(runs.load(), 1);

  // One byte more, or far more: the command answers with its own text as
  // soon as the head has arrived, and the connection ends without waiting for
  // the body. A client that sends the body meanwhile still gets the answer.
  const std::string head = "POST /ipc/echo HTTP/1.1\r\nHost: " + host_header() + "\r\nX-Dorvex-Token: " +
                           host->token() + "\r\nContent-Type: application/octet-stream\r\n";
  struct row {
    const char* what;
    std::string request;
  };
  // The first three rows never send a body, so waiting for it would show as a missing answer. The
  // row that asks to continue must get the final answer directly, since a 100 would invite the
  // body. The last row really sends all its bytes.
  const row rows[] = {
      {"one over, head only", head + "Content-Length: " + std::to_string(limit + 1) + "\r\n\r\n"},
      {"far over, head only", head + "Content-Length: 999999999999\r\n\r\n"},
      {"asks to continue", head + "Content-Length: " + std::to_string(limit + 1) + "\r\nExpect: 100-continue\r\n\r\n"},
      {"one over, body sent", ipc("echo", at_limit + "y", "application/octet-stream")},
  };
  for (const auto& r : rows) {
    int before = runs.load();
    rawhttp::connection c(host->port());
    // At most the first 1,048,576 bytes go out before the answer is read; a longer request sends
    // its remainder afterwards.
    ASSERT_TRUE(c.send(r.request.substr(0, 1 << 20))) << r.what;
    auto over = c.read_response();
    ASSERT_TRUE(over) << r.what;
    EXPECT_EQ(over->status, 500) << r.what << ": no 100 Continue, no bare refusal";
    EXPECT_EQ(over->body, kUnread) << r.what;
    EXPECT_EQ(over->header("connection"), "close") << r.what;
    // Unlike the framing refusals, this one comes from the command itself, so the counter goes up
    // by exactly one.
    EXPECT_EQ(runs.load(), before + 1) << r.what;
    // The start is capped at the request's size because substr throws beyond it; for a short
    // request this sends nothing. The result is ignored, since the host may have closed the
    // connection by now.
    c.send(r.request.substr(std::min<std::size_t>(r.request.size(), 1 << 20)));
    EXPECT_TRUE(c.closed_by_peer(5000)) << r.what;
  }
  // Past the limit a page-file request is refused unread as well.
  rawhttp::connection c(host->port());
  ASSERT_TRUE(c.send("GET / HTTP/1.1\r\nHost: " + host_header() + "\r\nContent-Length: " +
                     std::to_string(limit + 1) + "\r\n\r\n"));
  auto page = c.read_response();
  ASSERT_TRUE(page);
  // No command stands behind a page file that could give its own text, so the host answers with
  // the plain status for a body that is too large.
  EXPECT_EQ(page->status, 413);
  EXPECT_TRUE(c.closed_by_peer());
}

TEST_F(LoopbackHost, JsonAndRawBodiesRoundTrip) {
  std::string json = R"({"buttons":255,"nested":[1,2.5,{"text":"caf\u00e9 \u00b7 \ud83d\ude00"}],"flag":true,"none":null})";
  auto j = exchange(ipc("echo", json));
  EXPECT_EQ(j.status, 200);
  EXPECT_EQ(j.header("content-type"), "application/json");
  EXPECT_EQ(nlohmann::json::parse(j.body), nlohmann::json::parse(json));

  std::string raw(108552, '\0');
  // A fixed seed gives the same bytes on every run. They take arbitrary values, so a body treated
  // as text somewhere on the way would come back changed.
  std::mt19937 rng(7);
  for (auto& ch : raw) ch = static_cast<char>(rng());
  auto r = exchange(ipc("echo", raw, "application/octet-stream"));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "application/octet-stream");
  EXPECT_TRUE(r.body == raw);

  // An empty raw body stays raw and empty.
  auto e = exchange(ipc("echo", "", "application/octet-stream"));
  EXPECT_EQ(e.status, 200);
  // The type has to survive even without a single byte; otherwise an empty raw answer could not be
  // told from an empty JSON one.
  EXPECT_EQ(e.header("content-type"), "application/octet-stream");
  EXPECT_EQ(e.body, "");

  // A command on the worker pool answers the same way.
  auto t = exchange(ipc("tick", R"({"buttons":1})"));
  EXPECT_EQ(t.status, 200);
  EXPECT_EQ(nlohmann::json::parse(t.body), nlohmann::json::parse(R"({"buttons":1})"));
}

TEST_F(LoopbackHost, CommandAnswersAndRefusals) {
  struct row {
    const char* what;
    std::string name;
    std::string body;
    std::string content_type;
    int status;
    std::string answer;  // exact body expected ("*" = any)
  };
  // The names are percent-encoded in the path, %3A for the colon and %7C for the bar, and the
  // refusal texts show them decoded. The plugin commands for files, dialogs and windows are known
  // names that the loopback grants do not cover, hence "not allowed" and not "not found".
  const row rows[] = {
      {"error text", "fail", "{}", "application/json", 500, "Could not write \u00e9"},
      {"unknown command", "nope", "{}", "application/json", 500, "command nope not found"},
      {"encoded name", "plugin%3Aevent%7Clisten", R"({"event":"save-error"})", "application/json", 200, "*"},
      {"file read over http", "plugin%3Afs%7Cread_file", R"({"path":"/etc/passwd"})", "application/json", 500,
       "plugin:fs|read_file not allowed"},
      {"file write over http", "plugin%3Afs%7Cwrite_file", "x", "application/octet-stream", 500,
       "plugin:fs|write_file not allowed"},
      {"picker over http", "plugin%3Adialog%7Copen", "{}", "application/json", 500,
       "plugin:dialog|open not allowed"},
      {"window command", "plugin%3Awindow%7Cset_title", R"({"value":"x"})", "application/json", 500,
       "plugin:window|set_title not allowed"},
      {"bad json", "echo", "{", "application/json", 500, "The arguments of echo are not valid JSON."},
      {"other body type", "echo", "a=1", "application/x-www-form-urlencoded", 500,
       "The arguments of echo have an unsupported type."},
  };
  for (const auto& r : rows) {
    auto resp = exchange(ipc(r.name, r.body, r.content_type));
    EXPECT_EQ(resp.status, r.status) << r.what;
    // Failures of a command, unknown names and ungranted ones all take the same form: status 500
    // with the message as plain text.
    if (r.status == 500) {
      EXPECT_EQ(resp.header("content-type"), "text/plain; charset=utf-8") << r.what;
    }
    if (r.answer != "*") {
      EXPECT_EQ(resp.body, r.answer) << r.what;
    }
  }
  // Malformed percent-encoding in the name and wrong methods.
  EXPECT_EQ(exchange(ipc("bad%zz", "{}")).status, 404);
  // The path is a valid command and the token is right, so nothing but the method can be the
  // reason for the refusal.
  auto get = exchange("GET /ipc/echo HTTP/1.1\r\nHost: " + host_header() + "\r\nX-Dorvex-Token: " + host->token() +
                      "\r\n\r\n");
  EXPECT_EQ(get.status, 405);
}

// Everything here runs over one connection, so each step also shows that the step before left the
// stream at the start of a new request.
TEST_F(LoopbackHost, KeepAlivePipeliningAndContinue) {
  rawhttp::connection c(host->port());
  // Both requests leave in a single send. The host has to keep the second while it answers the
  // first, and the answers must come in the order of the requests.
  ASSERT_TRUE(c.send(ipc("echo", "[1]") + ipc("echo", "[2]")));
  auto a = c.read_response();
  auto b = c.read_response();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->body, "[1]");
  EXPECT_EQ(b->body, "[2]");
  // The same connection goes on serving after a refused request without a body.
  ASSERT_TRUE(c.send("POST /ipc/echo HTTP/1.1\r\nHost: " + host_header() + "\r\nContent-Length: 0\r\n\r\n"));
  auto refused = c.read_response();
  ASSERT_TRUE(refused);
  // The token is missing, but the declared body is empty, so nothing unread is left in the stream
  // and the connection can stay open.
  EXPECT_EQ(refused->status, 403);
  std::string req = ipc("echo", "[3]", "application/json", "Expect: 100-continue\r\n");
  // Cuts off the three bytes of the body, "[3]", so that the host sees a complete head and a
  // client waiting to be told to go on.
  std::string head = req.substr(0, req.size() - 3);
  ASSERT_TRUE(c.send(head));
  auto cont = c.read_response();
  ASSERT_TRUE(cont);
  // The interim answer is read as a response of its own; the real one follows after the body.
  EXPECT_EQ(cont->status, 100);
  ASSERT_TRUE(c.send("[3]"));
  auto d = c.read_response();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->body, "[3]");
  // Connection: close is honoured.
  ASSERT_TRUE(c.send(ipc("echo", "[4]", "application/json", "Connection: close\r\n")));
  auto e = c.read_response();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->body, "[4]");
  EXPECT_TRUE(c.closed_by_peer());
}

TEST_F(LoopbackHost, ServesEveryEmbeddedFileByteForByteWithThePolicy) {
  // A second table built from the same embedded files gives the expected bytes, independently of
  // the one the host holds.
  asset_table table(embedded_assets());
  // With an empty table the loop below would pass without having asked for anything.
  ASSERT_FALSE(table.entries().empty());
  rawhttp::connection c(host->port());
  for (const auto& a : table.entries()) {
    // The page's files need no token.
    ASSERT_TRUE(c.send(std::string("GET ") + a.key + " HTTP/1.1\r\nHost: " + host_header() + "\r\n\r\n"));
    auto r = c.read_response();
    ASSERT_TRUE(r) << a.key;
    EXPECT_EQ(r->status, 200) << a.key;
    EXPECT_TRUE(r->body == *table.read(a.key)) << a.key;
    EXPECT_EQ(r->header("content-type"), std::string(content_type_for(a.key))) << a.key;
  }
  ASSERT_TRUE(c.send("GET /?token=" + host->token() + " HTTP/1.1\r\nHost: " + host_header() + "\r\n\r\n"));
  auto index = c.read_response();
  ASSERT_TRUE(index);
  EXPECT_EQ(index->status, 200);
  // The bare path stands for the index page, and the query with the token does not take part in
  // the lookup.
  EXPECT_TRUE(index->body == *table.read("/index.html"));
  // The policy names the host's own address with the port it was given, so it can be written out
  // only after the start.
  EXPECT_EQ(index->header("content-security-policy"),
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; connect-src ipc: "
            "http://127.0.0.1:" + port + "; media-src 'self' blob:");
  // Paths are matched exactly: another case, a trailing slash, a doubled slash or a dot segment is
  // not tidied up into an existing name.
  for (const char* missing : {"/missing.js", "/index.html/", "/INDEX.HTML", "//index.html", "/./index.html"}) {
    ASSERT_TRUE(c.send(std::string("GET ") + missing + " HTTP/1.1\r\nHost: " + host_header() + "\r\n\r\n"));
    auto r = c.read_response();
    ASSERT_TRUE(r) << missing;
    EXPECT_EQ(r->status, 404) << missing;
  }
  ASSERT_TRUE(c.send("GET / HTTP/1.1\r\nHost: attacker.example:" + port + "\r\n\r\n"));
  auto foreign = c.read_response();
  ASSERT_TRUE(foreign);
  // The page's files need no token, but the rule about the Host header applies to them all the
  // same.
  EXPECT_EQ(foreign->status, 403);
}

TEST_F(LoopbackHost, EventStreamDeliversSaveErrorToEveryListener) {
  auto open_stream = [&](rawhttp::connection& c, const std::string& target, const std::string& extra = "") {
    EXPECT_TRUE(c.send("GET " + target + " HTTP/1.1\r\nHost: " + host_header() + "\r\n" + extra + "\r\n"));
  };
  // Held in optionals so that the connections can be dropped in the middle of the test, which is
  // how the end of a client is tried.
  std::optional<rawhttp::connection> one(std::in_place, host->port()), two(std::in_place, host->port());
  // A stream accepts the token in the query as well as in the header, whereas a command accepts it
  // in the header only.
  open_stream(*one, "/events?token=" + host->token());
  open_stream(*two, "/events", "X-Dorvex-Token: " + host->token() + "\r\n");
  for (auto* c : {&*one, &*two}) {
    auto head = c->read_until("\r\n\r\n");
    ASSERT_TRUE(head);
    EXPECT_NE(head->find("HTTP/1.1 200"), std::string::npos);
    EXPECT_NE(head->find("Content-Type: text/event-stream"), std::string::npos);
    EXPECT_EQ(head->find("Access-Control-"), std::string::npos);
    // Waits for the greeting of both streams before anything is sent, as an event emitted earlier
    // might find fewer than two listeners.
    ASSERT_TRUE(c->read_until(": connected\n\n"));
  }
  // The result is the number of listeners reached. The text goes out as a JSON string, in which
  // the line break is escaped, so it fits on a single data line and cannot end the event early.
  EXPECT_EQ(hub.emit_all("save-error", nlohmann::json("Could not write\nto disk").dump()), 2u);
  for (auto* c : {&*one, &*two}) {
    // An event ends at a blank line. Keep-alive comments end the same way and begin with a colon,
    // and at 200 ms apart some may be waiting ahead of the event.
    auto frame = c->read_until("\n\n");
    ASSERT_TRUE(frame);
    // Keep-alive comments may come first.
    while (frame->rfind(":", 0) == 0) frame = c->read_until("\n\n");
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, "event: save-error\ndata: \"Could not write\\nto disk\"\n\n");
  }

  // Refused streams.
  for (const std::string& target :
       {std::string("/events"), "/events?token=" + host->token().substr(2), std::string("/events?token=")}) {
    rawhttp::connection bad(host->port());
    open_stream(bad, target);
    auto r = bad.read_response();
    ASSERT_TRUE(r) << target;
    EXPECT_EQ(r->status, 403) << target;
  }
  // The token is right this time, so the refusal rests on the origin alone.
  rawhttp::connection foreign(host->port());
  open_stream(foreign, "/events?token=" + host->token(), "Origin: http://attacker.example\r\n");
  auto r = foreign.read_response();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 403);

  // Clients that go away stop listening.
  one.reset();
  two.reset();
  // The host learns that a client has gone some time after the connection closes, so the count is
  // polled for up to five seconds.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (hub.listener_count() != 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(hub.listener_count(), 0u);
}

TEST_F(LoopbackHost, StopEndsOpenConnectionsAndStreams) {
  rawhttp::connection stream(host->port());
  ASSERT_TRUE(stream.send("GET /events?token=" + host->token() + " HTTP/1.1\r\nHost: " + host_header() + "\r\n\r\n"));
  // Makes sure the stream is established before the stop, so that a live listener is there to be
  // ended.
  ASSERT_TRUE(stream.read_until(": connected\n\n"));
  // Answered once and then left open, this connection stands for one that is kept alive between
  // requests.
  rawhttp::connection idle(host->port());
  ASSERT_TRUE(idle.send(ipc("echo", "[]")));
  ASSERT_TRUE(idle.read_response());
  host->stop();
  EXPECT_TRUE(stream.closed_by_peer());
  EXPECT_TRUE(idle.closed_by_peer());
  // Checked without any waiting: when stop returns, the streams must already have left the hub.
  EXPECT_EQ(hub.listener_count(), 0u);
}

// Slow and silent clients against the connection slots, on a host of its own
// with short deadlines.
class LoopbackSlots : public ::testing::Test {
 protected:
  // Takes the place of SetUp because each test chooses its own limits. It has to be called before
  // anything uses the host, which does not exist until then.
  void start(loopback_options o) {
    channel_services s;
    s.app = echo_commands(&runs);
    s.workers = &workers;
    s.blocking = &blocking;
    s.events = &hub;
    s.grants = loopback_grants();
    channel = std::make_unique<command_channel>(std::move(s));
    // No policy function is given here; these tests look at slots and deadlines and not at the
    // headers of the page's files.
    host = std::make_unique<loopback_host>(*channel, hub, asset_table(embedded_assets()), nullptr, o);
    auto started = host->start();
    ASSERT_TRUE(started.ok()) << started.error();
  }
  void TearDown() override {
    // The host is missing if a test ended before calling start.
    if (host) host->stop();
  }

  // A complete request with the right host and token, used both as the one that must be served and
  // as the way for a connection to show its token.
  std::string valid(const std::string& body) const {
    return "POST /ipc/echo HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(host->port()) +
           "\r\nX-Dorvex-Token: " + host->token() + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  std::atomic<int> runs{0};
  event_hub hub;
  task_pool workers{2, 2, std::chrono::seconds(1), "test-worker"};
  task_pool blocking{0, 4, std::chrono::seconds(1), "test-blocking"};
  std::unique_ptr<command_channel> channel;
  std::unique_ptr<loopback_host> host;
};

TEST_F(LoopbackSlots, ARequestHasOneDeadlineHoweverItsBytesTrickleIn) {
  loopback_options o;
  o.request_timeout_ms = 500;
  start(o);
  using clock = std::chrono::steady_clock;
  // Ends after a header line and without the blank line, so the head is never complete, however
  // much of it arrives.
  const std::string head = "POST /ipc/echo HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(host->port()) +
                           "\r\nContent-Type: application/json\r\nX-Filler: " + std::string(200, 'x') + "\r\n";
  struct row {
    const char* what;
    // The shortest one, fifty blank lines, is 100 bytes and would take about five seconds to send,
    // ten times the deadline.
    std::string trickle;  // sent a byte every 50 ms, far longer than the deadline
  };
  const row rows[] = {
      {"head a byte at a time", head},
      {"blank lines before a head", [] {
         std::string lines;
         for (int i = 0; i < 50; ++i) lines += "\r\n";
         return lines;
       }()},
      {"body a byte at a time", valid(std::string(200, ' ')).substr(0, 250)},
  };
  for (const auto& r : rows) {
    rawhttp::connection c(host->port());
    ASSERT_TRUE(c.ok());
    const auto begin = clock::now();
    std::optional<rawhttp::response> answer;
    for (size_t i = 0; i < r.trickle.size() && !answer; ++i) {
      // The host may have closed the connection already; a request with no answer by then is
      // reported after the loop.
      if (!c.send(r.trickle.substr(i, 1))) break;
      // Waiting up to 50 ms for an answer also sets the pace of the trickle, so no separate sleep
      // is needed.
      answer = c.read_response(false, 50);
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - begin).count();
    ASSERT_TRUE(answer) << r.what << ": still open after " << took << " ms";
    EXPECT_EQ(answer->status, 408) << r.what;
    // The lower bound allows a little less than the 500 ms, for differences in timing. The upper
    // one stays well under the five seconds of the shortest trickle, so a deadline restarted by
    // each byte cannot pass.
    EXPECT_GE(took, 450) << r.what;
    EXPECT_LT(took, 2500) << r.what;
    EXPECT_TRUE(c.closed_by_peer()) << r.what;
  }
  EXPECT_EQ(runs.load(), 0);
  // The deadline is the request's, not the connection's: requests spaced
  // wider than it on one connection are each answered.
  rawhttp::connection c(host->port());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(c.send(valid("[" + std::to_string(i) + "]")));
    auto r = c.read_response();
    ASSERT_TRUE(r) << i;
    EXPECT_EQ(r->body, "[" + std::to_string(i) + "]");
    // Longer than the 500 ms allowed for a request, so the second request would fail if the time
    // between requests counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
}

TEST_F(LoopbackSlots, ConnectionsWithoutTheTokenGiveWayToOnesWithIt) {
  loopback_options o;
  o.request_timeout_ms = 5000;  // the slow sender stays within it for the whole test
  start(o);
  // The numbers of connections below, 64 and 63, are worked out from this default, so a change of
  // the default should fail here first.
  ASSERT_EQ(o.max_connections, 64u);
  // Every slot taken: silent connections, and one sending its head slowly.
  std::vector<std::unique_ptr<rawhttp::connection>> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(std::make_unique<rawhttp::connection>(host->port()));
    ASSERT_TRUE(idle.back()->ok()) << i;
  }
  // The 65th connection for 64 slots, so idle[0] has to go. The page's connection is the 66th and
  // costs idle[1] its slot, while idle[63] must remain open.
  rawhttp::connection slow(host->port());
  // The head arrives in pieces, so this client looks busy without ever having shown a token.
  ASSERT_TRUE(slow.send("P"));
  ASSERT_TRUE(slow.send("O"));

  // A request with the token is answered at once, on a slot given up by the
  // oldest connection without one.
  rawhttp::connection page(host->port());
  ASSERT_TRUE(page.send(valid("[1]")));
  auto answer = page.read_response(false, 2000);
  ASSERT_TRUE(answer) << "no answer while slow and silent clients hold the slots";
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "[1]");
  EXPECT_TRUE(idle[0]->closed_by_peer(2000));
  EXPECT_TRUE(idle[1]->closed_by_peer(2000));
  EXPECT_FALSE(idle[63]->closed_by_peer(200)) << "more connections closed than room was needed for";

  // Once it has shown the token, the page's connection keeps its slot however
  // many newcomers arrive.
  std::vector<std::unique_ptr<rawhttp::connection>> more;
  // More newcomers than there are slots, so every connection without a token, the slow sender
  // included, is pushed out, while the page's connection has to survive them all.
  for (int i = 0; i < 80; ++i) more.push_back(std::make_unique<rawhttp::connection>(host->port()));
  ASSERT_TRUE(page.send(valid("[2]")));
  answer = page.read_response(false, 2000);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "[2]");

  // Slots all held by connections that showed the token: a newcomer is told
  // the host is busy.
  std::vector<std::unique_ptr<rawhttp::connection>> pages;
  // Together with the page's connection these make 64, all of which have shown the token. Each is
  // answered before the next one connects, so its slot is settled by then.
  for (int i = 0; i < 63; ++i) {
    pages.push_back(std::make_unique<rawhttp::connection>(host->port()));
    ASSERT_TRUE(pages.back()->send(valid("[3]")));
    auto r = pages.back()->read_response(false, 2000);
    ASSERT_TRUE(r) << i;
    ASSERT_EQ(r->status, 200) << i;
  }
  rawhttp::connection late(host->port());
  // Nothing was sent on this connection; the host refuses it as soon as it arrives and does not
  // wait for a request.
  auto busy = late.read_response(false, 2000);
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->status, 503);
  EXPECT_TRUE(slow.closed_by_peer(2000)) << "the slow sender kept a slot";
  // The two requests of the page's connection and the 63 after it; nothing else ever got as far as
  // a command.
  EXPECT_EQ(runs.load(), 65);
}

// A client that asks for answers and never reads them. Its receive buffer is
// small, so the host's send stalls after a few kilobytes.
class stalled_reader {
 public:
  stalled_reader(std::uint16_t port, const std::string& requests) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, because the size of the receive window is agreed on from the buffer
    // when the connection is made. The system may round the value up.
    int size = 4096;
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // All the requests have to be taken by one send, or the reader does not count as ready.
    // MSG_NOSIGNAL turns a closed connection into an error instead of a signal that would end the
    // test program.
    ok_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
          ::send(fd_, requests.data(), requests.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(requests.size());
  }
  ~stalled_reader() { ::close(fd_); }
  // A copy would close the same descriptor a second time, so copying is ruled out; collections
  // hold these by pointer.
  stalled_reader(const stalled_reader&) = delete;
  stalled_reader& operator=(const stalled_reader&) = delete;

  bool ok() const { return ok_; }
  // True once the host has begun answering: bytes wait, unread.
  bool answer_started(int timeout_ms) const {
    // Polling takes nothing out of the buffer, so looking for an answer does not relieve the
    // stall.
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0;
  }
  // Reads what arrived until the host ends the connection; false when it is
  // still open at the time-out.
  bool ended_by_host(int timeout_ms) const {
    // One deadline for the whole call: each round waits only for what is left of it, so a host
    // that keeps sending cannot stretch the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    char sink[65536];
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      // Zero is an orderly end and a negative result a reset connection. A host dropping a client
      // with unsent answers may cause either, so both count as ended.
      if (::recv(fd_, sink, sizeof sink, 0) <= 0) return true;
    }
  }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

// The largest of the page's files: the one whose answers fill a socket first.
std::string largest_page_file() {
  asset_table table(embedded_assets());
  std::string key;
  std::size_t size = 0;
  for (const auto& a : table.entries()) {
    auto data = table.read(a.key);
    // Strictly greater, so the first of several equal files is kept, and files that are empty or
    // cannot be read never win. If there is no other, the key stays empty.
    if (data && data->size() > size) {
      size = data->size();
      key = a.key;
    }
  }
  return key;
}

// The requests are joined into one text to be sent at a stroke. They carry no token, which the
// page's files do not ask for.
std::string page_file_requests(std::uint16_t port, const std::string& key, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "GET " + key + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
  return out;
}

// The same rule as for silent connections, but here the host is in the middle of sending. A slot
// has to be given up even though its thread of work is stuck on a client that takes nothing.
TEST_F(LoopbackSlots, ClientsThatNeverReadThePageFilesGiveWay) {
  loopback_options o;
  // Two minutes, so that a slot freed during this test was given up for the newcomer and did not
  // simply run out of time.
  o.request_timeout_ms = 120000;  // no deadline frees a slot during the test
  start(o);
  const std::string key = largest_page_file();
  ASSERT_FALSE(key.empty());
  // Every slot held by a connection without the token, each asking for the
  // largest page file forty times over and reading none of it.
  const std::string requests = page_file_requests(host->port(), key, 40);
  std::vector<std::unique_ptr<stalled_reader>> readers;
  for (int i = 0; i < 64; ++i) {
    readers.push_back(std::make_unique<stalled_reader>(host->port(), requests));
    ASSERT_TRUE(readers.back()->ok()) << i;
  }
  // Waits until every connection has begun to receive, so that the slots are held by answers under
  // way and not by requests still to be read.
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(readers[i]->answer_started(10000)) << i << ": never answered";

  // A request with the token is answered on the slot of one of them.
  rawhttp::connection page(host->port());
  ASSERT_TRUE(page.send(valid("[1]")));
  auto answer = page.read_response(false, 10000);
  ASSERT_TRUE(answer) << "no answer while stalled readers hold the slots";
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "[1]");
  // The first reader connected before the others, and the oldest connection without a token is the
  // one to make room.
  EXPECT_TRUE(readers[0]->ended_by_host(10000)) << "the oldest stalled reader kept its connection";
  // Requests for page files do not pass through the commands, so the one run is the page's own.
  EXPECT_EQ(runs.load(), 1);
}

TEST_F(LoopbackSlots, AClientThatStopsReadingLosesItsSlotAtTheDeadline) {
  loopback_options o;
  o.request_timeout_ms = 500;
  // With a single slot there is no other connection that could make room, so nothing but the
  // deadline can free it.
  o.max_connections = 1;
  start(o);
  // The one slot, held by a connection that showed the token and then asks
  // for page files it never reads: it cannot be made to give way.
  stalled_reader stalled(host->port(), valid("[]") + page_file_requests(host->port(), largest_page_file(), 40));
  ASSERT_TRUE(stalled.ok());
  // From here on the first command's token has been seen and answers are flowing, so the wait
  // measured below is the host's wait to send.
  ASSERT_TRUE(stalled.answer_started(10000));

  // Once its answer has waited past the deadline the host drops it, and a
  // newcomer gets the slot.
  std::optional<rawhttp::response> answer;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // It is not known when the stalled answer passes its deadline, so new connections are tried
  // again and again, for at most thirty seconds in all.
  while (!answer && std::chrono::steady_clock::now() < give_up) {
    rawhttp::connection late(host->port());
    if (late.send(valid("[2]"))) {
      auto r = late.read_response(false, 5000);
      // While the slot is taken a newcomer may be told the host is busy; that is an answer too, so
      // only a 200 ends the loop.
      if (r && r->status == 200) answer = r;
    }
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(answer) << "the slot of a client that stopped reading was never freed";
  EXPECT_EQ(answer->body, "[2]");
  // Reading begins only now. What was already on its way arrives first, and then the end that the
  // host put to the connection.
  EXPECT_TRUE(stalled.ended_by_host(10000));
}

}  // namespace
