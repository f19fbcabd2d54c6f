// The run loop: runs a machine for a cycle budget or until a frame is done,
// serving interrupts, waking from HALT and STOP, and idling while halted.
#include "apu.h"
#include "clock.h"
#include "gb.h"
#include "persistence.h"
#include "ppu.h"
#include "trace.h"

static inline u8 pending_interrupts(const gb_context* ctx) { return ctx->io[GB_IO_IE] & ctx->io[IO_IF] & 0x1F; }

// Brings the picture unit up to the CPU's cycle count and pays any h-blank
// DMA stall that is owed, as the clock step does.
static void catch_up_picture_unit(gb_context* ctx) {
    for (;;) {
        if (ctx->cycles != ctx->ppu_synced_cycles) {
            if (ctx->ppu) ppu_tick(ctx->ppu, ctx, ctx->cycles - ctx->ppu_synced_cycles);
            ctx->ppu_synced_cycles = ctx->cycles;
        }
        if (ctx->stall_cycles == 0 || ctx->stall_guard) return;
        u32 owed = ctx->stall_cycles;
        ctx->stall_cycles = 0;
        ctx->stall_guard = 1;
        gb_tick_inline(ctx, owed);
        ctx->stall_guard = 0;
    }
}

static bool stop_wake_pending(gb_context* ctx) {
    if (!ctx || !ctx->stopped) return false;
    if (pending_interrupts(ctx)) return true;
    return (gb_read8(ctx, 0xFF00) & 0x0F) != 0x0F;
}

// Cuts an idle step to what is left of the current budget.
static u32 cut_to_budget(const gb_context* ctx, u32 n) {
    if (ctx->run_budget == 0) return n;
    u32 used = ctx->cycles - ctx->run_start;
    if (used >= ctx->run_budget) return 4;
    u32 rest = ctx->run_budget - used;
    if (n > rest) n = rest >= 4 ? rest & ~3u : rest;
    return n;
}

static u32 round_idle(u32 end, u32 dot) {
    if (end <= dot) return 4;
    u32 n = (end - dot) & ~3u;
    return n == 0 ? 4 : n;
}

// A halted monochrome console with the LCD on and nothing else that needs
// fine steps idles a picture-unit stage at a time.
static bool halt_idle_coarse(const gb_context* ctx) {
    return ctx->ppu && (ctx->io[IO_LCDC] & 0x80) && ctx->config.model == GB_MODEL_DMG &&
        (ctx->io[IO_TAC] & 0x04) == 0 && ctx->tima_reload == 0 && gb_oam_dma_idle(ctx) && !ctx->serial_active;
}

// How long one coarse idle step of a halted CPU lasts: up to the end of the
// picture unit's current stage.
static u32 halt_idle_cycles(gb_context* ctx) {
    const gb_ppu* ppu = ctx->ppu;

    if (gbrt_benchmark_fast_tick_enabled && (ctx->io[GB_IO_IE] & 0x1F) == 0x01 && (ctx->io[IO_IF] & 0x01) == 0) {
        u32 in_line;
        switch (ppu->mode) {
        case 0: in_line = ppu->dot + ppu->mode3_dots + 80; break;
        case 3: in_line = ppu->dot + 80; break;
        default: in_line = ppu->dot; break;
        }
        if (in_line <= 455 && ppu->line <= 153) {
            u32 position = ppu->line * 456u + in_line;
            u32 target = position < 65664 ? 65664 : 135888;
            u32 n = (target - position) & ~3u;
            return cut_to_budget(ctx, n < 4 ? 4 : n);
        }
    }

    u32 end;
    switch (ppu->mode) {
    case 0: end = ppu->hblank_dots; break;
    case 1: end = (ppu->line == 153 && ppu->dot < 4) ? 4 : 456; break;
    case 2: end = 80; break;
    default: end = ppu->dot + 4; break;
    }
    return cut_to_budget(ctx, round_idle(end, ppu->dot));
}

// One idle step through the clock's quiet span, in whole 4-cycle steps. It
// ends with the 4-cycle step in which a sound sample falls due, if one does,
// so that the sound unit's runs begin and end where single steps put them.
static u32 quiet_idle_cycles(const gb_context* ctx) {
    const u32 n = (ctx->clock_quiet - 1) & ~3u;
    const u32 due = ctx->audio_pending_cycles != 0 ? ctx->audio_cycles_to_sample : ctx->audio_next_until;
    if (due == 0) return n;
    // A 4-cycle step counts 4 single-speed cycles towards the sample, 2 in
    // double speed (whatever the carry): whole steps up to the due one (by
    // shifts, as the division showed in profiles).
    const u32 step_shift = ctx->double_speed ? 1 : 2;
    const u32 to_due = ((due + (1u << step_shift) - 1) >> step_shift) * 4;
    return to_due < n ? to_due : n;
}

