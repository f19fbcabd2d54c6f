// Translated guest code, unit bank02_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void forced_run_cell_check(gb_context* ctx);
static void hide_oam_entries(gb_context* ctx);
static void hide_oam_run(gb_context* ctx);
static void count_b_hold(gb_context* ctx);
static void reset_b_hold_count(gb_context* ctx);
static void update_scroll_target_y(gb_context* ctx);
void func_02_5ec2(gb_context* ctx);
void func_02_5ed3(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region forced_run_cell_check: bank 0x02, 38 instruction(s) in 1 routine(s):
//   forced_run_cell_check        0x5E73-0x5EC1  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e73(gb_context* ctx) { forced_run_cell_check(ctx); }
static void forced_run_cell_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E73: L_5E73: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E76: L_5E76: {
        // CP 0x06
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x5E78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E78: L_5E78: {
        // RET C
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E79, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E79: L_5E79: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x5E7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // RET NC
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7C: L_5E7C: {
        // LD A,(0xDF71)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF71) : ctx->wram[(ctx->wram_bank << 12) | 0x0F71]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7F: L_5E7F: {
        // AND A
        GBRT_COUNT_NATIVE(275);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E80: L_5E80: {
        // JR NZ,63
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E82, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E82: L_5E82: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA4) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // AND A
        GBRT_COUNT_NATIVE(275);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E86: L_5E86: {
        // JR NZ,57
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E88: L_5E88: {
        // RST 08H
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_rst(ctx, 0x0008, 0x5E89);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[128]) return rst_08(ctx);
        return;
    }
    case 0x5E8C: L_5E8C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8D: L_5E8D: {
        // CP 0x30
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x5E8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8F: L_5E8F: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E91: L_5E91: {
        // LD A,(0xFFCB)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCB) : ctx->hram[0x4B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E94: L_5E94: {
        // CP 0x04
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x5E96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E96: L_5E96: {
        // JR C,41
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E98: L_5E98: {
        // LD A,(0xFFD2)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD2) : ctx->hram[0x52]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9B: L_5E9B: {
        // CP 0x00
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x5E9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9D: L_5E9D: {
        // JR Z,11
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EAA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EAA) == 0x02) goto L_5EAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9F: L_5E9F: {
        // CP 0x01
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x5EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA1: L_5EA1: {
        // JR Z,17
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EB4) == 0x02) goto L_5EB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA3: L_5EA3: {
        // CP 0x02
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5EA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA5: L_5EA5: {
        // JR Z,13
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x5EB4) == 0x02) goto L_5EB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA7: L_5EA7: {
        // JP 0x5EC1
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_jump(ctx, 0x5EC1, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[275] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
        return;
    }
    case 0x5EAA: L_5EAA: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x10;
        ctx->pc = 0x5EAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAC: L_5EAC: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF71, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF71, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F71] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAF: L_5EAF: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x12;
        ctx->pc = 0x5EB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB1: L_5EB1: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCB, v);
            ctx->hram[0x4B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB3: L_5EB3: {
        // RET
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5EB4: L_5EB4: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x20;
        ctx->pc = 0x5EB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB6: L_5EB6: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF71, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF71, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F71] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB9: L_5EB9: {
        // LD A,0x21
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x21;
        ctx->pc = 0x5EBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBB: L_5EBB: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCB, v);
            ctx->hram[0x4B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBD: L_5EBD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x01;
        ctx->pc = 0x5EBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBF: L_5EBF: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD2, v);
            ctx->hram[0x52] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // RET
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5eaa(gb_context* ctx) { forced_run_cell_check(ctx); }
void func_02_5eb4(gb_context* ctx) { forced_run_cell_check(ctx); }
void func_02_5ec1(gb_context* ctx) { forced_run_cell_check(ctx); }

// ---------------------------------------------------------------------------
// Region hide_oam_entries: bank 0x02, 12 instruction(s) in 1 routine(s):
//   hide_oam_entries             0x5F2E-0x5F3E  reconstructed
// ---------------------------------------------------------------------------
void func_02_5f2e(gb_context* ctx) { hide_oam_entries(ctx); }
static void hide_oam_entries(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F2E: L_5F2E: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(276);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB0) : ctx->hram[0x30]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F30: L_5F30: {
        // LD L,A
        GBRT_COUNT_NATIVE(276);
        ctx->l = ctx->a;
        ctx->pc = 0x5F31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F31: L_5F31: {
        // LD H,0xC0
        GBRT_COUNT_NATIVE(276);
        ctx->h = 0xC0;
        ctx->pc = 0x5F33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F33: L_5F33: {
        // LD DE,0x5F3F
        GBRT_COUNT_NATIVE(276);
        ctx->de = 0x5F3F;
        ctx->pc = 0x5F36;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F36: L_5F36: {
        // ADD A,E
        GBRT_COUNT_NATIVE(276);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5F37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F37: L_5F37: {
        // LD E,A
        GBRT_COUNT_NATIVE(276);
        ctx->e = ctx->a;
        ctx->pc = 0x5F38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F38: L_5F38: {
        // LD A,D
        GBRT_COUNT_NATIVE(276);
        ctx->a = ctx->d;
        ctx->pc = 0x5F39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F39: L_5F39: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(276);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // LD D,A
        GBRT_COUNT_NATIVE(276);
        ctx->d = ctx->a;
        ctx->pc = 0x5F3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3C: L_5F3C: {
        // SUB A
        GBRT_COUNT_NATIVE(276);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5F3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3D: L_5F3D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(276);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3E: L_5F3E: {
        // RET
        GBRT_COUNT_NATIVE(276);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5f30(gb_context* ctx) { hide_oam_entries(ctx); }
void func_02_5f37(gb_context* ctx) { hide_oam_entries(ctx); }
void func_02_5f3e(gb_context* ctx) { hide_oam_entries(ctx); }

// ---------------------------------------------------------------------------
// Region hide_oam_run: bank 0x02, 161 instruction(s) in 1 routine(s):
//   hide_oam_run                 0x5F3F-0x5FDF  exact
// ---------------------------------------------------------------------------
static void hide_oam_run(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F80: L_5F80: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F82;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F82: L_5F82: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F84: L_5F84: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F85: L_5F85: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F86: L_5F86: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F88: L_5F88: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F89: L_5F89: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8A: L_5F8A: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8B: L_5F8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8C: L_5F8C: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8D: L_5F8D: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8E: L_5F8E: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8F: L_5F8F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F90: L_5F90: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F91: L_5F91: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F92: L_5F92: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F93: L_5F93: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F94: L_5F94: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F95: L_5F95: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F96: L_5F96: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F98: L_5F98: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F99: L_5F99: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9C: L_5F9C: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9D: L_5F9D: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA2: L_5FA2: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA3: L_5FA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA7: L_5FA7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA8: L_5FA8: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA9: L_5FA9: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAB: L_5FAB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAD: L_5FAD: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAE: L_5FAE: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAF: L_5FAF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB1: L_5FB1: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB3: L_5FB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB5: L_5FB5: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB8: L_5FB8: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBA: L_5FBA: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBC: L_5FBC: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBF: L_5FBF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC1: L_5FC1: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC2: L_5FC2: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC3: L_5FC3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC5: L_5FC5: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC6: L_5FC6: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC8: L_5FC8: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCA: L_5FCA: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCB: L_5FCB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCC: L_5FCC: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCE: L_5FCE: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD0: L_5FD0: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD2: L_5FD2: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD3: L_5FD3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD4: L_5FD4: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD5: L_5FD5: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD6: L_5FD6: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD7: L_5FD7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD8: L_5FD8: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD9: L_5FD9: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDB: L_5FDB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDD: L_5FDD: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // INC L
        GBRT_COUNT_NATIVE(277);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // RET
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5f80(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5f90(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fb7(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fb8(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fc0(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fc2(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fc3(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fc4(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fc8(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fcb(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fcd(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fcf(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fd0(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fd4(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fd5(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fd6(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fd9(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fdc(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fde(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_5fdf(gb_context* ctx) { hide_oam_run(ctx); }

// ---------------------------------------------------------------------------
// Region count_b_hold: bank 0x02, 9 instruction(s) in 1 routine(s):
//   count_b_hold                 0x5EC2-0x5ED2  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ec2(gb_context* ctx) { count_b_hold(ctx); }
static void count_b_hold(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EC2: L_5EC2: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(278);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA4) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // AND A
        GBRT_COUNT_NATIVE(278);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // RET Z
        GBRT_COUNT_NATIVE(278);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC7: L_5EC7: {
        // LD A,(0xDFCB)
        GBRT_COUNT_NATIVE(278);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFCB) : ctx->wram[(ctx->wram_bank << 12) | 0x0FCB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // CP 0xFA
        GBRT_COUNT_NATIVE(278);
        gb_cp8(ctx, 0xFA);
        ctx->pc = 0x5ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECC: L_5ECC: {
        // JR NC,4
        GBRT_COUNT_NATIVE(278);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5ED2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[278] && gb_rom_bank_of(ctx, 0x5ED2) == 0x02) goto L_5ED2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ECE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECE: L_5ECE: {
        // INC A
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5ECF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECF: L_5ECF: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(278);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5ED2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED2: L_5ED2: {
        // RET
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5ed2(gb_context* ctx) { count_b_hold(ctx); }

// ---------------------------------------------------------------------------
// Region reset_b_hold_count: bank 0x02, 12 instruction(s) in 1 routine(s):
//   reset_b_hold_count           0x5ED3-0x5EE7  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ed3(gb_context* ctx) { reset_b_hold_count(ctx); }
static void reset_b_hold_count(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5ED3: L_5ED3: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ED5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED5: L_5ED5: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x5ED7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED7: L_5ED7: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x5EDE) == 0x02) goto L_5EDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ED9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED9: L_5ED9: {
        // XOR A
        GBRT_COUNT_NATIVE(279);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDA: L_5EDA: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDD: L_5EDD: {
        // RET
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5EDE: L_5EDE: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA4) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE1: L_5EE1: {
        // AND A
        GBRT_COUNT_NATIVE(279);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE2: L_5EE2: {
        // RET NZ
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE3: L_5EE3: {
        // XOR A
        GBRT_COUNT_NATIVE(279);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5EE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE7: L_5EE7: {
        // RET
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5ede(gb_context* ctx) { reset_b_hold_count(ctx); }

// ---------------------------------------------------------------------------
// Region update_scroll_target_y: bank 0x02, 36 instruction(s) in 1 routine(s):
//   update_scroll_target_y       0x5EE8-0x5F2D  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ee8(gb_context* ctx) { update_scroll_target_y(ctx); }
static void update_scroll_target_y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EE8: L_5EE8: {
        // LD A,(0xDFCD)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFCD) : ctx->wram[(ctx->wram_bank << 12) | 0x0FCD]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEB: L_5EEB: {
        // AND A
        GBRT_COUNT_NATIVE(280);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEC: L_5EEC: {
        // RET NZ
        GBRT_COUNT_NATIVE(280);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EED: L_5EED: {
        // CALL 0x5ED3
        GBRT_COUNT_NATIVE(280);
        gbrt_timed_call(ctx, 0x5ED3, 0x5EF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x5ED3) == 0x02) return func_02_5ed3(ctx);
        return;
    }
    case 0x5EF0: L_5EF0: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // LD L,A
        GBRT_COUNT_NATIVE(280);
        ctx->l = ctx->a;
        ctx->pc = 0x5EF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF3: L_5EF3: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF5: L_5EF5: {
        // LD H,A
        GBRT_COUNT_NATIVE(280);
        ctx->h = ctx->a;
        ctx->pc = 0x5EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF6: L_5EF6: {
        // LD A,(0xDDC2)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDDC2) : ctx->wram[(ctx->wram_bank << 12) | 0x0DC2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF9: L_5EF9: {
        // AND A
        GBRT_COUNT_NATIVE(280);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFA: L_5EFA: {
        // JR Z,8
        GBRT_COUNT_NATIVE(280);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[280] && gb_rom_bank_of(ctx, 0x5F04) == 0x02) goto L_5F04;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EFC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFC: L_5EFC: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA2) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFF: L_5EFF: {
        // LD L,A
        GBRT_COUNT_NATIVE(280);
        ctx->l = ctx->a;
        ctx->pc = 0x5F00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F00: L_5F00: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA3) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F03: L_5F03: {
        // LD H,A
        GBRT_COUNT_NATIVE(280);
        ctx->h = ctx->a;
        ctx->pc = 0x5F04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F04: L_5F04: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA4) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F07: L_5F07: {
        // CP 0x03
        GBRT_COUNT_NATIVE(280);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x5F09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F09: L_5F09: {
        // JR NZ,26
        GBRT_COUNT_NATIVE(280);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[280] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F0B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0B: L_5F0B: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0D: L_5F0D: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(280);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x5F0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0F: L_5F0F: {
        // JR Z,20
        GBRT_COUNT_NATIVE(280);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[280] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F11: L_5F11: {
        // CALL 0x5EC2
        GBRT_COUNT_NATIVE(280);
        gbrt_timed_call(ctx, 0x5EC2, 0x5F14);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[278] && gb_rom_bank_of(ctx, 0x5EC2) == 0x02) return func_02_5ec2(ctx);
        return;
    }
    case 0x5F14: L_5F14: {
        // LD A,(0xDFCB)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFCB) : ctx->wram[(ctx->wram_bank << 12) | 0x0FCB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F17: L_5F17: {
        // CP 0x01
        GBRT_COUNT_NATIVE(280);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x5F19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F19: L_5F19: {
        // JR C,10
        GBRT_COUNT_NATIVE(280);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[280] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1B: L_5F1B: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1D: L_5F1D: {
        // ADD A,0x2E
        GBRT_COUNT_NATIVE(280);
        gb_add8(ctx, 0x2E);
        ctx->pc = 0x5F1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1F: L_5F1F: {
        // LD L,A
        GBRT_COUNT_NATIVE(280);
        ctx->l = ctx->a;
        ctx->pc = 0x5F20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F20: L_5F20: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F22: L_5F22: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(280);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F24: L_5F24: {
        // LD H,A
        GBRT_COUNT_NATIVE(280);
        ctx->h = ctx->a;
        ctx->pc = 0x5F25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F25: L_5F25: {
        // LD A,L
        GBRT_COUNT_NATIVE(280);
        ctx->a = ctx->l;
        ctx->pc = 0x5F26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F26: L_5F26: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC72, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC72, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C72] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F29: L_5F29: {
        // LD A,H
        GBRT_COUNT_NATIVE(280);
        ctx->a = ctx->h;
        ctx->pc = 0x5F2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2A: L_5F2A: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(280);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC73, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC73, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C73] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2D: L_5F2D: {
        // RET
        GBRT_COUNT_NATIVE(280);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5efa(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f00(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f03(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f04(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f07(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f0d(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f0f(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f11(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f14(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f1f(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f20(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f22(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f25(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f2a(gb_context* ctx) { update_scroll_target_y(ctx); }
