// Round trip of a `tick` through the command channel over the loopback host:
// from the first byte of the request to the last byte of the frame answer.
// Reports the median and the 99th percentile of single round trips.
//
//   BM_TickRoundTrip/stub: the channel alone, answering a frame-sized body
//     (95,120 bytes: 738 stereo samples) without running the machine.
//   BM_TickRoundTrip/game: the real command with the project's test cartridge
//     loaded (skipped when the cartridge is not built).
//   BM_TickRoundTrip/window: the frame-sized answer through the window's
//     custom scheme, timed inside the page from fetch() to the last byte
//     (on a private Xvfb; skipped when none can be started). The page's
//     clock counts whole milliseconds: mean_us is the finer figure.
//   BM_TickRoundTrip/window_floor: the same with an empty answer: what a
//     round trip through the window costs before any frame bytes move.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app_config.h"
#include "commands.h"
#include "desktop_app.h"
#include "loopback_host.h"
#include "shell/support/raw_http_client.h"

using namespace dorvex::platform;

namespace {

constexpr std::size_t frame_bytes = 8 + 160 * 144 * 4 + 738 * 4;

// A frame-sized answer shaped like a real one: the header, opaque pixels of
// every colour value, then the samples. (The bytes matter to encodings that
// treat some byte values differently from others.)
std::string sample_frame() {
    std::string f(frame_bytes, '\0');
    f[0] = static_cast<char>(738 & 0xff);
    f[1] = static_cast<char>(738 >> 8);
    std::uint32_t x = 12345;
    for (std::size_t i = 8; i < frame_bytes; ++i) {
        x = x * 1103515245u + 12345u;
        const bool alpha = i < 8 + 160 * 144 * 4 && (i - 8) % 4 == 3;
        f[i] = static_cast<char>(alpha ? 0xff : (x >> 16) & 0xff);
    }
    return f;
}

void report(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
    // The page's clock ticks in whole milliseconds; the mean of many samples is
    // still finer than that.
    double sum = 0;
    for (double x : us) sum += x;
    state.counters["mean_us"] = sum / static_cast<double>(us.size());
}

void round_trips(benchmark::State& state, loopback_host& host, std::size_t expect_bytes) {
    rawhttp::connection c(host.port());
    const std::string body = R"({"buttons":0})";
    const std::string request = "POST /ipc/tick HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(host.port()) +
        "\r\nX-Dorvex-Token: " + host.token() +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::vector<double> us;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        c.send(request);
        auto r = c.read_response();
        auto end = std::chrono::steady_clock::now();
        if (!r || r->status != 200 || (expect_bytes && r->body.size() != expect_bytes)) {
            state.SkipWithError(
                r ? ("tick answered " + std::to_string(r->status) + ": " + r->body.substr(0, 80)).c_str()
                  : "no answer");
            break;
        }
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(r->body.size()));
    }
    report(state, us);
}

struct host_fixture {
    event_hub hub;
    task_pool workers{2, 2, std::chrono::seconds(10), "bench-worker"};
    task_pool blocking{0, 4, std::chrono::seconds(10), "bench-blocking"};
    std::unique_ptr<command_channel> channel;
    std::unique_ptr<loopback_host> host;
    dorvex::status started = dorvex::success();

    explicit host_fixture(app_commands commands) {
        channel_services s;
        s.app = std::move(commands);
        s.workers = &workers;
        s.blocking = &blocking;
        s.events = &hub;
        s.grants = loopback_grants();
        s.transport_name = "loopback host";
        channel = std::make_unique<command_channel>(std::move(s));
        host = std::make_unique<loopback_host>(*channel, hub, asset_table(embedded_assets()), [](std::string_view o) {
            return dorvex::config::content_security_policy(o);
        });
        started = host->start();
    }
};

void BM_TickRoundTripStub(benchmark::State& state) {
    const std::string frame = sample_frame();
    app_commands commands;
    commands.route = [](std::string_view n) { return n == "tick" ? command_route::worker : command_route::unknown; };
    commands.run = [&frame](const std::string&, command_input) { return command_output::raw(frame); };
    host_fixture f(commands);
    if (!f.started) return state.SkipWithError(f.started.error().c_str());
    round_trips(state, *f.host, frame_bytes);
}
BENCHMARK(BM_TickRoundTripStub)->Name("BM_TickRoundTrip/stub")->Iterations(2000)->UseRealTime();

