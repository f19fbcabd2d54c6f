// Translated guest code, unit bank02_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void hide_oam_entries(gb_context* ctx);
static void hide_oam_run(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB0) : ctx->hram[0x30]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F30: L_5F30: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5F31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F31: L_5F31: {
        // LD H,0xC0
        GBRT_COUNT_NATIVE(305);
        ctx->h = 0xC0;
        ctx->pc = 0x5F33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F33: L_5F33: {
        // LD DE,0x5F3F
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0x5F3F;
        ctx->pc = 0x5F36;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F36: L_5F36: {
        // ADD A,E
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5F37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F37: L_5F37: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5F38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F38: L_5F38: {
        // LD A,D
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->d;
        ctx->pc = 0x5F39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F39: L_5F39: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(305);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x5F3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3C: L_5F3C: {
        // SUB A
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5F3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3D: L_5F3D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3E: L_5F3E: {
        // RET
        GBRT_COUNT_NATIVE(305);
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
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F82;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F82: L_5F82: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F84: L_5F84: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F85: L_5F85: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F86: L_5F86: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F88: L_5F88: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F89: L_5F89: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8A: L_5F8A: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8B: L_5F8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8C: L_5F8C: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8D: L_5F8D: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8E: L_5F8E: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8F: L_5F8F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F90: L_5F90: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F91: L_5F91: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F92: L_5F92: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F93: L_5F93: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F94: L_5F94: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F95: L_5F95: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F96: L_5F96: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F98: L_5F98: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F99: L_5F99: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9C: L_5F9C: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9D: L_5F9D: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA2: L_5FA2: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA3: L_5FA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA7: L_5FA7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA8: L_5FA8: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA9: L_5FA9: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAB: L_5FAB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAD: L_5FAD: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAE: L_5FAE: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAF: L_5FAF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB1: L_5FB1: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB3: L_5FB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB5: L_5FB5: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB8: L_5FB8: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBA: L_5FBA: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBC: L_5FBC: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBF: L_5FBF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC1: L_5FC1: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC2: L_5FC2: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC3: L_5FC3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC5: L_5FC5: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC6: L_5FC6: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC8: L_5FC8: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCA: L_5FCA: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCB: L_5FCB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCC: L_5FCC: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCE: L_5FCE: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD0: L_5FD0: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD2: L_5FD2: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD3: L_5FD3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD4: L_5FD4: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD5: L_5FD5: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD6: L_5FD6: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD7: L_5FD7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD8: L_5FD8: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD9: L_5FD9: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDB: L_5FDB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDD: L_5FDD: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // INC L
        GBRT_COUNT_NATIVE(306);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // RET
        GBRT_COUNT_NATIVE(306);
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
