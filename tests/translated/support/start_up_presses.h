// The presses that walk a machine on the shared images through the screens
// that wait for the player, for every test that boots one or plays on past a
// screen: the boot screen (04:619A, which takes Start from its 0x78th frame
// on), the text-variant choice (03:7696), the title (03:7764, also after a
// game over) and the picture screens (03:7E86, the message and game-over
// screens' wait) each wait for a new press of A, B or Start, never a held
// one. Start pressed in the even frames and released in the odd ones takes
// each of them at its first frame that can: the boot screen goes on, the
// variant screen keeps choice 0, the title's choice 0 starts a new game (Up
// is never held, so no hidden menu) and a picture screen ends.
#pragma once

#include <cstdint>

#include "gb.h"
#include "guest_memory.h"
#include "guest_variables.h"
#include "host_api.h"

namespace kit {

// Instructions stepped (a halted machine's steps included) that suffice for a
// boot under these presses to pass the screens: a bound for the tests that
// step a machine there.
constexpr uint64_t kStartUpSteps = 40000000;

// The dv_buttons of frame `frame` of the start-up (for dv_tick).
inline uint8_t start_up_buttons(uint64_t frame) { return frame % 2 == 0 ? DV_BUTTON_START : 0; }

// P1's button line (g_joypad_buttons, 0 = pressed) for the frame a machine's
// clock stands in.
inline uint8_t start_up_line(const gb_context* ctx) {
    return static_cast<uint8_t>(~(start_up_buttons(ctx->cycles / GB_CYCLES_PER_FRAME) >> 4));
}

// Start held (P1's button line): what the lockstep boot tests leave on the
// line once past the screens, so that a level sees no new press of Start (a
// pause).
inline uint8_t start_held_line() { return static_cast<uint8_t>(~(DV_BUTTON_START >> 4)); }

// The dv_buttons of frame `frame` for a machine in a game: the start-up
// presses while game_mode is 0 (every screen above sets it before its
// wait), none while a game mode runs (a level pauses on a new Start).
inline uint8_t screen_buttons(const gb_context* ctx, uint64_t frame) {
    return ram(ctx, guest::game_mode) == 0 ? start_up_buttons(frame) : 0;
}

}  // namespace kit
