// The ids a test image's logging stand-ins write: a count at `log`, the ids
// from `log` + 1 on, in call order.
#pragma once

#include <cstdint>
#include <vector>

#include "gb.h"
#include "support/guest_memory.h"

namespace kit {

inline std::vector<uint8_t> logged_calls(const gb_context* c, uint16_t log) {
    std::vector<uint8_t> l;
    for (int n = 1; n <= ram(c, log); ++n) l.push_back(ram(c, static_cast<uint16_t>(log + n)));
    return l;
}

}  // namespace kit
