// Translated guest code, unit bank02_low. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline u8 gb_fast_read8(gb_context* ctx, u16 addr);
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static inline void gb_pack_flags(gb_context* ctx);
static void step_mode4_counters(gb_context* ctx);
static void upload_bg_map_rows(gb_context* ctx);
static void draw_hud_icons(gb_context* ctx);
void func_02_4216(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region step_mode4_counters: bank 0x02, 36 instruction(s) in 1 routine(s):
//   step_mode4_counters          0x41BB-0x4206  reconstructed
// ---------------------------------------------------------------------------
void func_02_41bb(gb_context* ctx) { step_mode4_counters(ctx); }
static void step_mode4_counters(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x41BB: L_41BB: {
        // LD A,(0xDCF8)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCF8) : ctx->wram[(ctx->wram_bank << 12) | 0x0CF8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BE: L_41BE: {
        // INC A
        GBRT_COUNT_NATIVE(222);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // CP 0x08
        GBRT_COUNT_NATIVE(222);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x41C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(222);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41D0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[222] && gb_rom_bank_of(ctx, 0x41D0) == 0x02) goto L_41D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x41C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // LD A,(0xDCF7)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCF7) : ctx->wram[(ctx->wram_bank << 12) | 0x0CF7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C6: L_41C6: {
        // INC A
        GBRT_COUNT_NATIVE(222);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C7: L_41C7: {
        // CP 0x03
        GBRT_COUNT_NATIVE(222);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x41C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C9: L_41C9: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(222);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[222] && gb_rom_bank_of(ctx, 0x41CC) == 0x02) goto L_41CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x41CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CB: L_41CB: {
        // XOR A
        GBRT_COUNT_NATIVE(222);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x41CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CC: L_41CC: {
        // LD (0xDCF7),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCF7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCF7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CF7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x41CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CF: L_41CF: {
        // XOR A
        GBRT_COUNT_NATIVE(222);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x41D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D0: L_41D0: {
        // LD (0xDCF8),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCF8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCF8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CF8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x41D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D3: L_41D3: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD8) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D6: L_41D6: {
        // INC A
        GBRT_COUNT_NATIVE(222);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D7: L_41D7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(222);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x41D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D9: L_41D9: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x41DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DC: L_41DC: {
        // RET NZ
        GBRT_COUNT_NATIVE(222);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DD: L_41DD: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD9) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E0: L_41E0: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(222);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x41E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E2: L_41E2: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x41E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E5: L_41E5: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCDA) : ctx->wram[(ctx->wram_bank << 12) | 0x0CDA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E8: L_41E8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(222);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x41EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x41ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41ED: L_41ED: {
        // LD A,(0xC2FB)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2FB) : ctx->wram[0x02FB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F0: L_41F0: {
        // LD L,A
        GBRT_COUNT_NATIVE(222);
        ctx->l = ctx->a;
        ctx->pc = 0x41F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // LD A,(0xC2FC)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2FC) : ctx->wram[0x02FC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // LD H,A
        GBRT_COUNT_NATIVE(222);
        ctx->h = ctx->a;
        ctx->pc = 0x41F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F5: L_41F5: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCDA) : ctx->wram[(ctx->wram_bank << 12) | 0x0CDA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F8: L_41F8: {
        // CP H
        GBRT_COUNT_NATIVE(222);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x41F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F9: L_41F9: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(222);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4206, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[222] && gb_rom_bank_of(ctx, 0x4206) == 0x02) goto L_4206;
            return;
        }
        gbrt_timed_jump(ctx, 0x41FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FB: L_41FB: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD9) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FE: L_41FE: {
        // CP L
        GBRT_COUNT_NATIVE(222);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x41FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FF: L_41FF: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(222);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4206, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[222] && gb_rom_bank_of(ctx, 0x4206) == 0x02) goto L_4206;
            return;
        }
        gbrt_timed_jump(ctx, 0x4201, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4201: L_4201: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(222);
        ctx->a = 0x01;
        ctx->pc = 0x4203;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4203: L_4203: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(222);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCEB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCEB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CEB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x4206;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4206: L_4206: {
        // RET
        GBRT_COUNT_NATIVE(222);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_41cc(gb_context* ctx) { step_mode4_counters(ctx); }
void func_02_41d0(gb_context* ctx) { step_mode4_counters(ctx); }
void func_02_4206(gb_context* ctx) { step_mode4_counters(ctx); }

// ---------------------------------------------------------------------------
// Region upload_map_buffer: bank 0x02, 8 instruction(s) in 1 routine(s):
//   upload_map_buffer            0x4207-0x4215  exact
// ---------------------------------------------------------------------------
void func_02_4207(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4207: L_4207: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(223);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFC) : ctx->hram[0x7C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4209: L_4209: {
        // PUSH AF
        GBRT_COUNT_NATIVE(223);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x420A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420A: L_420A: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(223);
        ctx->hl = 0xC835;
        ctx->pc = 0x420D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420D: L_420D: {
        // CALL 0x4216
        GBRT_COUNT_NATIVE(223);
        gbrt_timed_call(ctx, 0x4216, 0x4210);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[224] && gb_rom_bank_of(ctx, 0x4216) == 0x02) return func_02_4216(ctx);
        return;
    }
    case 0x4210: L_4210: {
        // POP AF
        GBRT_COUNT_NATIVE(223);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4211: L_4211: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(223);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFC, v);
            ctx->hram[0x7C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x4213;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4213: L_4213: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(223);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4215;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4215: L_4215: {
        // RET
        GBRT_COUNT_NATIVE(223);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region upload_bg_map_rows: bank 0x02, 158 instruction(s) in 1 routine(s):
//   upload_bg_map_rows           0x4216-0x42C6  reconstructed
// ---------------------------------------------------------------------------
void func_02_4216(gb_context* ctx) { upload_bg_map_rows(ctx); }
static void upload_bg_map_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4216: L_4216: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(224);
        ctx->de = 0x9800;
        ctx->pc = 0x4219;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4219: L_4219: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(224);
        ctx->b = 0x10;
        ctx->pc = 0x421B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421B: L_421B: {
        // PUSH DE
        GBRT_COUNT_NATIVE(224);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x421C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421C: L_421C: {
        // XOR A
        GBRT_COUNT_NATIVE(224);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x421D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421D: L_421D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x421F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421F: L_421F: {
        // PUSH BC
        GBRT_COUNT_NATIVE(224);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4220: L_4220: {
        // LD BC,0x0341
        GBRT_COUNT_NATIVE(224);
        ctx->bc = 0x0341;
        ctx->pc = 0x4223;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4223: L_4223: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4224;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4224: L_4224: {
        // AND B
        GBRT_COUNT_NATIVE(224);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4225: L_4225: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(224);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4223, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[224] && gb_rom_bank_of(ctx, 0x4223) == 0x02) goto L_4223;
            return;
        }
        gbrt_timed_jump(ctx, 0x4227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4227: L_4227: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4228: L_4228: {
        // AND B
        GBRT_COUNT_NATIVE(224);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4229: L_4229: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(224);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4227, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[224] && gb_rom_bank_of(ctx, 0x4227) == 0x02) goto L_4227;
            return;
        }
        gbrt_timed_jump(ctx, 0x422B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422C: L_422C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x422D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422D: L_422D: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x422E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422E: L_422E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422F: L_422F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4230;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4230: L_4230: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4231;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4231: L_4231: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4232: L_4232: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4233: L_4233: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4234;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4234: L_4234: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4235: L_4235: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4236: L_4236: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4238: L_4238: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4239: L_4239: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x423A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423B: L_423B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423C: L_423C: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x423D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423D: L_423D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4240;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4240: L_4240: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4241;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4243;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4243: L_4243: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4249: L_4249: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424A: L_424A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424B: L_424B: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x424C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424C: L_424C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424D: L_424D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424E: L_424E: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x424F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424F: L_424F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4251;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4251: L_4251: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4252;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4252: L_4252: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4253;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4253: L_4253: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4254;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4254: L_4254: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4255;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4257;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4257: L_4257: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4258;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4258: L_4258: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4259;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x425A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425A: L_425A: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x425B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425B: L_425B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x425C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425C: L_425C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x425D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x425E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425E: L_425E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x425F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4260;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4260: L_4260: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4261;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4261: L_4261: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4262;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4262: L_4262: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4264;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4264: L_4264: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4265: L_4265: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4266;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4266: L_4266: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4267;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4267: L_4267: {
        // POP BC
        GBRT_COUNT_NATIVE(224);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // POP DE
        GBRT_COUNT_NATIVE(224);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4269: L_4269: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(224);
        ctx->a = 0x01;
        ctx->pc = 0x426B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x426D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426D: L_426D: {
        // PUSH BC
        GBRT_COUNT_NATIVE(224);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x426E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426E: L_426E: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(224);
        ctx->b = 0x03;
        ctx->pc = 0x4270;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4270: L_4270: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(224);
        ctx->c = 0x41;
        ctx->pc = 0x4272;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4272: L_4272: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4273;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // AND B
        GBRT_COUNT_NATIVE(224);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4274;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4274: L_4274: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(224);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4272, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[224] && gb_rom_bank_of(ctx, 0x4272) == 0x02) goto L_4272;
            return;
        }
        gbrt_timed_jump(ctx, 0x4276, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4277;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4277: L_4277: {
        // AND B
        GBRT_COUNT_NATIVE(224);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4278;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(224);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4276, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[224] && gb_rom_bank_of(ctx, 0x4276) == 0x02) goto L_4276;
            return;
        }
        gbrt_timed_jump(ctx, 0x427A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x427B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427B: L_427B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x427C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427C: L_427C: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x427D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427D: L_427D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x427E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427E: L_427E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x427F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427F: L_427F: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4280;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4280: L_4280: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4281: L_4281: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4282: L_4282: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4283;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4283: L_4283: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4285: L_4285: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4287;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4287: L_4287: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4288;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4288: L_4288: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4289;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4289: L_4289: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428A: L_428A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428B: L_428B: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x428C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428C: L_428C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428D: L_428D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428E: L_428E: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x428F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428F: L_428F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4290;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4290: L_4290: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4291;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4291: L_4291: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4292;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4292: L_4292: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4293: L_4293: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4294: L_4294: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4295;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4295: L_4295: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4296;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4296: L_4296: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4297;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4297: L_4297: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4298;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4298: L_4298: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4299: L_4299: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x429A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429A: L_429A: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x429B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429B: L_429B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x429C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429C: L_429C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x429D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429D: L_429D: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x429E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429E: L_429E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x429F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429F: L_429F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A0: L_42A0: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A1: L_42A1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A2: L_42A2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A3: L_42A3: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A4: L_42A4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A5: L_42A5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A6: L_42A6: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A7: L_42A7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A8: L_42A8: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A9: L_42A9: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AA: L_42AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AB: L_42AB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AC: L_42AC: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AD: L_42AD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AE: L_42AE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AF: L_42AF: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B0: L_42B0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B1: L_42B1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B2: L_42B2: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B3: L_42B3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(224);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B4: L_42B4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B5: L_42B5: {
        // INC E
        GBRT_COUNT_NATIVE(224);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B6: L_42B6: {
        // POP BC
        GBRT_COUNT_NATIVE(224);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x42B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B7: L_42B7: {
        // LD A,E
        GBRT_COUNT_NATIVE(224);
        ctx->a = ctx->e;
        ctx->pc = 0x42B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B8: L_42B8: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(224);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x42BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BA: L_42BA: {
        // LD E,A
        GBRT_COUNT_NATIVE(224);
        ctx->e = ctx->a;
        ctx->pc = 0x42BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BB: L_42BB: {
        // LD A,D
        GBRT_COUNT_NATIVE(224);
        ctx->a = ctx->d;
        ctx->pc = 0x42BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BC: L_42BC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(224);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x42BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BE: L_42BE: {
        // LD D,A
        GBRT_COUNT_NATIVE(224);
        ctx->d = ctx->a;
        ctx->pc = 0x42BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BF: L_42BF: {
        // DEC B
        GBRT_COUNT_NATIVE(224);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x42C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C0: L_42C0: {
        // JP NZ,0x421B
        GBRT_COUNT_NATIVE(224);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x421B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[224] && gb_rom_bank_of(ctx, 0x421B) == 0x02) goto L_421B;
            return;
        }
        gbrt_timed_jump(ctx, 0x42C3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C3: L_42C3: {
        // XOR A
        GBRT_COUNT_NATIVE(224);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x42C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C4: L_42C4: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(224);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x42C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C6: L_42C6: {
        // RET
        GBRT_COUNT_NATIVE(224);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_421b(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4223(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4227(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4272(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4276(gb_context* ctx) { upload_bg_map_rows(ctx); }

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
        GBRT_COUNT_NATIVE(225);
        ctx->hl = 0x9E12;
        ctx->pc = 0x492C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492C: L_492C: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD0) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x492F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492F: L_492F: {
        // AND A
        GBRT_COUNT_NATIVE(225);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4930;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4930: L_4930: {
        // JR Z,7
        GBRT_COUNT_NATIVE(225);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4939, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[225] && gb_rom_bank_of(ctx, 0x4939) == 0x02) goto L_4939;
            return;
        }
        gbrt_timed_jump(ctx, 0x4932, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // LD A,0x49
        GBRT_COUNT_NATIVE(225);
        ctx->a = 0x49;
        ctx->pc = 0x4934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4934: L_4934: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4935;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4935: L_4935: {
        // INC A
        GBRT_COUNT_NATIVE(225);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4936;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4937;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4937: L_4937: {
        // JR 2
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_jump(ctx, 0x493B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[225] && gb_rom_bank_of(ctx, 0x493B) == 0x02) goto L_493B;
        return;
    }
    case 0x4939: L_4939: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x493A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493A: L_493A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x493B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493B: L_493B: {
        // LD HL,0x9E10
        GBRT_COUNT_NATIVE(225);
        ctx->hl = 0x9E10;
        ctx->pc = 0x493E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493E: L_493E: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD1) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4941;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4941: L_4941: {
        // AND A
        GBRT_COUNT_NATIVE(225);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4942;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4942: L_4942: {
        // JR Z,6
        GBRT_COUNT_NATIVE(225);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x494A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[225] && gb_rom_bank_of(ctx, 0x494A) == 0x02) goto L_494A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4944, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4944: L_4944: {
        // LD A,0x4B
        GBRT_COUNT_NATIVE(225);
        ctx->a = 0x4B;
        ctx->pc = 0x4946;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4946: L_4946: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4947: L_4947: {
        // INC A
        GBRT_COUNT_NATIVE(225);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4949: L_4949: {
        // RET
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x494A: L_494A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x494B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494B: L_494B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(225);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x494C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // RET
        GBRT_COUNT_NATIVE(225);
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

// Work RAM and high RAM directly; a few picture-unit registers and DIV
// directly only behind the benchmark switch; everything else through the bus.
static inline u8 gb_fast_read8(gb_context* ctx, u16 addr) {
    if (ctx->oam_dma_active || addr < 0x8000) return gb_read8(ctx, addr);
    if (addr >= 0xC000 && addr <= 0xCFFF) return ctx->wram[addr - 0xC000];
    if (addr >= 0xD000 && addr <= 0xDFFF) return ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    if (addr >= 0xFF80 && addr <= 0xFFFE) return ctx->hram[addr - 0xFF80];
    if (gbrt_benchmark_fast_tick_enabled == 1) {
        if (addr == 0xFF44) return ctx->io[0x44];
        if (addr >= 0xFF40 && addr <= 0xFF4B) return ctx->io[addr & 0x4F];
        if (addr == 0xFF04) return static_cast<u8>(ctx->divider >> 8);
    }
    return gb_read8(ctx, addr);
}

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}
