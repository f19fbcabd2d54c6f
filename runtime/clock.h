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

// The full clock step (gb_tick's slow path).
void gb_tick_full(gb_context* ctx, u32 n);
// The short path's sound hand-over: a sample fell due inside the quiet span.
// The sound unit affects no other device, so the span goes on; the cycles
// until the following sample are kept for the short path to open the next
// run with.
[[gnu::noinline]] void gb_audio_sample_due(gb_context* ctx);

// Whether the next n cycles lie inside the planned quiet span: every tick in
// them would only count.
[[gnu::always_inline]] inline bool gb_clock_quiet_for(const gb_context* ctx, u32 n) {
    return n < ctx->clock_quiet && !ctx->ei_pending;
}

// Whether n cycles may be charged in one step where the instruction charges
// them in several: inside the quiet span, and with no sound sample falling
// due in them (the hand-over of a due sample closes the sound unit's run, so
// where it falls shows in the lazy accounting). A step of n cycles counts at
// most n towards the sample.
[[gnu::always_inline]] inline bool gb_clock_quiet_merge(const gb_context* ctx, u32 n) {
    if (!gb_clock_quiet_for(ctx, n)) return false;
    const u32 due = ctx->audio_pending_cycles != 0 ? ctx->audio_cycles_to_sample : ctx->audio_next_until;
    return due == 0 || n < due;
}

// gb_clock_quiet_merge(ctx, n) holds exactly for the n below this.
[[gnu::always_inline]] inline u32 gb_clock_merge_room(const gb_context* ctx) {
    if (ctx->ei_pending) return 0;
    const u32 due = ctx->audio_pending_cycles != 0 ? ctx->audio_cycles_to_sample : ctx->audio_next_until;
    return due != 0 && due < ctx->clock_quiet ? due : ctx->clock_quiet;
}

// A step of n cycles inside the planned quiet span (gb_clock_quiet_for(ctx,
// n) holds): everything the full step would do comes down to counting; the
// picture unit is left behind (its catch-up settles the owed dots later, and
// everything that looks at it catches it up first).
[[gnu::always_inline]] inline void gb_tick_quiet(gb_context* ctx, u32 n) {
    ctx->clock_quiet -= n;
    const u8 carry_in = ctx->speed_carry;
    u32 h = n;
    if (ctx->double_speed) {
        const u32 carried = n + (carry_in & 1u);
        h = carried >> 1;
        ctx->speed_carry = static_cast<u8>(carried & 1u);
    }
    ctx->cycles += h;
    ctx->total_cycles += h;
    ctx->frame_cycles += h;
    if (ctx->lcd_off) {
        ctx->frame_lcd_off_cycles += h;
        ctx->lcd_off_cycles += h;
    }
    const u16 divider_before = ctx->divider;
    ctx->divider = static_cast<u16>(divider_before + n);
    ctx->io[IO_DIV] = static_cast<u8>(ctx->divider >> 8);
    if (ctx->audio_pending_cycles != 0) {
        ctx->audio_pending_cycles += n;
        if (ctx->audio_cycles_to_sample > h)
            ctx->audio_cycles_to_sample -= h;
        else
            gb_audio_sample_due(ctx);
    } else if (ctx->audio_next_until != 0 && n != 0) { // the sound unit's next run starts here
        ctx->audio_divider_start = divider_before;
        ctx->audio_carry_start = carry_in;
        ctx->audio_speed_start = ctx->double_speed;
        ctx->audio_pending_cycles = n;
        const u32 until = ctx->audio_next_until;
        ctx->audio_next_until = 0;
        if (until > h)
            ctx->audio_cycles_to_sample = until - h;
        else
            gb_audio_sample_due(ctx);
    }
}

// gb_tick for the runtime's own hot paths, its short path inline.
[[gnu::always_inline]] inline void gb_tick_inline(gb_context* ctx, u32 n) {
    if (gb_clock_quiet_for(ctx, n)) [[likely]] {
        gb_tick_quiet(ctx, n);
        return;
    }
    gb_tick_full(ctx, n);
}
