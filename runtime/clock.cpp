// gb_tick and the devices it steps itself: cycle counters, the cartridge
// clock, the divider and TIMA timer, the serial port, the picture-unit
// catch-up and the lazy sound-unit accounting.
#include "clock.h"

#include "apu.h"
#include "dma.h"
#include "ppu.h"
#include "ppu_quiet.h"
#include "trace.h"

namespace {

// Divider bit whose falling edge clocks TIMA, by TAC bits 0-1.
constexpr u16 kTimerBit[4] = {0x200, 0x08, 0x20, 0x80};

constexpr u8 kReloadWindow = 0x80; // tima_reload bit marking the post-reload window
constexpr u32 kCartClockSecond = 0x400000;
constexpr u32 kSerialSlowCycles = 4096;
constexpr u32 kSerialFastCycles = 128;

u16 selected_bit(u8 tac) { return kTimerBit[tac & 3]; }
bool timer_enabled(u8 tac) { return (tac & 4) != 0; }

// One TIMA increment; an overflow starts the four-cycle wait for the reload.
void increment_tima(gb_context* ctx) {
    u8& tima = ctx->io[IO_TIMA];
    if (tima == 0xFF) {
        tima = 0;
        ctx->tima_reload = 4;
    } else {
        ++tima;
    }
}

void sync_div_register(gb_context* ctx) { ctx->io[IO_DIV] = static_cast<u8>(ctx->divider >> 8); }

bool has_cart_clock(const gb_context* ctx) {
    return ctx->rom && ctx->rom_size >= 0x148 && (ctx->rom[0x147] == 0x0F || ctx->rom[0x147] == 0x10);
}

// Collects this tick's cycles for the sound unit and hands them over when a
// sample falls due.
void collect_audio(gb_context* ctx, u32 n, u32 h, u16 divider_before, u8 carry_in) {
    if (gbrt_force_eager_audio == 1) {
        gbrt_audio_sync(ctx);
        gb_audio_step_timed(ctx, divider_before, n, ctx->double_speed != 0, carry_in);
        return;
    }
    if (ctx->audio_pending_cycles != 0 && ctx->audio_speed_start != ctx->double_speed) gbrt_audio_sync(ctx);
    if (ctx->audio_pending_cycles == 0) {
        const u32 until = gb_audio_cycles_until_sample(ctx->apu);
        if (until == GB_AUDIO_NO_SAMPLE) return; // powered off: these cycles are dropped
        ctx->audio_divider_start = divider_before;
        ctx->audio_carry_start = carry_in;
        ctx->audio_speed_start = ctx->double_speed;
        ctx->audio_cycles_to_sample = until;
    }
    ctx->audio_pending_cycles += n;
    if (ctx->audio_cycles_to_sample > h)
        ctx->audio_cycles_to_sample -= h;
    else
        gbrt_audio_sync(ctx);
}

void trace_tick(gb_context* ctx) {
    static u32 last_line_cycles = 0;
    static bool any_line = false;
    if (any_line && ctx->cycles - last_line_cycles < 10000) return;
    any_line = true;
    last_line_cycles = ctx->cycles;
    std::fprintf(stderr, "[TICK] Cycles: %u, PC: 0x%04X, IME: %d, IF: 0x%02X, IE: 0x%02X\n", ctx->cycles, ctx->pc,
                 ctx->ime, ctx->io[IO_IF], ctx->io[GB_IO_IE]);
}

} // namespace

void gb_add_cycles(gb_context* ctx, u32 n) {
    ctx->cycles += n;
    ctx->total_cycles += n;
    ctx->frame_cycles += n;
    if (ctx->run_budget != 0 && static_cast<u32>(ctx->cycles - ctx->run_start) >= ctx->run_budget) ctx->yield_flag = 1;
    if (ctx->lcd_off) {
        ctx->frame_lcd_off_cycles += n;
        ctx->lcd_off_cycles += n;
    }
}

void gb_ppu_catch_up(gb_context* ctx) {
    for (;;) {
        if (ctx->cycles != ctx->ppu_synced_cycles) {
            const u32 dots = ctx->cycles - ctx->ppu_synced_cycles;
            ctx->ppu_synced_cycles = ctx->cycles;
            if (ctx->ppu) ppu_tick(ctx->ppu, ctx, dots);
        }
        if (ctx->stall_cycles == 0 || ctx->stall_guard) return;
        const u16 owed = ctx->stall_cycles;
        ctx->stall_cycles = 0;
        ctx->stall_guard = 1;
        gb_tick(ctx, owed);
        ctx->stall_guard = 0;
    }
}

