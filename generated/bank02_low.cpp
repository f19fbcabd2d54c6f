// Translated guest code, unit bank02_low. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static void draw_hud_icons(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region draw_hud_icons: bank 0x02, 23 instruction(s) in 1 routine(s):
//   draw_hud_icons               0x4929-0x494C  reconstructed
// ---------------------------------------------------------------------------
void func_02_4929(gb_context* ctx) { draw_hud_icons(ctx); }
static void draw_hud_icons(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4929: L_4929: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(213);
        ctx->hl = 0x9E12;
        ctx->pc = 0x492C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492C: L_492C: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD0) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x492F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492F: L_492F: {
        // AND A
        GBRT_COUNT_NATIVE(213);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4930;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4930: L_4930: {
        // JR Z,7
        GBRT_COUNT_NATIVE(213);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4939, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[213] && gb_rom_bank_of(ctx, 0x4939) == 0x02) goto L_4939;
            return;
        }
        gbrt_timed_jump(ctx, 0x4932, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // LD A,0x49
        GBRT_COUNT_NATIVE(213);
        ctx->a = 0x49;
        ctx->pc = 0x4934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4934: L_4934: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4935;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4935: L_4935: {
        // INC A
        GBRT_COUNT_NATIVE(213);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4936;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4937;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4937: L_4937: {
        // JR 2
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_jump(ctx, 0x493B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[213] && gb_rom_bank_of(ctx, 0x493B) == 0x02) goto L_493B;
        return;
    }
    case 0x4939: L_4939: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x493A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493A: L_493A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x493B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493B: L_493B: {
        // LD HL,0x9E10
        GBRT_COUNT_NATIVE(213);
        ctx->hl = 0x9E10;
        ctx->pc = 0x493E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493E: L_493E: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD1) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4941;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4941: L_4941: {
        // AND A
        GBRT_COUNT_NATIVE(213);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4942;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4942: L_4942: {
        // JR Z,6
        GBRT_COUNT_NATIVE(213);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x494A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[213] && gb_rom_bank_of(ctx, 0x494A) == 0x02) goto L_494A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4944, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4944: L_4944: {
        // LD A,0x4B
        GBRT_COUNT_NATIVE(213);
        ctx->a = 0x4B;
        ctx->pc = 0x4946;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4946: L_4946: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4947: L_4947: {
        // INC A
        GBRT_COUNT_NATIVE(213);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4949: L_4949: {
        // RET
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x494A: L_494A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x494B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494B: L_494B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(213);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x494C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // RET
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4939(gb_context* ctx) { draw_hud_icons(ctx); }
void func_02_493b(gb_context* ctx) { draw_hud_icons(ctx); }
void func_02_494a(gb_context* ctx) { draw_hud_icons(ctx); }

// ---------------------------------------------------------------------------
// Unit helpers.
// ---------------------------------------------------------------------------

// Work RAM and high RAM directly (trace hook first), everything else and
// every access during OAM DMA through the bus.
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value) {
    if (addr < 0x8000 || ctx->oam_dma_active) {
        gb_write8(ctx, addr, value);
        return;
    }
    u8* cell;
    if (addr >= 0xD000 && addr <= 0xDFFF) cell = &ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    else if (addr >= 0xC000 && addr <= 0xCFFF) cell = &ctx->wram[addr - 0xC000];
    else if (addr >= 0xFF80 && addr <= 0xFFFE) cell = &ctx->hram[addr - 0xFF80];
    else {
        gb_write8(ctx, addr, value);
        return;
    }
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    *cell = value;
}
