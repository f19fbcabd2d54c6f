// What every translated unit (generated/*.cpp, and the test-only
// translations) includes: the runtime's instruction helpers, the check spans,
// and the few fixed functions the translation templates call besides them:
// direct work-RAM and high-RAM access, the timed accesses through it, the
// timed bus read, PUSH AF's flag byte, and the count of translated
// instructions per check span.
#pragma once

#include <cstdio> // the templates' message for an unused opcode

#include "alu.h"
#include "banking.h"
#include "clock.h"
#include "gb.h"
#include "regions.h"
#include "span_table.h"
#include "timed.h"
#include "trace.h"

// The work-RAM or high-RAM cell that the direct accesses below reach for
// addr; null for every other address (those go through the bus).
[[gnu::always_inline]] static inline u8* gb_fast_ram_cell(gb_context* ctx, u16 addr) {
    if (addr >= 0xD000 && addr <= 0xDFFF) return &ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    if (addr >= 0xC000 && addr <= 0xCFFF) return &ctx->wram[addr - 0xC000];
    if (addr >= 0xFF80 && addr <= 0xFFFE) return &ctx->hram[addr - 0xFF80];
    return nullptr;
}

// Work RAM and high RAM directly (trace hook first), everything else and
// every access during OAM DMA through the bus.
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value) {
    if (addr < 0x8000 || ctx->oam_dma_active) {
        gb_write8(ctx, addr, value);
        return;
    }
    u8* cell = gb_fast_ram_cell(ctx, addr);
    if (!cell) {
        gb_write8(ctx, addr, value);
        return;
    }
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    *cell = value;
}

// Work RAM and high RAM directly; a few picture-unit registers and DIV
// directly only behind the benchmark switch; everything else through the bus.
static inline u8 gb_fast_read8(gb_context* ctx, u16 addr) {
    if (ctx->oam_dma_active || addr < 0x8000) return gb_read8(ctx, addr);
    if (const u8* cell = gb_fast_ram_cell(ctx, addr)) return *cell;
    if (gbrt_benchmark_fast_tick_enabled == 1) {
        if (addr == 0xFF44) return ctx->io[0x44];
        if (addr >= 0xFF40 && addr <= 0xFF4B) return ctx->io[addr & 0x4F];
        if (addr == 0xFF04) return static_cast<u8>(ctx->divider >> 8);
    }
    return gb_read8(ctx, addr);
}

// A read or a write through the fast paths above in the last cycle of an
// instruction of `cycles` cycles: cycles - 1, the access, 1. Inside the
// clock's quiet span, with no sound sample falling due in the instruction and
// no OAM DMA running or starting, a work-RAM or high-RAM access is seen by no
// device and no tick changes the cell, so the instruction's cycles are
// charged in one step after it (as the ticks would merge anyway). A traced
// write keeps its place between the ticks. Out of line: each is one call
// where the access and its two ticks would be three.
[[gnu::noinline]] static inline u8 gb_timed_fast_read8(gb_context* ctx, u16 addr, u32 cycles) {
    const u8* cell = gb_fast_ram_cell(ctx, addr);
    if (!cell) { // the bus, whatever runs (but the benchmark switch's direct reads)
        gb_tick(ctx, cycles - 1);
        const u8 value = gb_fast_read8(ctx, addr);
        gb_tick(ctx, 1);
        return value;
    }
    if (gb_oam_dma_idle(ctx) && gb_clock_quiet_merge(ctx, cycles)) {
        const u8 value = *cell;
        gb_tick_quiet(ctx, cycles);
        return value;
    }
    gb_tick(ctx, cycles - 1);
    const u8 value = gb_fast_read8(ctx, addr);
    gb_tick(ctx, 1);
    return value;
}

[[gnu::noinline]] static inline void gb_timed_fast_write8(gb_context* ctx, u16 addr, u8 value, u32 cycles) {
    u8* cell = gb_fast_ram_cell(ctx, addr);
    if (!cell) { // the bus, whatever runs
        gb_tick(ctx, cycles - 1);
        gb_write8(ctx, addr, value);
        gb_tick(ctx, 1);
        return;
    }
    if (gb_oam_dma_idle(ctx) && !ctx->ppu_trace_file && gb_clock_quiet_merge(ctx, cycles)) {
        *cell = value;
        gb_tick_quiet(ctx, cycles);
        return;
    }
    gb_tick(ctx, cycles - 1);
    gb_fast_write8(ctx, addr, value);
    gb_tick(ctx, 1);
}

// A bus read in the last cycle of its machine cycle.
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead) {
    gb_tick(ctx, lead);
    u8 value = gb_read8(ctx, addr);
    gb_tick(ctx, 1);
    return value;
}

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}

// Counts one translated instruction of check span `span` in the units of a
// counting runtime library, compiled with DORVEX_NATIVE_COUNT (for the tests
// and tools); elsewhere it is nothing.
#ifdef DORVEX_NATIVE_COUNT
#define GBRT_COUNT_NATIVE(span) (++gbrt_native_counts[span])
#else
#define GBRT_COUNT_NATIVE(span) ((void)0)
#endif