void gb_cart_clock_second(gb_context* ctx) {
    u8 s = static_cast<u8>(ctx->rtc_s + 1);
    if (s < 60) {
        ctx->rtc_s = s;
        return;
    }
    ctx->rtc_s = 0;
    u8 m = static_cast<u8>(ctx->rtc_m + 1);
    if (m < 60) {
        ctx->rtc_m = m;
        return;
    }
    ctx->rtc_m = 0;
    u8 hr = static_cast<u8>(ctx->rtc_h + 1);
    if (hr < 24) {
        ctx->rtc_h = hr;
        return;
    }
    ctx->rtc_h = 0;
    const u16 day = static_cast<u16>(ctx->rtc_dl | ((ctx->rtc_dh & 1) << 8));
    if (day == 0x1FF) {
        ctx->rtc_dl = 0;
        ctx->rtc_dh = static_cast<u8>((ctx->rtc_dh & ~1) | 0x80);
    } else {
        const u16 next = static_cast<u16>(day + 1);
        ctx->rtc_dl = static_cast<u8>(next & 0xFF);
        ctx->rtc_dh = static_cast<u8>((ctx->rtc_dh & ~1) | ((next >> 8) & 1));
    }
}

void gb_step_cart_clock(gb_context* ctx, u32 h) {
    if (ctx->rtc_running != 1 || !has_cart_clock(ctx)) return;
    ctx->rtc_cycles += h;
    while (ctx->rtc_cycles >= kCartClockSecond) {
        ctx->rtc_cycles -= kCartClockSecond;
        gb_cart_clock_second(ctx);
    }
}

void gb_timer_step_scalar(gb_context* ctx, u32 n) {
    u8* io = ctx->io;
    for (u32 i = 0; i < n; ++i) {
        if (ctx->tima_reload >= 1 && ctx->tima_reload <= 4) {
            if (--ctx->tima_reload == 0) {
                io[IO_TIMA] = io[IO_TMA];
                io[IO_IF] |= INT_TIMER;
                ctx->tima_reload = 0x84;
            }
        } else if (ctx->tima_reload >= 0x81 && ctx->tima_reload <= 0x84) {
            ctx->tima_reload = ctx->tima_reload > 0x81 ? static_cast<u8>(ctx->tima_reload - 1) : 0;
        }
        const u8 tac = io[IO_TAC];
        const u16 bit = selected_bit(tac);
        const bool before = timer_enabled(tac) && (ctx->divider & bit);
        ctx->divider = static_cast<u16>(ctx->divider + 1);
        const bool after = timer_enabled(tac) && (ctx->divider & bit);
        if (before && !after) increment_tima(ctx);
    }
    sync_div_register(ctx);
}

void gb_step_timer(gb_context* ctx, u32 n) {
    if (gbrt_force_scalar_timer == 1) {
        gb_timer_step_scalar(ctx, n);
        return;
    }
    u8* io = ctx->io;
    u32 r = n;
    while (r > 0) {
        if (ctx->tima_reload != 0) {
            gb_timer_step_scalar(ctx, 1);
            --r;
            continue;
        }
        const u8 tac = io[IO_TAC];
        if (!timer_enabled(tac)) {
            ctx->divider = static_cast<u16>(ctx->divider + r);
            break;
        }
        const u32 period = 2u * selected_bit(tac);
        const u32 to_edge = period - (ctx->divider & (period - 1));
        if (r < to_edge) {
            ctx->divider = static_cast<u16>(ctx->divider + r);
            break;
        }
        const u32 edges = (r - to_edge) / period + 1;
        const u8 tima = io[IO_TIMA];
        if (edges < 256u - tima) {
            io[IO_TIMA] = static_cast<u8>(tima + edges);
            ctx->divider = static_cast<u16>(ctx->divider + r);
            break;
        }
        const u32 to_overflow = to_edge + (255u - tima) * period;
        ctx->divider = static_cast<u16>(ctx->divider + to_overflow);
        io[IO_TIMA] = 0;
        ctx->tima_reload = 4;
        r -= to_overflow;
    }
    sync_div_register(ctx);
}

