// Translated guest code, unit bank02_low_tail. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void area_trigger_step(gb_context* ctx);
static void drop_count_region(gb_context* ctx);
static void upload_hud_tiles(gb_context* ctx);
static void swap_tile_bytes(gb_context* ctx);
static void chained_far_calls(gb_context* ctx);
static void status_bar_split(gb_context* ctx);
static void upload_hud_rows(gb_context* ctx);
void func_02_498d(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_1a71(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region area_trigger_step: bank 0x02, 175 instruction(s) in 2 routine(s):
//   area_trigger_step            0x4ABC-0x4BBF  reconstructed
//   scripted_input_start         0x4BCB-0x4C13  reconstructed
// ---------------------------------------------------------------------------
void func_02_4abc(gb_context* ctx) { area_trigger_step(ctx); }
static void area_trigger_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4ABC: L_4ABC: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4ABD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABD: L_4ABD: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABE: L_4ABE: {
        // LD HL,0xFFE8
        GBRT_COUNT_NATIVE(452);
        ctx->hl = 0xFFE8;
        ctx->pc = 0x4AC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC1: L_4AC1: {
        // CP (HL)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4AC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC2: L_4AC2: {
        // RET NZ
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4AC3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC3: L_4AC3: {
        // LD A,(0xDF70)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF70, 16);
        ctx->pc = 0x4AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC6: L_4AC6: {
        // AND A
        GBRT_COUNT_NATIVE(452);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4AC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC7: L_4AC7: {
        // JP NZ,0x4B54
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B54, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B54) == 0x02) goto L_4B54;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ACA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACA: L_4ACA: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x4ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACD: L_4ACD: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4ACF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACF: L_4ACF: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x4AD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD2: L_4AD2: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4AD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD4: L_4AD4: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD7: L_4AD7: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD9: L_4AD9: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x4ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADC: L_4ADC: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4ADE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADE: L_4ADE: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x4AE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE1: L_4AE1: {
        // AND A
        GBRT_COUNT_NATIVE(452);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4AE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE2: L_4AE2: {
        // JR Z,2
        GBRT_COUNT_NATIVE(452);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4AE6) == 0x02) goto L_4AE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE4: L_4AE4: {
        // LD A,0x64
        GBRT_COUNT_NATIVE(452);
        ctx->a = 0x64;
        ctx->pc = 0x4AE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE6: L_4AE6: {
        // LD E,A
        GBRT_COUNT_NATIVE(452);
        ctx->e = ctx->a;
        ctx->pc = 0x4AE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE7: L_4AE7: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE8: L_4AE8: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE9: L_4AE9: {
        // SUB E
        GBRT_COUNT_NATIVE(452);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4AEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEA: L_4AEA: {
        // LD (0xFFB4),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 16);
        ctx->pc = 0x4AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AED: L_4AED: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEE: L_4AEE: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEF: L_4AEF: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4AF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF1: L_4AF1: {
        // LD (0xFFB5),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 16);
        ctx->pc = 0x4AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF4: L_4AF4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF5: L_4AF5: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF6: L_4AF6: {
        // ADD A,E
        GBRT_COUNT_NATIVE(452);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4AF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF7: L_4AF7: {
        // LD (0xFFB6),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 16);
        ctx->pc = 0x4AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFA: L_4AFA: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFB: L_4AFB: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4AFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFC: L_4AFC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4AFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFE: L_4AFE: {
        // LD (0xFFB7),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 16);
        ctx->pc = 0x4B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B01: L_4B01: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B02: L_4B02: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4B03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B03: L_4B03: {
        // SUB E
        GBRT_COUNT_NATIVE(452);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4B04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B04: L_4B04: {
        // LD (0xFFB0),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 16);
        ctx->pc = 0x4B07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B07: L_4B07: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B08: L_4B08: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4B09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B09: L_4B09: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4B0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0B: L_4B0B: {
        // LD (0xFFB1),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 16);
        ctx->pc = 0x4B0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0E: L_4B0E: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0F: L_4B0F: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4B10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B10: L_4B10: {
        // ADD A,E
        GBRT_COUNT_NATIVE(452);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4B11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B11: L_4B11: {
        // LD (0xFFB2),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 16);
        ctx->pc = 0x4B14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B14: L_4B14: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B15: L_4B15: {
        // INC BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4B16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B16: L_4B16: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4B18;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B18: L_4B18: {
        // LD (0xFFB3),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 16);
        ctx->pc = 0x4B1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1B: L_4B1B: {
        // PUSH BC
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4B1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1C: L_4B1C: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_call(ctx, 0x1A71, 0x4B1F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x4B1F: L_4B1F: {
        // POP BC
        GBRT_COUNT_NATIVE(452);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B20: L_4B20: {
        // AND A
        GBRT_COUNT_NATIVE(452);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4B21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B21: L_4B21: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B27) == 0x02) goto L_4B27;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B23: L_4B23: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4B26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B26: L_4B26: {
        // RET
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B27: L_4B27: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x4B2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2A: L_4B2A: {
        // AND A
        GBRT_COUNT_NATIVE(452);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2B: L_4B2B: {
        // RET NZ
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4B2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2C: L_4B2C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(452);
        ctx->a = 0x01;
        ctx->pc = 0x4B2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2E: L_4B2E: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x4B31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B31: L_4B31: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4B34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B34: L_4B34: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(452);
        ctx->a = 0xC0;
        ctx->pc = 0x4B36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B36: L_4B36: {
        // LD (0xDDC2),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDDC2, ctx->a, 16);
        ctx->pc = 0x4B39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B39: L_4B39: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x4B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3C: L_4B3C: {
        // LD E,A
        GBRT_COUNT_NATIVE(452);
        ctx->e = ctx->a;
        ctx->pc = 0x4B3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3D: L_4B3D: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(452);
        ctx->d = 0x00;
        ctx->pc = 0x4B3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3F: L_4B3F: {
        // LD HL,0x4BC8
        GBRT_COUNT_NATIVE(452);
        ctx->hl = 0x4BC8;
        ctx->pc = 0x4B42;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B42: L_4B42: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(452);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4B43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B43: L_4B43: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(452);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B44: L_4B44: {
        // LD (0xDF70),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDF70, ctx->a, 16);
        ctx->pc = 0x4B47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B47: L_4B47: {
        // XOR A
        GBRT_COUNT_NATIVE(452);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4B48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B48: L_4B48: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4B4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4B: L_4B4B: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x4B4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4E: L_4B4E: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(452);
        ctx->a = 0x50;
        ctx->pc = 0x4B50;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B50: L_4B50: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4B53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B53: L_4B53: {
        // RET
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B54: L_4B54: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B56: L_4B56: {
        // LD L,A
        GBRT_COUNT_NATIVE(452);
        ctx->l = ctx->a;
        ctx->pc = 0x4B57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B57: L_4B57: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B59: L_4B59: {
        // LD H,A
        GBRT_COUNT_NATIVE(452);
        ctx->h = ctx->a;
        ctx->pc = 0x4B5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B5A: L_4B5A: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4B5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B5D: L_4B5D: {
        // LD E,A
        GBRT_COUNT_NATIVE(452);
        ctx->e = ctx->a;
        ctx->pc = 0x4B5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B5E: L_4B5E: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x4B61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B61: L_4B61: {
        // LD D,A
        GBRT_COUNT_NATIVE(452);
        ctx->d = ctx->a;
        ctx->pc = 0x4B62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B62: L_4B62: {
        // LD A,H
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->h;
        ctx->pc = 0x4B63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B63: L_4B63: {
        // CP D
        GBRT_COUNT_NATIVE(452);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4B64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B64: L_4B64: {
        // JR C,6
        GBRT_COUNT_NATIVE(452);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B6C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B6C) == 0x02) goto L_4B6C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B66, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B66: L_4B66: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B72, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B72) == 0x02) goto L_4B72;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B68: L_4B68: {
        // LD A,L
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->l;
        ctx->pc = 0x4B69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B69: L_4B69: {
        // CP E
        GBRT_COUNT_NATIVE(452);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4B6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6A: L_4B6A: {
        // JR NC,6
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B72, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B72) == 0x02) goto L_4B72;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B6C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6C: L_4B6C: {
        // LD A,E
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->e;
        ctx->pc = 0x4B6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6D: L_4B6D: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x4B6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6F: L_4B6F: {
        // LD A,D
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->d;
        ctx->pc = 0x4B70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B70: L_4B70: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x4B72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B72: L_4B72: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4B75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B75: L_4B75: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(452);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x4B77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B77: L_4B77: {
        // LD E,A
        GBRT_COUNT_NATIVE(452);
        ctx->e = ctx->a;
        ctx->pc = 0x4B78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B78: L_4B78: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x4B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7B: L_4B7B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4B7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7D: L_4B7D: {
        // LD D,A
        GBRT_COUNT_NATIVE(452);
        ctx->d = ctx->a;
        ctx->pc = 0x4B7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7E: L_4B7E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4B80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B80: L_4B80: {
        // LD L,A
        GBRT_COUNT_NATIVE(452);
        ctx->l = ctx->a;
        ctx->pc = 0x4B81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B81: L_4B81: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4B83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B83: L_4B83: {
        // LD H,A
        GBRT_COUNT_NATIVE(452);
        ctx->h = ctx->a;
        ctx->pc = 0x4B84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B84: L_4B84: {
        // CP D
        GBRT_COUNT_NATIVE(452);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4B85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B85: L_4B85: {
        // JR C,12
        GBRT_COUNT_NATIVE(452);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B93) == 0x02) goto L_4B93;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B87, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B87: L_4B87: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(452);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B8D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B8D) == 0x02) goto L_4B8D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B89: L_4B89: {
        // LD A,L
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->l;
        ctx->pc = 0x4B8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8A: L_4B8A: {
        // CP E
        GBRT_COUNT_NATIVE(452);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4B8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8B: L_4B8B: {
        // JR C,6
        GBRT_COUNT_NATIVE(452);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B93) == 0x02) goto L_4B93;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B8D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8D: L_4B8D: {
        // LD A,E
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->e;
        ctx->pc = 0x4B8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8E: L_4B8E: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x4B90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B90: L_4B90: {
        // LD A,D
        GBRT_COUNT_NATIVE(452);
        ctx->a = ctx->d;
        ctx->pc = 0x4B91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B91: L_4B91: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x4B93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B93: L_4B93: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x4B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B96: L_4B96: {
        // AND A
        GBRT_COUNT_NATIVE(452);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B97: L_4B97: {
        // JR Z,5
        GBRT_COUNT_NATIVE(452);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B9E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[452] && gb_rom_bank_of(ctx, 0x4B9E) == 0x02) goto L_4B9E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B99, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B99: L_4B99: {
        // DEC A
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4B9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9A: L_4B9A: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4B9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9D: L_4B9D: {
        // RET
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B9E: L_4B9E: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(452);
        ctx->a = 0x50;
        ctx->pc = 0x4BA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA0: L_4BA0: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA3: L_4BA3: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA5: L_4BA5: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA7: L_4BA7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA9: L_4BA9: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4BAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAB: L_4BAB: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x4BAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAE: L_4BAE: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(452);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x4BB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB0: L_4BB0: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4BB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB2: L_4BB2: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(452);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x4BB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB5: L_4BB5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(452);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4BB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB7: L_4BB7: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(452);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB9: L_4BB9: {
        // LD HL,0x2623
        GBRT_COUNT_NATIVE(452);
        ctx->hl = 0x2623;
        ctx->pc = 0x4BBC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBC: L_4BBC: {
        // RST 08H
        GBRT_COUNT_NATIVE(452);
        gbrt_timed_rst(ctx, 0x0008, 0x4BBD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4BCB: L_4BCB: {
        // LD A,(0xDFB4)
        GBRT_COUNT_NATIVE(453);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB4, 16);
        ctx->pc = 0x4BCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCE: L_4BCE: {
        // AND A
        GBRT_COUNT_NATIVE(453);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4BCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCF: L_4BCF: {
        // JR Z,4
        GBRT_COUNT_NATIVE(453);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[453] && gb_rom_bank_of(ctx, 0x4BD5) == 0x02) goto L_4BD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BD1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD1: L_4BD1: {
        // DEC A
        GBRT_COUNT_NATIVE(453);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4BD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD2: L_4BD2: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x4BD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD5: L_4BD5: {
        // LD A,(0xDEE9)
        GBRT_COUNT_NATIVE(453);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE9, 16);
        ctx->pc = 0x4BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD8: L_4BD8: {
        // AND A
        GBRT_COUNT_NATIVE(453);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4BD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD9: L_4BD9: {
        // JR Z,52
        GBRT_COUNT_NATIVE(453);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C0F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[453] && gb_rom_bank_of(ctx, 0x4C0F) == 0x02) goto L_4C0F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BDB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDB: L_4BDB: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(453);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x4BDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDD: L_4BDD: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(453);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4BDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDF: L_4BDF: {
        // RET Z
        GBRT_COUNT_NATIVE(453);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4BE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE0: L_4BE0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(453);
        ctx->a = 0x00;
        ctx->pc = 0x4BE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE2: L_4BE2: {
        // LD (0xFF8A),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 16);
        ctx->pc = 0x4BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE5: L_4BE5: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x4BE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE8: L_4BE8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(453);
        ctx->a = 0x02;
        ctx->pc = 0x4BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEA: L_4BEA: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x4BED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BED: L_4BED: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(453);
        ctx->a = 0x01;
        ctx->pc = 0x4BEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEF: L_4BEF: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF2: L_4BF2: {
        // LD HL,0x2E73
        GBRT_COUNT_NATIVE(453);
        ctx->hl = 0x2E73;
        ctx->pc = 0x4BF5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF5: L_4BF5: {
        // LD A,L
        GBRT_COUNT_NATIVE(453);
        ctx->a = ctx->l;
        ctx->pc = 0x4BF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF6: L_4BF6: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x4BF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF9: L_4BF9: {
        // LD A,H
        GBRT_COUNT_NATIVE(453);
        ctx->a = ctx->h;
        ctx->pc = 0x4BFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFA: L_4BFA: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x4BFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFD: L_4BFD: {
        // XOR A
        GBRT_COUNT_NATIVE(453);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFE: L_4BFE: {
        // LD (0xDF5C),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDF5C, ctx->a, 16);
        ctx->pc = 0x4C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C01: L_4C01: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(453);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C02: L_4C02: {
        // LD (0xDF60),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDF60, ctx->a, 16);
        ctx->pc = 0x4C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C05: L_4C05: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(453);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C06: L_4C06: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x4C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C08: L_4C08: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x4C0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0A: L_4C0A: {
        // XOR A
        GBRT_COUNT_NATIVE(453);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0B: L_4C0B: {
        // LD (0xDEE9),A
        GBRT_COUNT_NATIVE(453);
        gb_timed_fast_write8(ctx, 0xDEE9, ctx->a, 16);
        ctx->pc = 0x4C0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0E: L_4C0E: {
        // RET
        GBRT_COUNT_NATIVE(453);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4C0F: L_4C0F: {
        // RST 08H
        GBRT_COUNT_NATIVE(453);
        gbrt_timed_rst(ctx, 0x0008, 0x4C10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4C13: L_4C13: {
        // RET
        GBRT_COUNT_NATIVE(453);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4ae6(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b27(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b54(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b6c(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b72(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b8d(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b93(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4b9e(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4bcb(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4bd5(gb_context* ctx) { area_trigger_step(ctx); }
void func_02_4c0f(gb_context* ctx) { area_trigger_step(ctx); }

// ---------------------------------------------------------------------------
// Region drop_count_region: bank 0x02, 4 instruction(s) in 1 routine(s):
//   drop_count_step              0x4BC0-0x4BC7  reconstructed
// ---------------------------------------------------------------------------
void func_02_4bc0(gb_context* ctx) { drop_count_region(ctx); }
static void drop_count_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BC0: L_4BC0: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(454);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x4BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC3: L_4BC3: {
        // INC A
        GBRT_COUNT_NATIVE(454);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC4: L_4BC4: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(454);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC7: L_4BC7: {
        // RET
        GBRT_COUNT_NATIVE(454);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4bc3(gb_context* ctx) { drop_count_region(ctx); }

// ---------------------------------------------------------------------------
// Region upload_hud_tiles: bank 0x02, 58 instruction(s) in 2 routine(s):
//   upload_hud_tiles             0x498D-0x49A5  exact
//   area_spawn_event             0x49A6-0x4A09  reconstructed
// ---------------------------------------------------------------------------
void func_02_498d(gb_context* ctx) { upload_hud_tiles(ctx); }
static void upload_hud_tiles(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x498D: L_498D: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(455);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x498F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498F: L_498F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(455);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4990;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4990: L_4990: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(455);
        ctx->a = 0x01;
        ctx->pc = 0x4992;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4992: L_4992: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(455);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4994: L_4994: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(455);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4996;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4996: L_4996: {
        // LD HL,0x494D
        GBRT_COUNT_NATIVE(455);
        ctx->hl = 0x494D;
        ctx->pc = 0x4999;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4999: L_4999: {
        // LD DE,0x9490
        GBRT_COUNT_NATIVE(455);
        ctx->de = 0x9490;
        ctx->pc = 0x499C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499C: L_499C: {
        // LD BC,0x0040
        GBRT_COUNT_NATIVE(455);
        ctx->bc = 0x0040;
        ctx->pc = 0x499F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499F: L_499F: {
        // RST 00H
        GBRT_COUNT_NATIVE(455);
        gbrt_timed_rst(ctx, 0x0000, 0x49A0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x49A0: L_49A0: {
        // POP AF
        GBRT_COUNT_NATIVE(455);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x49A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A1: L_49A1: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(455);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x49A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A3: L_49A3: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(455);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x49A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A5: L_49A5: {
        // RET
        GBRT_COUNT_NATIVE(455);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x49A6: L_49A6: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x49A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A9: L_49A9: {
        // AND A
        GBRT_COUNT_NATIVE(456);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AA: L_49AA: {
        // JR NZ,89
        GBRT_COUNT_NATIVE(456);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A05, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[456] && gb_rom_bank_of(ctx, 0x4A05) == 0x02) goto L_4A05;
            return;
        }
        gbrt_timed_jump(ctx, 0x49AC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AC: L_49AC: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x49AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AF: L_49AF: {
        // AND A
        GBRT_COUNT_NATIVE(456);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B0: L_49B0: {
        // JR Z,83
        GBRT_COUNT_NATIVE(456);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A05, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[456] && gb_rom_bank_of(ctx, 0x4A05) == 0x02) goto L_4A05;
            return;
        }
        gbrt_timed_jump(ctx, 0x49B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B2: L_49B2: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x49B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B4: L_49B4: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x49B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B6: L_49B6: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x49B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B8: L_49B8: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x49BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BA: L_49BA: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x49BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BC: L_49BC: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x49BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BE: L_49BE: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(456);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x49C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C0: L_49C0: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x49C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C2: L_49C2: {
        // LD A,0x7B
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x7B;
        ctx->pc = 0x49C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C4: L_49C4: {
        // LD (0xFFB0),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 16);
        ctx->pc = 0x49C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C7: L_49C7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x01;
        ctx->pc = 0x49C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C9: L_49C9: {
        // LD (0xFFB1),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 16);
        ctx->pc = 0x49CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CC: L_49CC: {
        // LD A,0x43
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x43;
        ctx->pc = 0x49CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CE: L_49CE: {
        // LD (0xFFB2),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 16);
        ctx->pc = 0x49D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D1: L_49D1: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x02;
        ctx->pc = 0x49D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D3: L_49D3: {
        // LD (0xFFB3),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 16);
        ctx->pc = 0x49D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D6: L_49D6: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x32;
        ctx->pc = 0x49D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D8: L_49D8: {
        // LD (0xFFB4),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 16);
        ctx->pc = 0x49DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DB: L_49DB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x01;
        ctx->pc = 0x49DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DD: L_49DD: {
        // LD (0xFFB5),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 16);
        ctx->pc = 0x49E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E0: L_49E0: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x0E;
        ctx->pc = 0x49E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E2: L_49E2: {
        // LD (0xFFB6),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 16);
        ctx->pc = 0x49E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E5: L_49E5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x02;
        ctx->pc = 0x49E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E7: L_49E7: {
        // LD (0xFFB7),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 16);
        ctx->pc = 0x49EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EA: L_49EA: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(456);
        gbrt_timed_call(ctx, 0x1A71, 0x49ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x49ED: L_49ED: {
        // AND A
        GBRT_COUNT_NATIVE(456);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EE: L_49EE: {
        // JR Z,21
        GBRT_COUNT_NATIVE(456);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A05, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[456] && gb_rom_bank_of(ctx, 0x4A05) == 0x02) goto L_4A05;
            return;
        }
        gbrt_timed_jump(ctx, 0x49F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F0: L_49F0: {
        // LD A,0xDF
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0xDF;
        ctx->pc = 0x49F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F2: L_49F2: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x49F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F4: L_49F4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0x01;
        ctx->pc = 0x49F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F6: L_49F6: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x49F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F8: L_49F8: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x49FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FA: L_49FA: {
        // LD A,0xA0
        GBRT_COUNT_NATIVE(456);
        ctx->a = 0xA0;
        ctx->pc = 0x49FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FC: L_49FC: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x49FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FE: L_49FE: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(456);
        ctx->hl = 0x0000;
        ctx->pc = 0x4A01;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A01: L_4A01: {
        // RST 08H
        GBRT_COUNT_NATIVE(456);
        gbrt_timed_rst(ctx, 0x0008, 0x4A02);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4A05: L_4A05: {
        // XOR A
        GBRT_COUNT_NATIVE(456);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4A06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A06: L_4A06: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(456);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x4A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A09: L_4A09: {
        // RET
        GBRT_COUNT_NATIVE(456);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_49a6(gb_context* ctx) { upload_hud_tiles(ctx); }
void func_02_4a05(gb_context* ctx) { upload_hud_tiles(ctx); }

// ---------------------------------------------------------------------------
// Region hud_tile_setup: bank 0x02, 34 instruction(s) in 1 routine(s):
//   hud_tile_setup               0x4A0A-0x4A60  exact
// ---------------------------------------------------------------------------
void func_02_4a0a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A0A: L_4A0A: {
        // XOR A
        GBRT_COUNT_NATIVE(457);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4A0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0B: L_4A0B: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(457);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0E: L_4A0E: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(457);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A11: L_4A11: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(457);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x4A14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A14: L_4A14: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(457);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x4A17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A17: L_4A17: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(457);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x4A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1A: L_4A1A: {
        // CALL 0x498D
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_call(ctx, 0x498D, 0x4A1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[455] && gb_rom_bank_of(ctx, 0x498D) == 0x02) return func_02_498d(ctx);
        return;
    }
    case 0x4A1D: L_4A1D: {
        // RST 08H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0008, 0x4A1E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4A24: L_4A24: {
        // LD HL,0x9020
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0x9020;
        ctx->pc = 0x4A27;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A27: L_4A27: {
        // LD DE,0xD67D
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD67D;
        ctx->pc = 0x4A2A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2A: L_4A2A: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0010;
        ctx->pc = 0x4A2D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2D: L_4A2D: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A2E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A2E: L_4A2E: {
        // LD HL,0x8F70
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0x8F70;
        ctx->pc = 0x4A31;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A31: L_4A31: {
        // LD DE,0xD68D
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD68D;
        ctx->pc = 0x4A34;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A34: L_4A34: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0010;
        ctx->pc = 0x4A37;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A37: L_4A37: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A38);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A38: L_4A38: {
        // LD HL,0xD67D
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0xD67D;
        ctx->pc = 0x4A3B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3B: L_4A3B: {
        // LD DE,0xD69D
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD69D;
        ctx->pc = 0x4A3E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3E: L_4A3E: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0020;
        ctx->pc = 0x4A41;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A41: L_4A41: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A42);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A42: L_4A42: {
        // LD HL,0x9030
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0x9030;
        ctx->pc = 0x4A45;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A45: L_4A45: {
        // LD DE,0xD6BD
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD6BD;
        ctx->pc = 0x4A48;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A48: L_4A48: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0010;
        ctx->pc = 0x4A4B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4B: L_4A4B: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A4C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A4C: L_4A4C: {
        // LD HL,0x8F80
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0x8F80;
        ctx->pc = 0x4A4F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4F: L_4A4F: {
        // LD DE,0xD6CD
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD6CD;
        ctx->pc = 0x4A52;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A52: L_4A52: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0010;
        ctx->pc = 0x4A55;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A55: L_4A55: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A56);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A56: L_4A56: {
        // LD HL,0xD6BD
        GBRT_COUNT_NATIVE(457);
        ctx->hl = 0xD6BD;
        ctx->pc = 0x4A59;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A59: L_4A59: {
        // LD DE,0xD6DD
        GBRT_COUNT_NATIVE(457);
        ctx->de = 0xD6DD;
        ctx->pc = 0x4A5C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5C: L_4A5C: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(457);
        ctx->bc = 0x0020;
        ctx->pc = 0x4A5F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5F: L_4A5F: {
        // RST 00H
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_rst(ctx, 0x0000, 0x4A60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A60: L_4A60: {
        // RET
        GBRT_COUNT_NATIVE(457);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region swap_tile_bytes: bank 0x02, 10 instruction(s) in 1 routine(s):
//   swap_tile_bytes              0x4A61-0x4A6C  exact
// ---------------------------------------------------------------------------
void func_02_4a61(gb_context* ctx) { swap_tile_bytes(ctx); }
static void swap_tile_bytes(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A61: L_4A61: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(458);
        ctx->b = 0x10;
        ctx->pc = 0x4A63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A63: L_4A63: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(458);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A64: L_4A64: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(458);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A65: L_4A65: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(458);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4A66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A66: L_4A66: {
        // LD A,C
        GBRT_COUNT_NATIVE(458);
        ctx->a = ctx->c;
        ctx->pc = 0x4A67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A67: L_4A67: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(458);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A68: L_4A68: {
        // INC DE
        GBRT_COUNT_NATIVE(458);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4A69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A69: L_4A69: {
        // DEC B
        GBRT_COUNT_NATIVE(458);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4A6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6A: L_4A6A: {
        // JR NZ,-9
        GBRT_COUNT_NATIVE(458);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[458] && gb_rom_bank_of(ctx, 0x4A63) == 0x02) goto L_4A63;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A6C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6C: L_4A6C: {
        // RET
        GBRT_COUNT_NATIVE(458);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4a63(gb_context* ctx) { swap_tile_bytes(ctx); }
void func_02_4a6a(gb_context* ctx) { swap_tile_bytes(ctx); }

// ---------------------------------------------------------------------------
// Region place_random_marker: bank 0x02, 12 instruction(s) in 1 routine(s):
//   place_random_marker          0x4A75-0x4A8C  reconstructed
// ---------------------------------------------------------------------------
void func_02_4a75(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A75: L_4A75: {
        // LD HL,0xC8D2
        GBRT_COUNT_NATIVE(459);
        ctx->hl = 0xC8D2;
        ctx->pc = 0x4A78;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A78: L_4A78: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(459);
        gbrt_timed_call(ctx, 0x1497, 0x4A7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x4A7B: L_4A7B: {
        // LD A,(0x4A73)
        GBRT_COUNT_NATIVE(459);
        gb_tick(ctx, 15);
        ctx->a = gb_fast_read8(ctx, 0x4A73);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7E: L_4A7E: {
        // LD C,A
        GBRT_COUNT_NATIVE(459);
        ctx->c = ctx->a;
        ctx->pc = 0x4A7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7F: L_4A7F: {
        // LD A,(0x4A74)
        GBRT_COUNT_NATIVE(459);
        gb_tick(ctx, 15);
        ctx->a = gb_fast_read8(ctx, 0x4A74);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A82: L_4A82: {
        // LD B,A
        GBRT_COUNT_NATIVE(459);
        ctx->b = ctx->a;
        ctx->pc = 0x4A83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A83: L_4A83: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(459);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4A84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A84: L_4A84: {
        // LD (HL),0x3A
        GBRT_COUNT_NATIVE(459);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x3A);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A86: L_4A86: {
        // LD BC,0x00A0
        GBRT_COUNT_NATIVE(459);
        ctx->bc = 0x00A0;
        ctx->pc = 0x4A89;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A89: L_4A89: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(459);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4A8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8A: L_4A8A: {
        // LD (HL),0x3B
        GBRT_COUNT_NATIVE(459);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x3B);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8C: L_4A8C: {
        // RET
        GBRT_COUNT_NATIVE(459);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region chained_far_calls: bank 0x02, 3 instruction(s) in 1 routine(s):
//   chained_far_calls            0x4C14-0x4C1C  exact
// ---------------------------------------------------------------------------
void func_02_4c14(gb_context* ctx) { chained_far_calls(ctx); }
static void chained_far_calls(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C14: L_4C14: {
        // RST 08H
        GBRT_COUNT_NATIVE(460);
        gbrt_timed_rst(ctx, 0x0008, 0x4C15);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4C18: L_4C18: {
        // RST 08H
        GBRT_COUNT_NATIVE(460);
        gbrt_timed_rst(ctx, 0x0008, 0x4C19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4C1C: L_4C1C: {
        // RET
        GBRT_COUNT_NATIVE(460);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4c18(gb_context* ctx) { chained_far_calls(ctx); }

// ---------------------------------------------------------------------------
// Region status_bar_split: bank 0x02, 99 instruction(s) in 2 routine(s):
//   status_bar_split             0x4C1E-0x4C97  reconstructed
//   status_bar_split_band_off    0x4C9D-0x4CA7  reconstructed
// ---------------------------------------------------------------------------
void func_02_4c1e(gb_context* ctx) { status_bar_split(ctx); }
static void status_bar_split(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C1E: L_4C1E: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x4C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C21: L_4C21: {
        // CP 0x15
        GBRT_COUNT_NATIVE(461);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x4C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C23: L_4C23: {
        // RET Z
        GBRT_COUNT_NATIVE(461);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4C24, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C24: L_4C24: {
        // LD A,(0xDEF7)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF7, 16);
        ctx->pc = 0x4C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C27: L_4C27: {
        // AND A
        GBRT_COUNT_NATIVE(461);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C28: L_4C28: {
        // JR Z,115
        GBRT_COUNT_NATIVE(461);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C9D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[462] && gb_rom_bank_of(ctx, 0x4C9D) == 0x02) goto L_4C9D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2A: L_4C2A: {
        // XOR A
        GBRT_COUNT_NATIVE(461);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4C2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2B: L_4C2B: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2D: L_4C2D: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2F: L_4C2F: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4C31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C31: L_4C31: {
        // OR 0x08
        GBRT_COUNT_NATIVE(461);
        gb_or8(ctx, 0x08);
        ctx->pc = 0x4C33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C33: L_4C33: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(461);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x4C35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C35: L_4C35: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C37: L_4C37: {
        // LD A,(0xDEF8)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF8, 16);
        ctx->pc = 0x4C3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3A: L_4C3A: {
        // ADD A,A
        GBRT_COUNT_NATIVE(461);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3B: L_4C3B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(461);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3C: L_4C3C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(461);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3D: L_4C3D: {
        // DEC A
        GBRT_COUNT_NATIVE(461);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4C3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3E: L_4C3E: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C40: L_4C40: {
        // LD HL,0x1366
        GBRT_COUNT_NATIVE(461);
        ctx->hl = 0x1366;
        ctx->pc = 0x4C43;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C43: L_4C43: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(461);
        gbrt_timed_call(ctx, 0x0B1F, 0x4C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x4C46: L_4C46: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(461);
        ctx->e = 0x00;
        ctx->pc = 0x4C48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C48: L_4C48: {
        // LD D,0x9C
        GBRT_COUNT_NATIVE(461);
        ctx->d = 0x9C;
        ctx->pc = 0x4C4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4A: L_4C4A: {
        // LD HL,0xD6FD
        GBRT_COUNT_NATIVE(461);
        ctx->hl = 0xD6FD;
        ctx->pc = 0x4C4D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4D: L_4C4D: {
        // LD A,(0xDEF8)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF8, 16);
        ctx->pc = 0x4C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C50: L_4C50: {
        // LD B,A
        GBRT_COUNT_NATIVE(461);
        ctx->b = ctx->a;
        ctx->pc = 0x4C51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C51: L_4C51: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C52: L_4C52: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C53: L_4C53: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C54;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C54: L_4C54: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C55: L_4C55: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C56: L_4C56: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C57: L_4C57: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C58: L_4C58: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C59: L_4C59: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5A: L_4C5A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5B: L_4C5B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5C: L_4C5C: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5D: L_4C5D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5E: L_4C5E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5F: L_4C5F: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C60: L_4C60: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C61: L_4C61: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C62: L_4C62: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C63: L_4C63: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C64: L_4C64: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C65: L_4C65: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C66: L_4C66: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C67: L_4C67: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C68: L_4C68: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C69: L_4C69: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6A: L_4C6A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6B: L_4C6B: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6C: L_4C6C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6D: L_4C6D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6E: L_4C6E: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6F: L_4C6F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C70: L_4C70: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C71: L_4C71: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C72: L_4C72: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C73: L_4C73: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C74: L_4C74: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C75: L_4C75: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C76: L_4C76: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C77: L_4C77: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C78: L_4C78: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C79: L_4C79: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7A: L_4C7A: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7B: L_4C7B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7C: L_4C7C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7D: L_4C7D: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7E: L_4C7E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7F: L_4C7F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C80: L_4C80: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C81: L_4C81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C82: L_4C82: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C83: L_4C83: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C84: L_4C84: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C85: L_4C85: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C86: L_4C86: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C87: L_4C87: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C88: L_4C88: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C89: L_4C89: {
        // INC E
        GBRT_COUNT_NATIVE(461);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8A: L_4C8A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(461);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8B: L_4C8B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(461);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8C: L_4C8C: {
        // LD A,E
        GBRT_COUNT_NATIVE(461);
        ctx->a = ctx->e;
        ctx->pc = 0x4C8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8D: L_4C8D: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(461);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x4C8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8F: L_4C8F: {
        // LD E,A
        GBRT_COUNT_NATIVE(461);
        ctx->e = ctx->a;
        ctx->pc = 0x4C90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C90: L_4C90: {
        // LD A,D
        GBRT_COUNT_NATIVE(461);
        ctx->a = ctx->d;
        ctx->pc = 0x4C91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C91: L_4C91: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(461);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4C93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C93: L_4C93: {
        // LD D,A
        GBRT_COUNT_NATIVE(461);
        ctx->d = ctx->a;
        ctx->pc = 0x4C94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C94: L_4C94: {
        // DEC B
        GBRT_COUNT_NATIVE(461);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4C95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C95: L_4C95: {
        // JR NZ,-70
        GBRT_COUNT_NATIVE(461);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[461] && gb_rom_bank_of(ctx, 0x4C51) == 0x02) goto L_4C51;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C97, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C97: L_4C97: {
        // RET
        GBRT_COUNT_NATIVE(461);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4C9D: L_4C9D: {
        // LD A,(0xFF40)
        GBRT_COUNT_NATIVE(462);
        gb_tick(ctx, 15);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4CA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA0: L_4CA0: {
        // AND 0xF7
        GBRT_COUNT_NATIVE(462);
        gb_and8(ctx, 0xF7);
        ctx->pc = 0x4CA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA2: L_4CA2: {
        // OR 0x02
        GBRT_COUNT_NATIVE(462);
        gb_or8(ctx, 0x02);
        ctx->pc = 0x4CA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA4: L_4CA4: {
        // LD (0xFF40),A
        GBRT_COUNT_NATIVE(462);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA7: L_4CA7: {
        // RET
        GBRT_COUNT_NATIVE(462);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4c51(gb_context* ctx) { status_bar_split(ctx); }
void func_02_4c9d(gb_context* ctx) { status_bar_split(ctx); }

// ---------------------------------------------------------------------------
// Region upload_hud_rows: bank 0x02, 17 instruction(s) in 1 routine(s):
//   upload_hud_rows              0x4CA8-0x4CC4  exact
// ---------------------------------------------------------------------------
void func_02_4ca8(gb_context* ctx) { upload_hud_rows(ctx); }
static void upload_hud_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4CA8: L_4CA8: {
        // LD HL,0xDE7C
        GBRT_COUNT_NATIVE(463);
        ctx->hl = 0xDE7C;
        ctx->pc = 0x4CAB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAB: L_4CAB: {
        // LD DE,0x9E00
        GBRT_COUNT_NATIVE(463);
        ctx->de = 0x9E00;
        ctx->pc = 0x4CAE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAE: L_4CAE: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(463);
        ctx->b = 0x14;
        ctx->pc = 0x4CB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB0: L_4CB0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(463);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB1: L_4CB1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(463);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB2: L_4CB2: {
        // INC E
        GBRT_COUNT_NATIVE(463);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4CB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB3: L_4CB3: {
        // DEC B
        GBRT_COUNT_NATIVE(463);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4CB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB4: L_4CB4: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(463);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[463] && gb_rom_bank_of(ctx, 0x4CB0) == 0x02) goto L_4CB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CB6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB6: L_4CB6: {
        // LD HL,0xDE90
        GBRT_COUNT_NATIVE(463);
        ctx->hl = 0xDE90;
        ctx->pc = 0x4CB9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB9: L_4CB9: {
        // LD DE,0x9E20
        GBRT_COUNT_NATIVE(463);
        ctx->de = 0x9E20;
        ctx->pc = 0x4CBC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBC: L_4CBC: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(463);
        ctx->b = 0x14;
        ctx->pc = 0x4CBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBE: L_4CBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(463);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBF: L_4CBF: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(463);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC0: L_4CC0: {
        // INC E
        GBRT_COUNT_NATIVE(463);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4CC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC1: L_4CC1: {
        // DEC B
        GBRT_COUNT_NATIVE(463);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC2: L_4CC2: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(463);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CBE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[463] && gb_rom_bank_of(ctx, 0x4CBE) == 0x02) goto L_4CBE;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC4: L_4CC4: {
        // RET
        GBRT_COUNT_NATIVE(463);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4cb0(gb_context* ctx) { upload_hud_rows(ctx); }
void func_02_4cbe(gb_context* ctx) { upload_hud_rows(ctx); }
