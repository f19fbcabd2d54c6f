// Whether bank 1's status-bar split (01:454B) has been armed on a machine:
// LYC at line 0x7F and the STAT vector a JP to the home handler 0x13C5.
#pragma once

#include "gb.h"
#include "guest_memory.h"
#include "guest_names.h"

namespace kit {

inline bool status_split_armed(const gb_context* c) {
    const u16 vector = guest_addr("stat_jump_vector");
    return io_register(c, 0xFF45) == 0x7F && ram(c, vector) == 0xC3 &&
           ram16(c, static_cast<u16>(vector + 1)) == guest_addr("status_split_handler");
}

}  // namespace kit