void gb_write_div(gb_context* ctx) {
    gbrt_audio_sync(ctx);
    const u16 old = ctx->divider;
    ctx->divider = 0;
    ctx->io[IO_DIV] = 0;
    if (ctx->apu) gb_audio_div_reset(ctx->apu, old, ctx->double_speed != 0);
    const u8 tac = ctx->io[IO_TAC];
    if (timer_enabled(tac) && (old & selected_bit(tac))) increment_tima(ctx);
}

void gb_write_tac(gb_context* ctx, u8 value) {
    const u8 old = ctx->io[IO_TAC];
    const u16 div = ctx->divider;
    const bool old_on = timer_enabled(old);
    const bool new_on = timer_enabled(value);
    const bool old_bit = (div & selected_bit(old)) != 0;
    const bool new_bit = (div & selected_bit(value)) != 0;
    bool increment = false;
    if (old_on && new_on) {
        increment = old_bit && !new_bit;
    } else if (old_on) {
        increment = old_bit && !gb_is_cgb(ctx);
    } else if (new_on) {
        const bool previous_bit = (static_cast<u16>(div - 1) & selected_bit(value)) != 0;
        increment = !new_bit && previous_bit;
    }
    if (increment) increment_tima(ctx);
    ctx->io[IO_TAC] = value;
}

void gb_write_tima(gb_context* ctx, u8 value) {
    if (ctx->tima_reload & kReloadWindow) return;
    ctx->io[IO_TIMA] = value;
    ctx->tima_reload = 0;
}

void gb_write_tma(gb_context* ctx, u8 value) {
    ctx->io[IO_TMA] = value;
    if (ctx->tima_reload & kReloadWindow) ctx->io[IO_TIMA] = value;
}

void gb_write_sc(gb_context* ctx, u8 value) {
    const u8 stored = static_cast<u8>(value | (gb_is_cgb(ctx) ? 0x7C : 0x7E));
    ctx->io[IO_SC] = stored;
    ctx->serial_active = 0;
    ctx->serial_fast = 0;
    ctx->serial_remaining = 0;
    if ((value & 0x80) && (stored & 0x01) && ctx->config.serial_completes == 1) {
        ctx->serial_active = 1;
        ctx->serial_fast = (gb_is_cgb_native(ctx) && (value & 0x02)) ? 1 : 0;
        ctx->serial_remaining = ctx->serial_fast ? kSerialFastCycles : kSerialSlowCycles;
    }
}

void gb_step_serial(gb_context* ctx, u32 n) {
    if (ctx->serial_remaining > n) {
        ctx->serial_remaining -= n;
        return;
    }
    const u8 sent = ctx->io[IO_SB];
    ctx->serial_active = 0;
    ctx->serial_remaining = 0;
    ctx->io[IO_SC] &= 0x7F;
    ctx->io[IO_SB] = 0xFF; // nothing is ever connected: the received byte is all ones
    ctx->io[IO_IF] |= INT_SERIAL;
    if (ctx->callbacks.serial_sent) ctx->callbacks.serial_sent(ctx, sent);
}

namespace {

void complete_ei(gb_context* ctx) {
    if (ctx->ei_pending) {
        ctx->ime = 1;
        ctx->ei_pending = 0;
    }
}

// The shortened normal-speed tick of the benchmark mode: no cartridge clock,
// no sound accounting, and the picture unit only every 1024 cycles or when
// an interrupt waits.
void benchmark_tick(gb_context* ctx, u32 n) {
    const u32 before = ctx->cycles;
    const bool crosses = ((before + n) & ~1023u) != (before & ~1023u);
    const bool irq_waiting = (ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F) != 0;
    const bool idle = gb_oam_dma_idle(ctx) && !ctx->serial_active && !(ctx->io[IO_TAC] & 4) && ctx->tima_reload == 0;
    if (n == 4 && idle && !crosses && !irq_waiting) {
        gb_add_cycles(ctx, 4);
        ctx->divider = static_cast<u16>(ctx->divider + 4);
        ctx->io[IO_DIV] = static_cast<u8>(ctx->divider >> 8);
        complete_ei(ctx);
        return;
    }
    gb_add_cycles(ctx, n);
    if (!gb_oam_dma_idle(ctx)) gb_step_oam_dma(ctx, n);
    if (ctx->serial_active) gb_step_serial(ctx, n);
    gb_step_timer(ctx, n);
    if (crosses || (ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F)) {
        if (n > 0) gb_ppu_catch_up(ctx);
        if (ctx->frame_ready || (ctx->ime && (ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F))) ctx->yield_flag = 1;
    }
    complete_ei(ctx);
}

} // namespace

