// A minimal HTTP/1.1 client on raw sockets for driving the loopback host in
// tests: sends exactly the bytes given and reads one response at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace rawhttp {

struct response {
  int status = 0;
  std::multimap<std::string, std::string> headers;  // lower-case names
  std::string body;

  // Parsing lower-cases the stored names and this look-up is exact, so pass the name in lower
  // case: "content-length" matches where "Content-Length" gives nullopt. If a header was repeated,
  // only one of its values comes back; the others are in headers.
  std::optional<std::string> header(const std::string& name) const {
    auto it = headers.find(name);
    if (it == headers.end()) return std::nullopt;
    return it->second;
  }
};

class connection {
 public:
  // A failed connect does not throw: it leaves fd_ at -1, so check ok() before sending.
  explicit connection(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time in its destructor.
  connection(const connection&) = delete;
  connection& operator=(const connection&) = delete;

  bool ok() const { return fd_ >= 0; }

  bool send(const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
      // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed peer into a false return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  // Reads until `pattern` has arrived (or the time-out passes); returns what
  // was buffered up to and including it and keeps the rest.
  std::optional<std::string> read_until(const std::string& pattern, int timeout_ms = 5000) {
    // The deadline is fixed once, so a server that trickles bytes cannot extend the wait with each
    // arrival.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      // The whole buffer is searched again after each fill, because a pattern may be split across
      // two receives.
      auto pos = buffer_.find(pattern);
      if (pos != std::string::npos) {
        std::string out = buffer_.substr(0, pos + pattern.size());
        buffer_.erase(0, pos + pattern.size());
        return out;
      }
      if (!fill(deadline)) return std::nullopt;
    }
  }

  // On time-out or a closed connection, the bytes that did arrive stay in buffer_ for a later
  // read.
  std::optional<std::string> read_exactly(size_t n, int timeout_ms = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (buffer_.size() < n)
      if (!fill(deadline)) return std::nullopt;
    std::string out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return out;
  }

  // One response with a Content-Length body (HEAD: head_only).
  std::optional<response> read_response(bool head_only = false, int timeout_ms = 5000) {
    auto head = read_until("\r\n\r\n", timeout_ms);
    if (!head) return std::nullopt;
    response r;
    auto eol = head->find("\r\n");
    std::string status_line = head->substr(0, eol);
    if (status_line.rfind("HTTP/1.1 ", 0) != 0) return std::nullopt;
    // "HTTP/1.1 " is nine characters long, so "HTTP/1.1 404 Not Found" yields "404" from offset 9.
    r.status = std::stoi(status_line.substr(9, 3));
    size_t pos = eol + 2;
    while (pos < head->size()) {
      auto e = head->find("\r\n", pos);
      std::string line = head->substr(pos, e - pos);
      pos = e + 2;
      if (line.empty()) break;
      auto colon = line.find(':');
      std::string name = line.substr(0, colon);
      for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::string value = line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      r.headers.emplace(name, value);
    }
    // An interim 100 has no body. The final response is fetched by calling read_response again.
    if (r.status == 100) return r;
    if (!head_only) {
      auto len = r.header("content-length");
      if (len) {
        // The body gets a fresh time-out of its own, so the call can last up to twice timeout_ms.
        // Without Content-Length the body stays empty and whatever followed the head remains in
        // buffer_.
        auto body = read_exactly(std::stoul(*len), timeout_ms);
        if (!body) return std::nullopt;
        r.body = *body;
      }
    }
    return r;
  }

  // True when the server closed the connection (no further bytes arrive).
  bool closed_by_peer(int timeout_ms = 2000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // Bytes that still arrive are added to buffer_ and the wait goes on; only the end of the
    // stream or the deadline stops it.
    while (fill(deadline)) {
    }
    return eof_;
  }

 private:
  // Does one poll and at most one receive. False means either time-out or end of connection; eof_
  // tells them apart and, once set, makes later calls fail at once.
  bool fill(std::chrono::steady_clock::time_point deadline) {
    if (eof_) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    buffer_.append(buf, static_cast<size_t>(n));
    return true;
  }

  int fd_ = -1;
  bool eof_ = false;
  std::string buffer_;
};

}  // namespace rawhttp
