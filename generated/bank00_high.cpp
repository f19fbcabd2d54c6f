// Translated guest code, unit bank00_high. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
void rst_00(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region clear_hud_row_buffer: bank 0x00, 7 instruction(s) in 1 routine(s):
//   clear_hud_row_buffer         0x2BDE-0x2BEB  exact
// ---------------------------------------------------------------------------
void func_2bde(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2BDE: L_2BDE: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(81);
        ctx->a = 0x00;
        ctx->pc = 0x2BE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE0: L_2BE0: {
        // LD HL,0xDE7C
        GBRT_COUNT_NATIVE(81);
        ctx->hl = 0xDE7C;
        ctx->pc = 0x2BE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE3: L_2BE3: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE4: L_2BE4: {
        // LD DE,0xDE7D
        GBRT_COUNT_NATIVE(81);
        ctx->de = 0xDE7D;
        ctx->pc = 0x2BE7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE7: L_2BE7: {
        // LD BC,0x0027
        GBRT_COUNT_NATIVE(81);
        ctx->bc = 0x0027;
        ctx->pc = 0x2BEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEA: L_2BEA: {
        // RST 00H
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_rst(ctx, 0x0000, 0x2BEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80]) return rst_00(ctx);
        return;
    }
    case 0x2BEB: L_2BEB: {
        // RET
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region place_hud_frame_tiles: bank 0x00, 21 instruction(s) in 1 routine(s):
//   place_hud_frame_tiles        0x2BEC-0x2C09  exact
// ---------------------------------------------------------------------------
void func_2bec(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2BEC: L_2BEC: {
        // LD BC,0xDE80
        GBRT_COUNT_NATIVE(82);
        ctx->bc = 0xDE80;
        ctx->pc = 0x2BEF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEF: L_2BEF: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(82);
        ctx->a = 0x0C;
        ctx->pc = 0x2BF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF1: L_2BF1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF2: L_2BF2: {
        // INC BC
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF3: L_2BF3: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(82);
        ctx->a = 0x0D;
        ctx->pc = 0x2BF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF5: L_2BF5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF6: L_2BF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->c;
        ctx->pc = 0x2BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF7: L_2BF7: {
        // ADD A,0x13
        GBRT_COUNT_NATIVE(82);
        gb_add8(ctx, 0x13);
        ctx->pc = 0x2BF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF9: L_2BF9: {
        // LD C,A
        GBRT_COUNT_NATIVE(82);
        ctx->c = ctx->a;
        ctx->pc = 0x2BFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFA: L_2BFA: {
        // LD A,B
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->b;
        ctx->pc = 0x2BFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFB: L_2BFB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(82);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFD: L_2BFD: {
        // LD B,A
        GBRT_COUNT_NATIVE(82);
        ctx->b = ctx->a;
        ctx->pc = 0x2BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFE: L_2BFE: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(82);
        ctx->a = 0x0E;
        ctx->pc = 0x2C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C00: L_2C00: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C01: L_2C01: {
        // INC BC
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C02: L_2C02: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(82);
        ctx->a = 0x0F;
        ctx->pc = 0x2C04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C04: L_2C04: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C05: L_2C05: {
        // INC BC
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C06: L_2C06: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(82);
        ctx->a = 0x01;
        ctx->pc = 0x2C08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C08: L_2C08: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C09: L_2C09: {
        // RET
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region func_ff80: bank 0x00, 6 instruction(s) in 1 routine(s):
//   oam_dma_hram                 0xFF80-0xFF89  exact
// ---------------------------------------------------------------------------
void func_ff80(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0xFF80: L_FF80: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(83);
        ctx->a = 0xC0;
        ctx->pc = 0xFF82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF82: L_FF82: {
        // LDH (0xFF46),A
        GBRT_COUNT_NATIVE(83);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF46, v);
        gb_tick(ctx, 1);
        ctx->pc = 0xFF84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF84: L_FF84: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(83);
        ctx->a = 0x28;
        ctx->pc = 0xFF86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF86: L_FF86: {
        // DEC A
        GBRT_COUNT_NATIVE(83);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0xFF87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF87: L_FF87: {
        // JR NZ,-3
        GBRT_COUNT_NATIVE(83);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0xFF86, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0xFF89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF89: L_FF89: {
        // RET
        GBRT_COUNT_NATIVE(83);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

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
