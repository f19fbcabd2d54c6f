#include "loopback_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <vector>

namespace dorvex::platform {

namespace {

const char* reason_phrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    }
    return "Unknown";
}

bool is_tchar(unsigned char c) { return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr; }

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

struct request_head {
    std::string method;
    std::string target;
    std::string version;
    std::multimap<std::string, std::string> headers; // lower-case names

    std::optional<std::string> one(const std::string& name, bool* duplicate = nullptr) const {
        auto range = headers.equal_range(name);
        if (range.first == range.second) return std::nullopt;
        if (duplicate) *duplicate = std::next(range.first) != range.second;
        return range.first->second;
    }
    bool has_token(const std::string& name, std::string_view token) const {
        auto range = headers.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) {
            std::string_view v = it->second;
            while (!v.empty()) {
                auto comma = v.find(',');
                if (lower(trim(v.substr(0, comma))) == token) return true;
                if (comma == std::string_view::npos) break;
                v.remove_prefix(comma + 1);
            }
        }
        return false;
    }
};

// Parses the request line and headers (without the final blank line).
// Returns false on anything malformed.
bool parse_head(std::string_view text, request_head& out) {
    auto eol = text.find("\r\n");
    std::string_view line = text.substr(0, eol);
    auto sp1 = line.find(' ');
    if (sp1 == std::string_view::npos) return false;
    auto sp2 = line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) return false;
    out.method = std::string(line.substr(0, sp1));
    out.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    out.version = std::string(line.substr(sp2 + 1));
    if (out.method.empty() || out.target.empty()) return false;
    for (unsigned char c : out.method)
        if (!is_tchar(c)) return false;
    for (unsigned char c : out.target)
        if (c <= 0x20 || c >= 0x7f) return false;
    if (out.version.rfind("HTTP/", 0) != 0) return false;
    if (eol == std::string_view::npos) return true;
    std::string_view rest = text.substr(eol + 2);
    while (!rest.empty()) {
        auto e = rest.find("\r\n");
        std::string_view h = rest.substr(0, e);
        rest = e == std::string_view::npos ? std::string_view() : rest.substr(e + 2);
        if (h.empty()) continue;
        if (h.front() == ' ' || h.front() == '\t') return false; // obsolete line folding
        auto colon = h.find(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        std::string_view name = h.substr(0, colon);
        for (unsigned char c : name)
            if (!is_tchar(c)) return false;
        std::string_view value = trim(h.substr(colon + 1));
        for (unsigned char c : value)
            if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
        out.headers.emplace(lower(name), std::string(value));
    }
    return true;
}

std::optional<std::string> query_param(std::string_view query, std::string_view key) {
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        auto eq = part.find('=');
        if (part.substr(0, eq) == key) {
            if (eq == std::string_view::npos) return std::string();
            std::string v(part.substr(eq + 1));
            std::replace(v.begin(), v.end(), '+', ' ');
            return percent_decode(v);
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> random_token_hex() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    OPENSSL_cleanse(bytes, sizeof bytes);
    return hex;
}

struct loopback_host::connection {
    int fd = -1;
    std::string buffer; // bytes read but not yet used
    bool keep_alive = true;
    bool trusted = false; // as in its slot
};

loopback_host::loopback_host(command_channel& channel, event_hub& events, asset_table assets,
                             std::function<std::string(std::string_view)> content_policy, loopback_options options)
    : channel_(channel), events_(events), assets_(assets), content_policy_(std::move(content_policy)),
      options_(options) {}

loopback_host::~loopback_host() { stop(); }

std::string loopback_host::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + token_; }

status loopback_host::start() {
    auto token = random_token_hex();
    if (!token) return fail("Could not create the loopback host's token.");
    token_ = *token;
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return fail(std::string("Could not open the loopback host: ") + std::strerror(errno));
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(options_.port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 64) != 0) {
        std::string err = std::string("Could not open the loopback host: ") + std::strerror(errno);
        ::close(listen_fd_);
        listen_fd_ = -1;
        return fail(err);
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_fd_ < 0) {
        ::close(listen_fd_);
        listen_fd_ = -1;
        return fail(std::string("Could not open the loopback host: ") + std::strerror(errno));
    }
    acceptor_ = std::thread([this] { accept_loop(); });
    return success();
}

