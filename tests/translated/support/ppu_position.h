// Bringing a machine with the LCD on to a given point of the picture
// unit's frame before a routine is called, by running the clock alone.
#pragma once

#include <cstdint>

#include "gb.h"
#include "guest_memory.h"

namespace kit {

// Runs the clock to the start of STAT mode `mode` of line `line`: first to
// that line's first mode (2 on a visible line, 1 from line 144 on; LY may
// read the new line while the last line's H-blank still runs), then on to
// the mode asked for.
inline void run_to_line_mode(gb_context* ctx, uint8_t line, uint8_t mode) {
    auto stat_mode = [ctx] { return bus_read(ctx, 0xFF41) & 3; };
    const int first_mode = line < 144 ? 2 : 1;
    for (int k = 0; k < 200000 && !(bus_read(ctx, 0xFF44) == line && stat_mode() == first_mode); k++) gb_tick(ctx, 4);
    for (int k = 0; k < 2000 && stat_mode() != mode; k++) gb_tick(ctx, 4);
}

}  // namespace kit