template <bool kStopAtPc>
static inline u32 run_cycles(gb_context* ctx, u32 budget, u16 stop_pc) {
    const u32 start = ctx->cycles;
    const bool limited = budget != 0 && budget != 0xFFFFFFFFu;
    const u32 caller_budget = ctx->run_budget;
    const u32 caller_start = ctx->run_start;
    if (limited) {
        ctx->run_budget = budget;
        ctx->run_start = start;
    }
    ctx->clock_quiet = 0; // a new budget, and inputs may have changed between runs

    if (!ctx->frame_ready) {
        for (;;) {
            if (limited && ctx->cycles - start >= budget) break;
            if (ctx->ime && pending_interrupts(ctx)) gb_handle_interrupts(ctx);
            if (ctx->halted && pending_interrupts(ctx)) ctx->halted = 0;
            ctx->yield_flag = 0;

            bool step_done = false;
            if (ctx->stopped) {
                if (stop_wake_pending(ctx)) {
                    ctx->stopped = 0;
                } else {
                    gb_tick_inline(ctx, 4);
                    catch_up_picture_unit(ctx);
                    step_done = true;
                }
            }
            if (!step_done) {
                if (!ctx->halted) {
                    gb_step(ctx);
                } else if (gb_clock_quiet_for(ctx, 4)) {
                    // The clock knows that nothing happens for a while: idle
                    // through it in one step of whole 4-cycle steps. (Each
                    // full step plans the next such span.)
                    gb_tick_inline(ctx, quiet_idle_cycles(ctx));
                } else if (!halt_idle_coarse(ctx)) {
                    // A plain step, after which the clock plans the next span.
                    // A picture unit the clock left behind can stay behind: it
                    // has nothing to show before the clock catches it up.
                    gb_tick_inline(ctx, 4);
                } else if (ctx->cycles != ctx->ppu_synced_cycles) {
                    // The coarse step below plans from the picture unit's
                    // current state.
                    catch_up_picture_unit(ctx);
                } else {
                    gb_tick_inline(ctx, halt_idle_cycles(ctx));
                }
            }
            if (ctx->frame_ready) break;
            if constexpr (kStopAtPc) {
                if (ctx->pc == stop_pc && !ctx->halted) break;
            }
        }
    }

    if (limited) {
        ctx->run_budget = caller_budget;
        ctx->run_start = caller_start;
    }
    ctx->clock_quiet = 0;
    // Whoever looks at the machine between runs sees the picture unit where
    // the CPU is, however the clock stepped it.
    catch_up_picture_unit(ctx);
    return ctx->cycles - start;
}

u32 gb_run_cycles(gb_context* ctx, u32 budget) { return run_cycles<false>(ctx, budget, 0); }

u32 gb_run_cycles_until(gb_context* ctx, u32 budget, u16 stop_pc) { return run_cycles<true>(ctx, budget, stop_pc); }

// The instruction limit is counted per dispatch pass (see dispatch.cpp).
u32 gb_step(gb_context* ctx) {
    if (ctx->halt_bug) {
        gb_interpret(ctx, ctx->pc);
        return 0;
    }
    const u32 before = ctx->cycles;
    gb_dispatch(ctx, ctx->pc);
    return ctx->cycles - before;
}

struct interrupt_source {
    u8 mask;
    u16 vector;
    const char* name;
};

static const interrupt_source interrupt_sources[] = {
    {INT_VBLANK, 0x0040, "VBLANK"}, {INT_STAT, 0x0048, "STAT"},     {INT_TIMER, 0x0050, "TIMER"},
    {INT_SERIAL, 0x0058, "SERIAL"}, {INT_JOYPAD, 0x0060, "JOYPAD"},
};