void loopback_host::stop() {
    if (listen_fd_ < 0) return;
    stopping_ = true;
    std::uint64_t v = 1;
    [[maybe_unused]] auto n = ::write(wake_fd_, &v, sizeof v);
    if (acceptor_.joinable()) acceptor_.join();
    {
        std::unique_lock lock(mutex_);
        for (const auto& [fd, s] : slots_) ::shutdown(fd, SHUT_RDWR);
        idle_.wait(lock, [this] { return slots_.empty(); });
    }
    ::close(listen_fd_);
    ::close(wake_fd_);
    listen_fd_ = -1;
    wake_fd_ = -1;
}

void loopback_host::accept_loop() {
    for (;;) {
        pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
        int r = ::poll(fds, 2, -1);
        if (stopping_) return;
        if (r < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        {
            std::lock_guard lock(mutex_);
            if (slots_.size() - evicted_ >= options_.max_connections && !make_room()) {
                static constexpr std::string_view busy =
                    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                [[maybe_unused]] auto n = ::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
                ::close(fd);
                continue;
            }
            slots_.emplace(fd, slot{std::chrono::steady_clock::now()});
        }
        std::thread([this, fd] { serve(fd); }).detach();
    }
}

bool loopback_host::make_room() {
    // Connections being shut down still hold a thread each until they notice;
    // never more of them than slots.
    if (evicted_ >= options_.max_connections) return false;
    // The oldest connection that never showed the token: one that sends
    // nothing, or its head a byte at a time, or asks for the page's files and
    // never reads the answers, gives way to a newcomer, which may be the page
    // itself. Shutting it down also ends a send it is stuck in.
    auto oldest = slots_.end();
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        const slot& s = it->second;
        if (s.trusted || s.evicted) continue;
        if (oldest == slots_.end() || s.accepted < oldest->second.accepted) oldest = it;
    }
    if (oldest == slots_.end()) return false;
    oldest->second.evicted = true;
    ++evicted_;
    ::shutdown(oldest->first, SHUT_RDWR);
    return true;
}

void loopback_host::set_trusted(int fd) {
    std::lock_guard lock(mutex_);
    slots_.at(fd).trusted = true;
}

// Sends data and then more, in one call where the socket takes them: an
// answer's head and its body go out without being joined first. The client
// must take it all within the request time-out; one that stops reading ends
// the connection instead of holding its thread and slot for good.
bool loopback_host::send_all(int fd, std::string_view data, std::string_view more) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(options_.request_timeout_ms);
    while (!data.empty() || !more.empty()) {
        iovec parts[2] = {{const_cast<char*>(data.data()), data.size()}, {const_cast<char*>(more.data()), more.size()}};
        msghdr message{};
        message.msg_iov = data.empty() ? parts + 1 : parts;
        message.msg_iovlen = data.empty() ? 1 : 2;
        ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
            // The socket is full: wait until it drains, the deadline passes or the
            // host stops.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left <= 0 || stopping_) return false;
            pollfd fds[2] = {{fd, POLLOUT, 0}, {wake_fd_, POLLIN, 0}};
            int r = ::poll(fds, 2, static_cast<int>(left));
            if (r < 0 && errno != EINTR) return false;
            if (r > 0 && (fds[1].revents & POLLIN)) return false;
            continue;
        }
        auto sent = static_cast<size_t>(n);
        const size_t from_data = std::min(sent, data.size());
        data.remove_prefix(from_data);
        more.remove_prefix(sent - from_data);
    }
    return true;
}

void loopback_host::serve(int fd) {
    connection c;
    c.fd = fd;
    while (!stopping_ && serve_one(c) && c.keep_alive) {}
    bool evicted;
    {
        std::lock_guard lock(mutex_);
        evicted = slots_.at(fd).evicted;
    }
    // Lingering close: the client may still be sending a body that was refused;
    // closing with unread bytes would reset the connection and lose the answer.
    // Discard what arrives for a short while, without keeping it.
    if (!stopping_ && !evicted && ::shutdown(fd, SHUT_WR) == 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char sink[65536];
        while (!stopping_) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
            if (::poll(fds, 2, static_cast<int>(left.count())) <= 0 || (fds[1].revents & POLLIN)) break;
            ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        }
    }
    // Notified under the lock: once stop() sees the count drop, this thread
    // touches nothing of the host again.
    std::lock_guard lock(mutex_);
    if (slots_.at(fd).evicted) --evicted_;
    slots_.erase(fd);
    ::close(fd);
    idle_.notify_all();
}