namespace {

// The counters of gb_add_cycles, inlined for the tick.
[[gnu::always_inline]] inline void add_cycles(gb_context* ctx, u32 n) {
    ctx->cycles += n;
    ctx->total_cycles += n;
    ctx->frame_cycles += n;
    if (ctx->run_budget != 0 && static_cast<u32>(ctx->cycles - ctx->run_start) >= ctx->run_budget) ctx->yield_flag = 1;
    if (ctx->lcd_off) {
        ctx->frame_lcd_off_cycles += n;
        ctx->lcd_off_cycles += n;
    }
}

// The timer step with its common cases inline: no reload under way and no
// TIMA edge in this tick leaves only the divider to count.
[[gnu::always_inline]] inline void step_timer(gb_context* ctx, u32 n) {
    if (ctx->tima_reload == 0 && gbrt_force_scalar_timer != 1) {
        const u8 tac = ctx->io[IO_TAC];
        bool quiet = !timer_enabled(tac);
        if (!quiet) {
            const u32 period = 2u * selected_bit(tac);
            quiet = n < period - (ctx->divider & (period - 1));
        }
        if (quiet) {
            ctx->divider = static_cast<u16>(ctx->divider + n);
            sync_div_register(ctx);
            return;
        }
    }
    gb_step_timer(ctx, n);
}

// gb_ppu_catch_up with its common cases inline: the owed dots end before the
// picture unit's next event, so only its dot counter moves; or nothing
// outside the unit can notice the events they pass, so it is left behind.
// Returns the dots the unit can still go unseen when it was left behind
// unchanged (the clock's planning needs the same figure), else 0.
[[gnu::always_inline]] inline u32 ppu_catch_up(gb_context* ctx) {
    gb_ppu* ppu = ctx->ppu;
    if (ppu && (ctx->stall_cycles == 0 || ctx->stall_guard)) {
        const u32 dots = ctx->cycles - ctx->ppu_synced_cycles;
        if (!(ppu->lcdc & 0x80)) { // dots given while the LCD is off are lost
            ctx->ppu_synced_cycles = ctx->cycles;
            return 0;
        }
        // The unit is left behind until its next event that can be seen
        // without looking at it (an interrupt request, the h-blank DMA, the
        // end of a frame) could be near, or until something looks at it:
        // every access that can see it (its registers, video memory, OAM,
        // any I/O write) catches it up first. Not while an OAM DMA rewrites
        // the objects it reads, nor when every step is forced to be full.
        const bool may_lag = gb_oam_dma_idle(ctx) && gbrt_force_full_tick != 1;
        if (ppu->mode == PPU_MODE_DRAW) {
            const u32 ahead = ppu_draw_unseen_dots(ppu, ctx);
            if (dots < ahead && may_lag) return ahead;
        } else if (dots < ppu_quiet_dots(ppu, ctx)) {
            ppu->dot += dots;
            ctx->ppu_synced_cycles = ctx->cycles;
            return 0;
        } else if (may_lag) {
            const u32 ahead = ppu_unseen_dots(ppu, ctx);
            if (dots < ahead) return ahead;
        }
    }
    gb_ppu_catch_up(ctx);
    return 0;
}

// collect_audio with its common case inline: cycles are already pending at
// this speed and no sample falls due in this tick.
[[gnu::always_inline]] inline void account_audio(gb_context* ctx, u32 n, u32 h, u16 divider_before, u8 carry_in) {
    if (gbrt_force_eager_audio != 1 && ctx->audio_pending_cycles != 0 && ctx->audio_speed_start == ctx->double_speed &&
        ctx->audio_cycles_to_sample > h) {
        ctx->audio_pending_cycles += n;
        ctx->audio_cycles_to_sample -= h;
        return;
    }
    collect_audio(ctx, n, h, divider_before, carry_in);
}

} // namespace

