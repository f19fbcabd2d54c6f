// CORE: the shell's only lock. It stands between every command and the
// single-threaded runtime, and its only data is whether an image is loaded.
#pragma once

#include <mutex>
#include <type_traits>
#include <utility>

#include "result.h"

namespace dorvex {

inline constexpr const char* GAME_STATE_UNAVAILABLE = "Game state unavailable";

struct core_state {
    bool rom_loaded = false;
};

class core_lock {
public:
    // Runs body(core_state&) with the lock held and returns its result. A
    // poisoned lock answers "Game state unavailable" without running body.
    // If body ends by throwing, the lock is poisoned for good and the
    // exception travels on to the caller.
    template <class F>
    auto with(F&& body) -> std::invoke_result_t<F, core_state&> {
        std::unique_lock<std::mutex> guard(mutex_);
        if (poisoned_) {
            guard.unlock();
            return error_text{GAME_STATE_UNAVAILABLE};
        }
        try {
            return std::forward<F>(body)(state_);
        } catch (...) {
            poisoned_ = true;
            throw;
        }
    }

    bool poisoned() {
        std::lock_guard<std::mutex> guard(mutex_);
        return poisoned_;
    }

private:
    std::mutex mutex_;
    bool poisoned_ = false;
    core_state state_;
};

// The process-wide lock that the application uses.
core_lock& core();

} // namespace dorvex