// Serves one request of the connection; false when the connection must end.
// One request on a connection: the time it must arrive by, and the ways to
// wait for its bytes and to answer it.
struct loopback_host::exchange {
    using clock = std::chrono::steady_clock;
    enum class got { bytes, closed, timed_out };

    loopback_host& host;
    connection& c;
    // The request under way must have arrived whole by this time. It starts at
    // the request's first byte (a blank line before it included), so a client
    // that sends a byte now and then cannot stretch it; before that byte the
    // connection is idle and waits at most the idle time.
    std::optional<clock::time_point> deadline;

    exchange(loopback_host& h, connection& conn) : host(h), c(conn) {
        if (!c.buffer.empty()) start_request(); // pipelined behind the previous one
    }

    void start_request() {
        if (!deadline) deadline = clock::now() + std::chrono::milliseconds(host.options_.request_timeout_ms);
    }

    // Waits for more bytes until the deadline (or the idle time).
    got read_more() {
        pollfd fds[2] = {{c.fd, POLLIN, 0}, {host.wake_fd_, POLLIN, 0}};
        for (;;) {
            int timeout_ms = host.options_.idle_timeout_ms;
            if (deadline) {
                auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - clock::now()).count();
                timeout_ms = static_cast<int>(std::max<decltype(left)>(left, 0));
            }
            int r = ::poll(fds, 2, timeout_ms);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) return got::timed_out;
            if (r < 0 || host.stopping_ || (fds[1].revents & POLLIN)) return got::closed;
            break;
        }
        char buf[65536];
        ssize_t n;
        do {
            n = ::recv(c.fd, buf, sizeof buf, 0);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return got::closed;
        c.buffer.append(buf, static_cast<size_t>(n));
        start_request();
        return got::bytes;
    }

    // Sends the answer; false when the connection must end (it was asked to
    // close, or the answer could not be sent).
    bool respond(int status, std::string_view content_type, std::string_view body, bool close,
                 const std::vector<std::pair<std::string, std::string>>& extra = {}, bool head_only = false) {
        std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
        out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        if (!content_type.empty()) out += "Content-Type: " + std::string(content_type) + "\r\n";
        out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n";
        for (const auto& [k, v] : extra) out += k + ": " + v + "\r\n";
        if (close) {
            out += "Connection: close\r\n";
            c.keep_alive = false;
        }
        out += "\r\n";
        // The body goes out from where it lies, after the head.
        return host.send_all(c.fd, out, head_only ? std::string_view() : body) && !close;
    }

    // False when the connection must end; a request that did not arrive in
    // time is answered first.
    bool wait_for_more() {
        switch (read_more()) {
        case got::bytes: return true;
        case got::timed_out:
            if (deadline) respond(408, {}, {}, true);
            return false;
        case got::closed: return false;
        }
        return false;
    }

    // Reads a body of `length` bytes whole into the buffer; false when the
    // connection ended first.
    bool read_body(std::uint64_t length) {
        while (c.buffer.size() < length)
            if (!wait_for_more()) return false;
        return true;
    }

    // The connection showed the token: its slot keeps it (make_room()).
    void trust() {
        if (c.trusted) return;
        c.trusted = true;
        host.set_trusted(c.fd);
    }
};

// What a request asked for, once its head is read and its framing checked.
struct loopback_host::request {
    request_head head;
    std::uint64_t length = 0; // of the body, from Content-Length
    // A refusal that leaves a body unread must close the connection.
    bool unread_body = false;
    // Longer than any valid request: never read, never held.
    bool too_large = false;
    std::string origin; // http:// and the Host the request named
    std::string_view path;
    std::string_view query;
};