void BM_TickRoundTripGame(benchmark::State& state) {
#ifdef DORVEX_TESTCART_IMAGE
    std::ifstream in(DORVEX_TESTCART_IMAGE, std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (image.empty()) {
        state.SkipWithError("the test cartridge is not built");
        return;
    }
    auto data = std::filesystem::temp_directory_path() / "dorvex-tick-bench";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    auto load = dorvex::command_dispatcher(dorvex::default_services(), "load_rom",
                                           dorvex::command_request::from_bytes({image.begin(), image.end()}));
    if (load.kind == dorvex::reply_kind::error) {
        state.SkipWithError(("load_rom: " + load.error).c_str());
        return;
    }
    app_commands commands;
    commands.route = [](std::string_view n) { return n == "tick" ? command_route::worker : command_route::unknown; };
    commands.run = [](const std::string& name, command_input in) {
        auto reply = dorvex::command_dispatcher(dorvex::default_services(), name,
                                                dorvex::command_request::from_json(std::move(in.json)));
        if (reply.kind == dorvex::reply_kind::bytes)
            return command_output::raw(std::string(reply.bytes.begin(), reply.bytes.end()));
        return command_output::failure(reply.error);
    };
    host_fixture f(commands);
    if (!f.started) return state.SkipWithError(f.started.error().c_str());
    round_trips(state, *f.host, 0);
#else
    state.SkipWithError("built without the test cartridge");
#endif
}
BENCHMARK(BM_TickRoundTripGame)->Name("BM_TickRoundTrip/game")->Iterations(600)->UseRealTime();

// Starts Xvfb on a free display and points DISPLAY at it; its pid or -1.
pid_t start_xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char ch;
    while (pid > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) {
        if (pid > 0) waitpid(pid, nullptr, 0);
        return -1;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

bool pump_until(const std::function<bool()>& done, int timeout_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        g_main_context_iteration(nullptr, TRUE);
    }
    return true;
}

// Runs `count` ticks inside the page of a real window, each answered with
// `frame`: `setup` is script text run once, `call` an expression giving a
// promise of the answer as [status, bytes]. Records each round trip.
void window_round_trips(benchmark::State& state, const std::string& setup, const std::string& call,
                        const std::string& frame) {
    // One display for every window case: GTK keeps its connection to the first
    // display for the life of the process.
    static pid_t xvfb = [] {
        pid_t pid = start_xvfb();
        if (pid > 0) {
            static pid_t running = pid;
            std::atexit([] {
                kill(running, SIGTERM);
                waitpid(running, nullptr, 0);
            });
        }
        return pid;
    }();
    if (xvfb < 0) {
        state.SkipWithError("no Xvfb to open the window on");
        return;
    }
    auto scratch = std::filesystem::temp_directory_path() / ("dorvex-window-bench-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    std::filesystem::create_directories(scratch / "cache");
    setenv("GSETTINGS_BACKEND", "memory", 1);
    app_commands commands;
    commands.route = [](std::string_view n) { return n == "tick" ? command_route::worker : command_route::unknown; };
    commands.run = [&frame](const std::string&, command_input) { return command_output::raw(frame); };
    app_builder builder;
    builder.invoke_handler(commands).launch(launch_options{});
    auto built = builder.build(dorvex::config::build_app_context(asset_table(embedded_assets())));
    std::vector<double> us;
    if (built) {
        auto& app = *built;
        pump_until([&] { return !webkit_web_view_is_loading(app->web_view()); }, 120000);
        const int count = static_cast<int>(state.max_iterations);
        const std::string script = setup +
            "const out = [];"
            "for (let i = 0; i < " +
            std::to_string(count) +
            "; ++i) {"
            "  const t0 = performance.now();"
            "  const [status, bytes] = await " +
            call +
            ";"
            "  if (status !== 200 || bytes.byteLength !== " +
            std::to_string(frame.size()) +
            ")"
            "    return 'bad answer ' + status;"
            "  out.push((performance.now() - t0) * 1000);"
            "}"
            "return out;";
        struct result {
            bool done = false;
            std::string json;
        } res;
        for (auto _ : state) {
            if (!res.done && res.json.empty()) {
                webkit_web_view_call_async_javascript_function(
                    app->web_view(), script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                    [](GObject* source, GAsyncResult* r, gpointer p) {
                        auto* out = static_cast<result*>(p);
                        GError* error = nullptr;
                        JSCValue* v =
                            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), r, &error);
                        if (v) {
                            char* text = jsc_value_to_json(v, 0);
                            out->json = text ? text : "";
                            g_free(text);
                            g_object_unref(v);
                        } else if (error) {
                            out->json = error->message;
                            g_error_free(error);
                        }
                        out->done = true;
                    },
                    &res);
                pump_until([&] { return res.done; }, 600000);
            }
        }
        auto j = nlohmann::json::parse(res.json, nullptr, false);
        if (j.is_array()) {
            for (const auto& x : j) us.push_back(x.get<double>());
        } else {
            state.SkipWithError(("the page's ticks failed: " + res.json).c_str());
        }
    } else {
        state.SkipWithError(("the window could not be opened: " + built.error()).c_str());
    }
    built = dorvex::fail("closed");
    std::filesystem::remove_all(scratch);
    report(state, us);
}

// The page's own way to a command in the window (frontend/src/platform/host.ts).
const char* const fetch_tick =
    "const tick = async () => {"
    "  const r = await fetch('/ipc/tick', {method: 'POST', headers: {'Content-Type': 'application/json'},"
    "    body: '{\"buttons\":0}', cache: 'no-store'});"
    "  return [r.status, await r.arrayBuffer()]; };";

void BM_TickRoundTripWindow(benchmark::State& state) {
    window_round_trips(state, fetch_tick, "tick()", sample_frame());
}
// One timed pass of 1,000 ticks inside the page; the counters carry the
// per-tick figures.
BENCHMARK(BM_TickRoundTripWindow)->Name("BM_TickRoundTrip/window")->Iterations(1000)->UseRealTime();

void BM_TickRoundTripWindowFloor(benchmark::State& state) {
    window_round_trips(state, fetch_tick, "tick()", std::string());
}
BENCHMARK(BM_TickRoundTripWindowFloor)->Name("BM_TickRoundTrip/window_floor")->Iterations(1000)->UseRealTime();

} // namespace