void gb_handle_interrupts(gb_context* ctx) {
    if (!ctx->ime || !pending_interrupts(ctx)) return;

    const u8 if_before = ctx->io[IO_IF];
    const u8 ie_before = ctx->io[GB_IO_IE];
    const u16 pc = ctx->pc;

    ctx->ime = 0;
    ctx->halted = 0;
    ctx->stopped = 0;
    gb_tick_inline(ctx, 11);

    ctx->sp--;
    gb_bus_write(ctx, ctx->sp, static_cast<u8>(pc >> 8), true);
    gb_tick_inline(ctx, 1);
    const u8 ie_after_high_push = gb_read8(ctx, 0xFFFF);
    gb_tick_inline(ctx, 3);

    ctx->sp--;
    u8 if_now = gb_read8(ctx, 0xFF0F);
    gb_bus_write(ctx, ctx->sp, static_cast<u8>(pc), true);
    if (ctx->sp != 0xFF0F) if_now = gb_read8(ctx, 0xFF0F);
    const u8 pending = ie_after_high_push & if_now & 0x1F;
    gb_tick_inline(ctx, 1);

    const interrupt_source* chosen = nullptr;
    for (const interrupt_source& source : interrupt_sources) {
        if (pending & source.mask) {
            chosen = &source;
            break;
        }
    }
    u16 vector = 0x0000;
    if (chosen) {
        vector = chosen->vector;
        ctx->io[IO_IF] &= static_cast<u8>(~chosen->mask);
    }
    if (ctx->ppu_trace_file) {
        u8 bit = chosen ? chosen->mask : 0;
        gbrt_log_interrupt_service(ctx, chosen ? chosen->name : "CANCELLED", vector, if_before, ie_before, bit, pc,
                                   static_cast<u16>(ctx->sp + 2));
    }

    gb_tick_inline(ctx, 3);
    ctx->pc = vector;
    gb_tick_inline(ctx, 1);
    ctx->yield_flag = 1;
}

void gbrt_execute_halt(gb_context* ctx, u16 next_pc, u32 cycles) {
    ctx->pc = next_pc;
    if (ctx->ime) {
        ctx->halt_bug = 0;
        ctx->halted = 1;
    } else {
        u8 ie = gb_read8(ctx, 0xFFFF);
        u8 iflag = gb_read8(ctx, 0xFF0F);
        if (ie & iflag & 0x1F) {
            ctx->halted = 0;
            ctx->halt_bug = 1;
        } else {
            ctx->halt_bug = 0;
            ctx->halted = 1;
        }
    }
    gb_tick_inline(ctx, cycles);
}

void gb_stop(gb_context* ctx) {
    if (!ctx) return;
    ctx->clock_quiet = 0;
    if (gb_is_cgb_native(ctx) && (ctx->io[IO_KEY1] & 0x01)) {
        gbrt_audio_sync(ctx);
        ctx->io[IO_KEY1] &= static_cast<u8>(~0x01);
        ctx->double_speed ^= 1;
    } else {
        ctx->stopped = 1;
    }
    ctx->yield_flag = 1;
}

void gb_reset_frame(gb_context* ctx) {
    if (ctx->frame_ready || ctx->frame_cycles != 0) ctx->frame_count++;
    ctx->frame_ready = 0;
    ctx->frame_cycles = 0;
    ctx->frame_fallbacks = 0;
    ctx->frame_first_fallback_bank = 0;
    ctx->frame_first_fallback_pc = 0;
    ctx->frame_last_fallback_bank = 0;
    ctx->frame_last_fallback_pc = 0;
    ctx->frame_interpreted_instructions = 0;
    ctx->frame_interpreted_cycles = 0;
    ctx->frame_lcd_off_cycles = 0;
    ctx->frame_lcd_transitions = 0;
    ctx->frame_lcd_spans = 0;
    if (ctx->ppu) ppu_clear_frame_ready(ctx->ppu);
}

void gb_settle_framebuffer(gb_context* ctx) {
    if (!ctx || !ctx->ppu || ctx->frame_rgb_owed == 0) return;
    if (ctx->frame_rgb_owed == 1)
        ppu_convert_frame(ctx->ppu);
    else
        ppu_convert_parked_frame(ctx->ppu);
    ctx->frame_rgb_owed = 0;
}

const u32* gb_get_framebuffer(gb_context* ctx) {
    if (!ctx || !ctx->ppu) return nullptr;
    gb_settle_framebuffer(ctx);
    return ppu_get_framebuffer(ctx->ppu);
}

void gb_set_platform_callbacks(gb_context* ctx, const gb_platform_callbacks* table) {
    if (!ctx || !table) return;
    const bool had_battery_loader = ctx->callbacks.load_battery != nullptr;
    ctx->callbacks = *table;
    if (!had_battery_loader && ctx->callbacks.load_battery) {
        gb_load_battery_ram(ctx);
        gb_load_rtc(ctx);
    }
}

void gb_audio_callback(gb_context* ctx, i16 left, i16 right) {
    if (ctx && ctx->callbacks.audio_sample) ctx->callbacks.audio_sample(ctx, left, right);
}