bool loopback_host::serve_one(connection& c) {
    exchange x(*this, c);
    request req;
    if (auto done = read_head(x, req)) return *done;
    if (auto done = check_framing(x, req)) return *done;
    if (auto done = check_host(x, req)) return *done;

    const bool is_ipc = req.path.rfind("/ipc/", 0) == 0;
    const bool is_events = req.path == "/events";
    if (is_ipc || is_events) {
        std::optional<std::string> presented = req.head.one("x-dorvex-token");
        if (!presented && is_events) presented = query_param(req.query, "token");
        const bool token_ok = presented && presented->size() == token_.size() &&
            CRYPTO_memcmp(presented->data(), token_.data(), token_.size()) == 0;
        bool dup_origin = false;
        auto sent_origin = req.head.one("origin", &dup_origin);
        const bool origin_ok = !sent_origin || (!dup_origin && *sent_origin == req.origin);
        if (!token_ok || !origin_ok) return x.respond(403, {}, {}, req.unread_body);
        x.trust();
    }
    if (is_events) {
        if (req.head.method != "GET" && req.head.method != "HEAD")
            return x.respond(405, {}, {}, req.unread_body, {{"Allow", "GET"}});
        if (req.unread_body) return x.respond(400, {}, {}, true);
        serve_events(c, req.head.method == "HEAD");
        return false;
    }
    if (is_ipc) return serve_command(x, req);
    return serve_page_file(x, req);
}

// The head, waited for up to the header cap; an answer when it cannot be
// had or is malformed.
std::optional<bool> loopback_host::read_head(exchange& x, request& req) {
    connection& c = x.c;
    request_head& head = req.head;
    size_t end;
    while ((end = c.buffer.find("\r\n\r\n")) == std::string::npos) {
        if (c.buffer.size() > options_.header_cap) return x.respond(431, {}, {}, true);
        // Tolerate blank lines between requests.
        while (c.buffer.rfind("\r\n", 0) == 0) c.buffer.erase(0, 2);
        if (!x.wait_for_more()) return false;
    }
    if (end + 4 > options_.header_cap) return x.respond(431, {}, {}, true);
    std::string head_text = c.buffer.substr(0, end);
    c.buffer.erase(0, end + 4);
    while (head_text.rfind("\r\n", 0) == 0) head_text.erase(0, 2);
    if (!parse_head(head_text, head)) return x.respond(400, {}, {}, true);
    if (head.version != "HTTP/1.1" && head.version != "HTTP/1.0") return x.respond(505, {}, {}, true);
    c.keep_alive = head.version == "HTTP/1.1" && !head.has_token("connection", "close");
    return std::nullopt;
}

// Only Content-Length bodies, one length, digits only.
std::optional<bool> loopback_host::check_framing(exchange& x, request& req) {
    bool dup_length = false;
    auto length_text = req.head.one("content-length", &dup_length);
    if (req.head.headers.count("transfer-encoding")) return x.respond(length_text ? 400 : 411, {}, {}, true);
    if (length_text) {
        if (dup_length || length_text->empty() || length_text->size() > 18) return x.respond(400, {}, {}, true);
        for (char ch : *length_text) {
            if (ch < '0' || ch > '9') return x.respond(400, {}, {}, true);
            req.length = req.length * 10 + static_cast<std::uint64_t>(ch - '0');
        }
    }
    req.unread_body = req.length > 0;
    req.too_large = req.length > channel_.body_limit();
    return std::nullopt;
}

// The host must be ours, under either of its names, and the target a path.
std::optional<bool> loopback_host::check_host(exchange& x, request& req) {
    bool dup_host = false;
    auto host = req.head.one("host", &dup_host);
    const std::string port = std::to_string(port_);
    if (!host || dup_host || (*host != "127.0.0.1:" + port && *host != "localhost:" + port))
        return x.respond(403, {}, {}, req.unread_body);
    req.origin = "http://" + *host;
    if (req.head.target.empty() || req.head.target.front() != '/') return x.respond(400, {}, {}, true);
    std::string_view target = req.head.target;
    auto qmark = target.find('?');
    req.path = target.substr(0, qmark);
    req.query = qmark == std::string_view::npos ? std::string_view() : target.substr(qmark + 1);
    return std::nullopt;
}

