// Named events from the shell to every listener of the page: the window's page
// and each Server-Sent Events stream of the loopback host.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace dorvex::platform {

class event_hub {
public:
    // Called with the event name and its payload as JSON text. Sinks must not
    // block: they queue the delivery for their own thread.
    using sink = std::function<void(const std::string& name, const std::string& payload_json)>;

    std::uint64_t subscribe(sink s);
    void unsubscribe(std::uint64_t id);
    // Delivers to every current sink; returns how many received it.
    std::size_t emit_all(const std::string& name, const std::string& payload_json);
    std::size_t listener_count() const;

private:
    mutable std::mutex mutex_;
    std::uint64_t next_id_ = 1;
    std::vector<std::pair<std::uint64_t, sink>> sinks_;
};

} // namespace dorvex::platform
