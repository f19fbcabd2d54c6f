// The loopback HTTP host for tests and development: serves the page and the
// command channel on 127.0.0.1 to a browser, guarded by a per-process random
// token and by Host and Origin checks. Never started unless asked for on the
// command line.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "asset_table.h"
#include "command_channel.h"
#include "event_hub.h"
#include "lib/result.h"

namespace dorvex::platform {

// Request bodies are read up to the command channel's body_limit(); a longer
// one is not read, and the command answers it.
struct loopback_options {
    std::uint16_t port = 0;             // 0: any free port
    std::size_t header_cap = 16 * 1024; // request line and headers together
    // Connections served at once. When all are taken, a new one takes the slot
    // of the oldest connection that has not presented the token, whether or not
    // it is being answered; only when every slot is held by one that has is the
    // new one refused with 503.
    std::size_t max_connections = 64;
    int idle_timeout_ms = 60000;       // a connection with no request under way is closed after this
    int request_timeout_ms = 20000;    // a request's head and body must have arrived this long
                                       // after its first byte (408 otherwise), however they trickle in;
                                       // an answer, or an event, must have been taken by the client
                                       // this long after it started (the connection ends otherwise)
    int keepalive_interval_ms = 15000; // comment line on a quiet event stream
};

// 32 random bytes as 64 lower-case hexadecimal characters; nothing when the
// system's random source fails.
std::optional<std::string> random_token_hex();

class loopback_host {
public:
    // content_policy gives the page's security policy for an origin such as
    // "http://127.0.0.1:8123".
    loopback_host(command_channel& channel, event_hub& events, asset_table assets,
                  std::function<std::string(std::string_view origin)> content_policy, loopback_options options = {});
    ~loopback_host();
    loopback_host(const loopback_host&) = delete;
    loopback_host& operator=(const loopback_host&) = delete;

    // Binds and starts serving; an error text on failure.
    status start();
    // Stops accepting, ends every connection and waits for them.
    void stop();

    std::uint16_t port() const { return port_; }
    const std::string& token() const { return token_; }
    // http://127.0.0.1:<port>/?token=<token>
    std::string url() const;

private:
    struct connection;
    // What the host knows of each open connection.
    struct slot {
        std::chrono::steady_clock::time_point accepted;
        bool trusted = false; // a request on it presented the token
        bool evicted = false; // shut down to make room; its thread is ending
    };
    void accept_loop();
    // Makes room for a new connection when every slot is taken; false when
    // every connection has presented the token. Called with mutex_ held.
    bool make_room();
    void set_trusted(int fd);
    void serve(int fd);
    // One request and its answer; false when the connection must end.
    bool serve_one(connection& c);
    struct exchange;
    struct request;
    // The steps of a request. The checks give the answer that ended the
    // request (serve_one's result), or nothing to go on.
    std::optional<bool> read_head(exchange& x, request& req);
    std::optional<bool> check_framing(exchange& x, request& req);
    std::optional<bool> check_host(exchange& x, request& req);
    bool serve_command(exchange& x, request& req);
    bool serve_page_file(exchange& x, request& req);
    void serve_events(connection& c, bool head_only);
    bool send_all(int fd, std::string_view data, std::string_view more = {});

    command_channel& channel_;
    event_hub& events_;
    asset_table assets_;
    std::function<std::string(std::string_view)> content_policy_;
    loopback_options options_;
    std::string token_;
    std::uint16_t port_ = 0;
    int listen_fd_ = -1;
    int wake_fd_ = -1; // eventfd that tells every thread to stop
    std::thread acceptor_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::map<int, slot> slots_; // every open connection, by descriptor
    std::size_t evicted_ = 0;   // of those, shut down and ending
    std::atomic<bool> stopping_{false};
};

} // namespace dorvex::platform