// A command of the page's (/ipc/<name>), handed to the command channel.
bool loopback_host::serve_command(exchange& x, request& req) {
    connection& c = x.c;
    if (req.head.method != "POST") return x.respond(405, {}, {}, req.unread_body, {{"Allow", "POST"}});
    auto name = percent_decode(req.path.substr(5));
    if (!name || name->empty()) return x.respond(404, {}, {}, req.unread_body);
    channel_request call;
    if (req.too_large) {
        // The command answers with its own text; the body stays unread and the
        // connection closes after the answer.
        call.too_large = true;
    } else {
        if (req.unread_body && req.head.has_token("expect", "100-continue")) {
            if (!send_all(c.fd, "HTTP/1.1 100 Continue\r\n\r\n")) return false;
        }
        c.buffer.reserve(req.length);
        if (!x.read_body(req.length)) return false;
        if (c.buffer.size() == req.length) {
            call.body = std::move(c.buffer);
            c.buffer = std::string();
        } else {
            call.body = c.buffer.substr(0, req.length);
            c.buffer.erase(0, req.length);
        }
    }
    call.name = std::move(*name);
    call.content_type = req.head.one("content-type").value_or("");
    call.args_header = req.head.one("x-dorvex-args");
    std::promise<channel_reply> answer;
    auto future = answer.get_future();
    channel_.handle(std::move(call), [&answer](channel_reply r) { answer.set_value(std::move(r)); });
    channel_reply reply = future.get();
    return x.respond(reply.status, reply.content_type, reply.body.view(), !c.keep_alive || req.too_large);
}

// One of the page's files, by GET or HEAD.
bool loopback_host::serve_page_file(exchange& x, request& req) {
    connection& c = x.c;
    if (req.head.method != "GET" && req.head.method != "HEAD")
        return x.respond(405, {}, {}, req.unread_body, {{"Allow", "GET, HEAD"}});
    if (req.too_large) return x.respond(413, {}, {}, true);
    if (!x.read_body(req.length)) return false;
    c.buffer.erase(0, req.length);
    const bool head_only = req.head.method == "HEAD";
    std::string key = req.path == "/" ? "/index.html" : std::string(req.path);
    auto data = assets_.read(key);
    if (!data) return x.respond(404, "text/plain; charset=utf-8", "Not found", !c.keep_alive, {}, head_only);
    std::vector<std::pair<std::string, std::string>> extra;
    std::string_view type = content_type_for(key);
    if (type.rfind("text/html", 0) == 0 && content_policy_)
        extra.emplace_back("Content-Security-Policy", content_policy_(req.origin));
    return x.respond(200, type, *data, !c.keep_alive, extra, head_only);
}

void loopback_host::serve_events(connection& c, bool head_only) {
    std::string start = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
                        "X-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    if (head_only) {
        send_all(c.fd, start);
        return;
    }
    struct stream_state {
        std::mutex mutex;
        std::deque<std::string> queue;
        int signal_fd = -1;
    };
    auto state = std::make_shared<stream_state>();
    state->signal_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (state->signal_fd < 0) return;
    // Opening comment: the stream is live once the client sees it.
    start += ": connected\n\n";
    std::uint64_t sub = events_.subscribe([state](const std::string& name, const std::string& payload) {
        std::string clean_name;
        for (char ch : name)
            if (ch != '\r' && ch != '\n') clean_name += ch;
        std::string frame = "event: " + clean_name + "\ndata: " + payload + "\n\n";
        std::lock_guard lock(state->mutex);
        state->queue.push_back(std::move(frame));
        std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(state->signal_fd, &one, sizeof one);
    });
    bool ok = send_all(c.fd, start);
    while (ok && !stopping_) {
        pollfd fds[3] = {{c.fd, POLLIN, 0}, {state->signal_fd, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
        int r = ::poll(fds, 3, options_.keepalive_interval_ms);
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (stopping_ || (fds[2].revents & POLLIN)) break;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[1024];
            ssize_t n = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
            // Anything the client sends on an event stream is ignored.
        }
        if (r == 0) {
            ok = send_all(c.fd, ": keep-alive\n\n");
            continue;
        }
        if (fds[1].revents & POLLIN) {
            std::uint64_t count;
            [[maybe_unused]] auto n = ::read(state->signal_fd, &count, sizeof count);
            std::deque<std::string> pending;
            {
                std::lock_guard lock(state->mutex);
                pending.swap(state->queue);
            }
            for (const auto& frame : pending)
                if (!(ok = send_all(c.fd, frame))) break;
        }
    }
    events_.unsubscribe(sub);
    std::lock_guard lock(state->mutex);
    ::close(state->signal_fd);
    state->signal_fd = -1;
}

} // namespace dorvex::platform
