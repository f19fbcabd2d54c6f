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
static void player_checks_region(gb_context* ctx);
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
        GBRT_COUNT_NATIVE(77);
        ctx->a = 0x00;
        ctx->pc = 0x2BE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE0: L_2BE0: {
        // LD HL,0xDE7C
        GBRT_COUNT_NATIVE(77);
        ctx->hl = 0xDE7C;
        ctx->pc = 0x2BE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE3: L_2BE3: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(77);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE4: L_2BE4: {
        // LD DE,0xDE7D
        GBRT_COUNT_NATIVE(77);
        ctx->de = 0xDE7D;
        ctx->pc = 0x2BE7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE7: L_2BE7: {
        // LD BC,0x0027
        GBRT_COUNT_NATIVE(77);
        ctx->bc = 0x0027;
        ctx->pc = 0x2BEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEA: L_2BEA: {
        // RST 00H
        GBRT_COUNT_NATIVE(77);
        gbrt_timed_rst(ctx, 0x0000, 0x2BEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[76]) return rst_00(ctx);
        return;
    }
    case 0x2BEB: L_2BEB: {
        // RET
        GBRT_COUNT_NATIVE(77);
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
        GBRT_COUNT_NATIVE(78);
        ctx->bc = 0xDE80;
        ctx->pc = 0x2BEF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEF: L_2BEF: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0C;
        ctx->pc = 0x2BF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF1: L_2BF1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF2: L_2BF2: {
        // INC BC
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF3: L_2BF3: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0D;
        ctx->pc = 0x2BF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF5: L_2BF5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF6: L_2BF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(78);
        ctx->a = ctx->c;
        ctx->pc = 0x2BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF7: L_2BF7: {
        // ADD A,0x13
        GBRT_COUNT_NATIVE(78);
        gb_add8(ctx, 0x13);
        ctx->pc = 0x2BF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF9: L_2BF9: {
        // LD C,A
        GBRT_COUNT_NATIVE(78);
        ctx->c = ctx->a;
        ctx->pc = 0x2BFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFA: L_2BFA: {
        // LD A,B
        GBRT_COUNT_NATIVE(78);
        ctx->a = ctx->b;
        ctx->pc = 0x2BFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFB: L_2BFB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(78);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFD: L_2BFD: {
        // LD B,A
        GBRT_COUNT_NATIVE(78);
        ctx->b = ctx->a;
        ctx->pc = 0x2BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFE: L_2BFE: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0E;
        ctx->pc = 0x2C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C00: L_2C00: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C01: L_2C01: {
        // INC BC
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C02: L_2C02: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0F;
        ctx->pc = 0x2C04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C04: L_2C04: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C05: L_2C05: {
        // INC BC
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C06: L_2C06: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x01;
        ctx->pc = 0x2C08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C08: L_2C08: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C09: L_2C09: {
        // RET
        GBRT_COUNT_NATIVE(78);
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
        GBRT_COUNT_NATIVE(79);
        ctx->a = 0xC0;
        ctx->pc = 0xFF82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF82: L_FF82: {
        // LDH (0xFF46),A
        GBRT_COUNT_NATIVE(79);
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
        GBRT_COUNT_NATIVE(79);
        ctx->a = 0x28;
        ctx->pc = 0xFF86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF86: L_FF86: {
        // DEC A
        GBRT_COUNT_NATIVE(79);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0xFF87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF87: L_FF87: {
        // JR NZ,-3
        GBRT_COUNT_NATIVE(79);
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
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_checks_region: bank 0x00, 67 instruction(s) in 1 routine(s):
//   player_checks                0x2998-0x2A18  reconstructed
// ---------------------------------------------------------------------------
void func_2998(gb_context* ctx) { player_checks_region(ctx); }
static void player_checks_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2998: L_2998: {
        // LD A,(0xDFA1)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA1) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x299B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299B: L_299B: {
        // CP 0x03
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x299D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299D: L_299D: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29A5) == 0x00) goto L_29A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x299F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299F: L_299F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x01;
        ctx->pc = 0x29A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A1: L_29A1: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x29A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A4: L_29A4: {
        // RET
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x29A5: L_29A5: {
        // LD A,(0xDFCD)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFCD) : ctx->wram[(ctx->wram_bank << 12) | 0x0FCD]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A8: L_29A8: {
        // AND A
        GBRT_COUNT_NATIVE(80);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x29A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A9: L_29A9: {
        // JR NZ,43
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AB: L_29AB: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AD: L_29AD: {
        // CP 0x15
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x29AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AF: L_29AF: {
        // JR Z,37
        GBRT_COUNT_NATIVE(80);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B1: L_29B1: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA2) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B4: L_29B4: {
        // LD L,A
        GBRT_COUNT_NATIVE(80);
        ctx->l = ctx->a;
        ctx->pc = 0x29B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B5: L_29B5: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA3) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B8: L_29B8: {
        // LD H,A
        GBRT_COUNT_NATIVE(80);
        ctx->h = ctx->a;
        ctx->pc = 0x29B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B9: L_29B9: {
        // LD DE,0x0140
        GBRT_COUNT_NATIVE(80);
        ctx->de = 0x0140;
        ctx->pc = 0x29BC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BC: L_29BC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(80);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x29BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BD: L_29BD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BF: L_29BF: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(80);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x29C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C1: L_29C1: {
        // LD E,A
        GBRT_COUNT_NATIVE(80);
        ctx->e = ctx->a;
        ctx->pc = 0x29C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C2: L_29C2: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C4: L_29C4: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(80);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x29C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C6: L_29C6: {
        // LD D,A
        GBRT_COUNT_NATIVE(80);
        ctx->d = ctx->a;
        ctx->pc = 0x29C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C7: L_29C7: {
        // LD A,H
        GBRT_COUNT_NATIVE(80);
        ctx->a = ctx->h;
        ctx->pc = 0x29C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C8: L_29C8: {
        // CP D
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x29C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C9: L_29C9: {
        // JR C,6
        GBRT_COUNT_NATIVE(80);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29D1) == 0x00) goto L_29D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x29CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CB: L_29CB: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CD: L_29CD: {
        // LD A,L
        GBRT_COUNT_NATIVE(80);
        ctx->a = ctx->l;
        ctx->pc = 0x29CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CE: L_29CE: {
        // CP E
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x29CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CF: L_29CF: {
        // JR NC,5
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D1: L_29D1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x01;
        ctx->pc = 0x29D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D3: L_29D3: {
        // LD (0xC2EF),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2EF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2EF, v);
            ctx->wram[0x02EF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x29D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D6: L_29D6: {
        // LD A,(0xDE78)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDE78) : ctx->wram[(ctx->wram_bank << 12) | 0x0E78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D9: L_29D9: {
        // LD L,A
        GBRT_COUNT_NATIVE(80);
        ctx->l = ctx->a;
        ctx->pc = 0x29DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DA: L_29DA: {
        // CP 0xC8
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, 0xC8);
        ctx->pc = 0x29DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DC: L_29DC: {
        // JR NC,21
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DE: L_29DE: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(80);
        ctx->h = 0x00;
        ctx->pc = 0x29E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E0: L_29E0: {
        // LD DE,0x00A0
        GBRT_COUNT_NATIVE(80);
        ctx->de = 0x00A0;
        ctx->pc = 0x29E3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E3: L_29E3: {
        // LD A,H
        GBRT_COUNT_NATIVE(80);
        ctx->a = ctx->h;
        ctx->pc = 0x29E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E4: L_29E4: {
        // CP D
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x29E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E5: L_29E5: {
        // JR C,12
        GBRT_COUNT_NATIVE(80);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E7: L_29E7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29ED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29ED) == 0x00) goto L_29ED;
            return;
        }
        gbrt_timed_jump(ctx, 0x29E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E9: L_29E9: {
        // LD A,L
        GBRT_COUNT_NATIVE(80);
        ctx->a = ctx->l;
        ctx->pc = 0x29EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EA: L_29EA: {
        // CP E
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x29EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EB: L_29EB: {
        // JR C,6
        GBRT_COUNT_NATIVE(80);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29ED: L_29ED: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x03;
        ctx->pc = 0x29EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EF: L_29EF: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x29F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F2: L_29F2: {
        // RET
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x29F3: L_29F3: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF86) : ctx->wram[(ctx->wram_bank << 12) | 0x0F86]);
        gb_tick(ctx, 1);
        ctx->pc = 0x29F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F6: L_29F6: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(80);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x29F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F8: L_29F8: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2A04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[80] && gb_rom_bank_of(ctx, 0x2A04) == 0x00) goto L_2A04;
            return;
        }
        gbrt_timed_jump(ctx, 0x29FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FA: L_29FA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x00;
        ctx->pc = 0x29FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FC: L_29FC: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF77, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF77, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F77] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x29FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FF: L_29FF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x01;
        ctx->pc = 0x2A01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A01: L_2A01: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A04: L_2A04: {
        // LD A,(0xDFB7)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFB7) : ctx->wram[(ctx->wram_bank << 12) | 0x0FB7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2A07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A07: L_2A07: {
        // AND A
        GBRT_COUNT_NATIVE(80);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A08: L_2A08: {
        // RET Z
        GBRT_COUNT_NATIVE(80);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A09: L_2A09: {
        // DEC A
        GBRT_COUNT_NATIVE(80);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2A0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0A: L_2A0A: {
        // LD (0xDFB7),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFB7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFB7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FB7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0D: L_2A0D: {
        // RET NZ
        GBRT_COUNT_NATIVE(80);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A0E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0E: L_2A0E: {
        // LD A,0xD4
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0xD4;
        ctx->pc = 0x2A10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A10: L_2A10: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDECE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDECE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ECE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2A13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A13: L_2A13: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x60;
        ctx->pc = 0x2A15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A15: L_2A15: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDECF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDECF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ECF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2A18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A18: L_2A18: {
        // RET
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_29a5(gb_context* ctx) { player_checks_region(ctx); }
void func_29d1(gb_context* ctx) { player_checks_region(ctx); }
void func_29d6(gb_context* ctx) { player_checks_region(ctx); }
void func_29ed(gb_context* ctx) { player_checks_region(ctx); }
void func_29f3(gb_context* ctx) { player_checks_region(ctx); }
void func_2a04(gb_context* ctx) { player_checks_region(ctx); }

// ---------------------------------------------------------------------------
// Region countdown_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   damage_countdown             0x2A19-0x2A22  exact
// ---------------------------------------------------------------------------
void func_2a19(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2A19: L_2A19: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF77) : ctx->wram[(ctx->wram_bank << 12) | 0x0F77]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2A1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1C: L_2A1C: {
        // AND A
        GBRT_COUNT_NATIVE(81);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1D: L_2A1D: {
        // RET Z
        GBRT_COUNT_NATIVE(81);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1E: L_2A1E: {
        // DEC A
        GBRT_COUNT_NATIVE(81);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2A1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1F: L_2A1F: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF77, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF77, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F77] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2A22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A22: L_2A22: {
        // RET
        GBRT_COUNT_NATIVE(81);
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
