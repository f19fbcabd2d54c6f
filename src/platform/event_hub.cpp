/*
 * Keeps sinks under ascending ids and passes each event to them in subscription order, on the
 * emitting thread.
 */
#include "event_hub.h"

#include <algorithm>

namespace dorvex::platform {

std::uint64_t event_hub::subscribe(sink s) {
    std::lock_guard lock(mutex_);
    std::uint64_t id = next_id_++;
    sinks_.emplace_back(id, std::move(s));
    return id;
}

void event_hub::unsubscribe(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const auto& e) { return e.first == id; });
}

std::size_t event_hub::emit_all(const std::string& name, const std::string& payload_json) {
    std::vector<sink> targets;
    {
        // The calls run on copies after the lock is released, so a sink may itself subscribe or
        // unsubscribe without deadlock; one removed meanwhile can still get this event.
        std::lock_guard lock(mutex_);
        for (const auto& e : sinks_) targets.push_back(e.second);
    }
    for (const auto& s : targets) s(name, payload_json);
    return targets.size();
}

std::size_t event_hub::listener_count() const {
    std::lock_guard lock(mutex_);
    return sinks_.size();
}

} // namespace dorvex::platform
