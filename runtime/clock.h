// Time: gb_tick (declared in gb.h) and the devices it steps itself: the cycle
// counters, the divider and TIMA timer, the serial port, the cartridge clock's
// seconds, the picture-unit catch-up and the lazy sound-unit accounting.
#pragma once

#include "gb.h"

// Adds n single-speed cycles to the counters; raises the yield flag when the
// run budget is used up. gb_tick is its caller.
void gb_add_cycles(gb_context* ctx, u32 n);
// Steps the picture unit to `cycles` and charges owed h-blank DMA stalls.
void gb_ppu_catch_up(gb_context* ctx);

void gb_step_serial(gb_context* ctx, u32 n);
void gb_step_timer(gb_context* ctx, u32 n);
void gb_timer_step_scalar(gb_context* ctx, u32 n);
// Advances the live cartridge clock by h single-speed cycles.
void gb_step_cart_clock(gb_context* ctx, u32 h);
// Advances the live cartridge clock registers by one second.
void gb_cart_clock_second(gb_context* ctx);

// Register writes that touch the timer and the serial port (FF04-FF07, FF02).
void gb_write_div(gb_context* ctx);
void gb_write_tac(gb_context* ctx, u8 value);
void gb_write_tima(gb_context* ctx, u8 value);
void gb_write_tma(gb_context* ctx, u8 value);
void gb_write_sc(gb_context* ctx, u8 value);