namespace {

// How many CPU cycles can pass from now with nothing for the clock to do but
// count them (see clock_quiet in gb.h). Each bound below is the distance to
// the first cycle at which the full step would act: the run budget and the
// picture unit's next event (counting the dots it is already owed), both in
// single-speed cycles, and a TIMA edge in CPU cycles. 0 when a device needs
// every step. `ppu_ahead`, when not 0, is the
// picture unit's figure (see ppu_catch_up), already worked out.
u32 quiet_cycles(gb_context* ctx, u32 ppu_ahead, bool cart_clock) {
    ctx->audio_next_until = 0;
    if (ctx->ei_pending || ctx->frame_ready || !gb_oam_dma_idle(ctx) || ctx->serial_active || ctx->tima_reload != 0 ||
        (ctx->stall_cycles != 0 && !ctx->stall_guard) || (ctx->ime && (ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F)) ||
        gbrt_trace_enabled == 1 || gbrt_force_scalar_timer == 1 || gbrt_force_eager_audio == 1 ||
        gbrt_force_full_tick == 1 || cart_clock)
        return 0;
    u32 quiet = 0x7FFFFFFFu; // single-speed cycles
    if (ctx->run_budget != 0) {
        const u32 used = ctx->cycles - ctx->run_start;
        if (used >= ctx->run_budget) return 0;
        quiet = ctx->run_budget - used;
    }
    if (const gb_ppu* ppu = ctx->ppu; ppu && (ppu->lcdc & 0x80)) {
        const u32 owed = ctx->cycles - ctx->ppu_synced_cycles;
        const u32 ahead = ppu_ahead != 0 ? ppu_ahead
            : ppu->mode == PPU_MODE_DRAW ? ppu_draw_unseen_dots(ppu, ctx)
                                         : ppu_unseen_dots(ppu, ctx);
        if (ahead <= owed) return 0;
        if (ahead - owed < quiet) quiet = ahead - owed;
    }
    // The sound unit bounds nothing: the short path hands its samples over
    // as they fall due (gb_audio_sample_due).
    if (ctx->apu) {
        if (ctx->audio_pending_cycles == 0) {
            // The short path opens the next run itself; the sound unit does
            // not change before it does (powered off: nothing to collect).
            const u32 until = gb_audio_cycles_until_sample(ctx->apu);
            if (until != GB_AUDIO_NO_SAMPLE) ctx->audio_next_until = until;
        } else if (ctx->audio_speed_start != ctx->double_speed) {
            return 0;
        }
    }
    if (quiet == 0) return 0;
    // At double speed a step of n CPU cycles is (n + carry) / 2 single-speed
    // cycles, so fewer than 2 * quiet - carry CPU cycles stay below quiet.
    if (ctx->double_speed) quiet = 2 * quiet - (ctx->speed_carry & 1);
    const u8 tac = ctx->io[IO_TAC];
    if (timer_enabled(tac)) {
        const u32 period = 2u * selected_bit(tac);
        const u32 to_edge = period - (ctx->divider & (period - 1));
        if (to_edge < quiet) quiet = to_edge;
    }
    return quiet;
}

} // namespace

void gb_tick(gb_context* ctx, u32 n) { gb_tick_inline(ctx, n); }

void gb_audio_sample_due(gb_context* ctx) { ctx->audio_next_until = gb_audio_hand_over_due(ctx); }

// The full clock step, out of line so that the short path needs no frame.
void gb_tick_full(gb_context* ctx, u32 n) {
    ctx->clock_quiet = 0;
    if (gbrt_benchmark_fast_tick_enabled && !ctx->double_speed) [[unlikely]] {
        ctx->speed_carry = 0;
        benchmark_tick(ctx, n);
        return;
    }
    const u8 carry_in = ctx->speed_carry;
    u32 h = n;
    if (ctx->double_speed) {
        h = n / 2 + (((n & 1) && carry_in) ? 1 : 0);
        ctx->speed_carry = static_cast<u8>(carry_in ^ (n & 1));
    } else {
        ctx->speed_carry = 0;
    }

    if (gbrt_trace_enabled == 1) [[unlikely]]
        trace_tick(ctx);

    add_cycles(ctx, h);
    const bool cart_clock = ctx->rtc_running == 1 && has_cart_clock(ctx); // nothing below starts or stops it
    if (cart_clock) gb_step_cart_clock(ctx, h);
    if (!gb_oam_dma_idle(ctx)) gb_step_oam_dma(ctx, n);
    if (ctx->serial_active) gb_step_serial(ctx, n);
    const u16 divider_before = ctx->divider;
    step_timer(ctx, n);
    const u32 ppu_ahead = h > 0 ? ppu_catch_up(ctx) : 0;

    if (ctx->frame_ready || (ctx->ime && (ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F))) ctx->yield_flag = 1;

    if (n > 0 && ctx->apu) account_audio(ctx, n, h, divider_before, carry_in);

    complete_ei(ctx);
    ctx->clock_quiet = quiet_cycles(ctx, ppu_ahead, cart_clock);
}
