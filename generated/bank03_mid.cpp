// Translated guest code, unit bank03_mid. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void lives_hud_region(gb_context* ctx);
static void fade_out_region(gb_context* ctx);
static void fade_in_region(gb_context* ctx);
static void fade_in_step_region(gb_context* ctx);
static void fade_out_step_region(gb_context* ctx);
static void scene15_y_region(gb_context* ctx);
static void sprite_window_region(gb_context* ctx);
static void area_bounds_region(gb_context* ctx);
static void activity_window_region(gb_context* ctx);
static void box_test_region(gb_context* ctx);
void func_03_5a46(gb_context* ctx);
void func_03_5a5c(gb_context* ctx);
void func_03_5a92(gb_context* ctx);
void func_03_5aa1(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_1516(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region lives_hud_region: bank 0x03, 59 instruction(s) in 1 routine(s):
//   put_lives_digits             0x5687-0x56E0  reconstructed
// ---------------------------------------------------------------------------
void func_03_5687(gb_context* ctx) { lives_hud_region(ctx); }
static void lives_hud_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5687: L_5687: {
        // LD HL,0xDE97
        GBRT_COUNT_NATIVE(766);
        ctx->hl = 0xDE97;
        ctx->pc = 0x568A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568A: L_568A: {
        // LD A,(0xDF87)
        GBRT_COUNT_NATIVE(766);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF87, 16);
        ctx->pc = 0x568D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568D: L_568D: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(766);
        ctx->c = 0x0A;
        ctx->pc = 0x568F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568F: L_568F: {
        // CALL 0x1516
        GBRT_COUNT_NATIVE(766);
        gbrt_timed_call(ctx, 0x1516, 0x5692);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[159] && gb_rom_bank_of(ctx, 0x1516) == 0x00) return func_1516(ctx);
        return;
    }
    case 0x5692: L_5692: {
        // LD C,A
        GBRT_COUNT_NATIVE(766);
        ctx->c = ctx->a;
        ctx->pc = 0x5693;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5693: L_5693: {
        // LD A,B
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->b;
        ctx->pc = 0x5694;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5694: L_5694: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(766);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x5696;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5696: L_5696: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(766);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5697;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5697: L_5697: {
        // LD A,C
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->c;
        ctx->pc = 0x5698;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5698: L_5698: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(766);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x569A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569A: L_569A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(766);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x569B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569B: L_569B: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(766);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x569E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569E: L_569E: {
        // DEC A
        GBRT_COUNT_NATIVE(766);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x569F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569F: L_569F: {
        // LD D,A
        GBRT_COUNT_NATIVE(766);
        ctx->d = ctx->a;
        ctx->pc = 0x56A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A0: L_56A0: {
        // LD BC,0xDE86
        GBRT_COUNT_NATIVE(766);
        ctx->bc = 0xDE86;
        ctx->pc = 0x56A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A3: L_56A3: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(766);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF1, 16);
        ctx->pc = 0x56A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A6: L_56A6: {
        // LD E,A
        GBRT_COUNT_NATIVE(766);
        ctx->e = ctx->a;
        ctx->pc = 0x56A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A7: L_56A7: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(766);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x56A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A9: L_56A9: {
        // JR NZ,27
        GBRT_COUNT_NATIVE(766);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56C6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[766] && gb_rom_bank_of(ctx, 0x56C6) == 0x03) goto L_56C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x56AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AB: L_56AB: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(766);
        ctx->a = 0x10;
        ctx->pc = 0x56AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AD: L_56AD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(766);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AE: L_56AE: {
        // LD A,C
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->c;
        ctx->pc = 0x56AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AF: L_56AF: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(766);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x56B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B1: L_56B1: {
        // LD C,A
        GBRT_COUNT_NATIVE(766);
        ctx->c = ctx->a;
        ctx->pc = 0x56B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B2: L_56B2: {
        // LD A,B
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->b;
        ctx->pc = 0x56B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B3: L_56B3: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(766);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x56B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B5: L_56B5: {
        // LD B,A
        GBRT_COUNT_NATIVE(766);
        ctx->b = ctx->a;
        ctx->pc = 0x56B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B6: L_56B6: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(766);
        ctx->a = 0x11;
        ctx->pc = 0x56B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B8: L_56B8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(766);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B9: L_56B9: {
        // LD A,C
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->c;
        ctx->pc = 0x56BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BA: L_56BA: {
        // SUB 0x13
        GBRT_COUNT_NATIVE(766);
        gb_sub8(ctx, 0x13);
        ctx->pc = 0x56BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BC: L_56BC: {
        // LD C,A
        GBRT_COUNT_NATIVE(766);
        ctx->c = ctx->a;
        ctx->pc = 0x56BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BD: L_56BD: {
        // LD A,B
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->b;
        ctx->pc = 0x56BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BE: L_56BE: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(766);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x56C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C0: L_56C0: {
        // LD B,A
        GBRT_COUNT_NATIVE(766);
        ctx->b = ctx->a;
        ctx->pc = 0x56C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C1: L_56C1: {
        // DEC D
        GBRT_COUNT_NATIVE(766);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x56C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C2: L_56C2: {
        // DEC E
        GBRT_COUNT_NATIVE(766);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x56C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C3: L_56C3: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(766);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[766] && gb_rom_bank_of(ctx, 0x56A7) == 0x03) goto L_56A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x56C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C5: L_56C5: {
        // RET
        GBRT_COUNT_NATIVE(766);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x56C6: L_56C6: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(766);
        ctx->a = 0x12;
        ctx->pc = 0x56C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C8: L_56C8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(766);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C9: L_56C9: {
        // LD A,C
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->c;
        ctx->pc = 0x56CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CA: L_56CA: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(766);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x56CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CC: L_56CC: {
        // LD C,A
        GBRT_COUNT_NATIVE(766);
        ctx->c = ctx->a;
        ctx->pc = 0x56CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CD: L_56CD: {
        // LD A,B
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->b;
        ctx->pc = 0x56CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CE: L_56CE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(766);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x56D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D0: L_56D0: {
        // LD B,A
        GBRT_COUNT_NATIVE(766);
        ctx->b = ctx->a;
        ctx->pc = 0x56D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D1: L_56D1: {
        // LD A,0x13
        GBRT_COUNT_NATIVE(766);
        ctx->a = 0x13;
        ctx->pc = 0x56D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D3: L_56D3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(766);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D4: L_56D4: {
        // LD A,C
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->c;
        ctx->pc = 0x56D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D5: L_56D5: {
        // SUB 0x13
        GBRT_COUNT_NATIVE(766);
        gb_sub8(ctx, 0x13);
        ctx->pc = 0x56D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D7: L_56D7: {
        // LD C,A
        GBRT_COUNT_NATIVE(766);
        ctx->c = ctx->a;
        ctx->pc = 0x56D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D8: L_56D8: {
        // LD A,B
        GBRT_COUNT_NATIVE(766);
        ctx->a = ctx->b;
        ctx->pc = 0x56D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D9: L_56D9: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(766);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x56DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DB: L_56DB: {
        // LD B,A
        GBRT_COUNT_NATIVE(766);
        ctx->b = ctx->a;
        ctx->pc = 0x56DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DC: L_56DC: {
        // DEC D
        GBRT_COUNT_NATIVE(766);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x56DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DD: L_56DD: {
        // DEC E
        GBRT_COUNT_NATIVE(766);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x56DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DE: L_56DE: {
        // JR NZ,-57
        GBRT_COUNT_NATIVE(766);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[766] && gb_rom_bank_of(ctx, 0x56A7) == 0x03) goto L_56A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x56E0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E0: L_56E0: {
        // RET
        GBRT_COUNT_NATIVE(766);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_56a7(gb_context* ctx) { lives_hud_region(ctx); }
void func_03_56c6(gb_context* ctx) { lives_hud_region(ctx); }

// ---------------------------------------------------------------------------
// Region fade_out_region: bank 0x03, 16 instruction(s) in 1 routine(s):
//   fade_out_mono                0x5A10-0x5A33  exact
// ---------------------------------------------------------------------------
void func_03_5a10(gb_context* ctx) { fade_out_region(ctx); }
static void fade_out_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A10: L_5A10: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(767);
        ctx->a = 0x04;
        ctx->pc = 0x5A12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A12: L_5A12: {
        // LD (0xC2E0),A
        GBRT_COUNT_NATIVE(767);
        gb_timed_fast_write8(ctx, 0xC2E0, ctx->a, 16);
        ctx->pc = 0x5A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A15: L_5A15: {
        // LD A,0x5F
        GBRT_COUNT_NATIVE(767);
        ctx->a = 0x5F;
        ctx->pc = 0x5A17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A17: L_5A17: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(767);
        gb_timed_fast_write8(ctx, 0xC2E1, ctx->a, 16);
        ctx->pc = 0x5A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1A: L_5A1A: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(767);
        ctx->a = 0x40;
        ctx->pc = 0x5A1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1C: L_5A1C: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(767);
        gb_timed_fast_write8(ctx, 0xC2E2, ctx->a, 16);
        ctx->pc = 0x5A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1F: L_5A1F: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_call(ctx, 0x14A1, 0x5A22);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A22: L_5A22: {
        // CALL 0x5A92
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_call(ctx, 0x5A92, 0x5A25);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[771] && gb_rom_bank_of(ctx, 0x5A92) == 0x03) return func_03_5a92(ctx);
        return;
    }
    case 0x5A25: L_5A25: {
        // LD BC,0x003C
        GBRT_COUNT_NATIVE(767);
        ctx->bc = 0x003C;
        ctx->pc = 0x5A28;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A28: L_5A28: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_call(ctx, 0x14A1, 0x5A2B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A2B: L_5A2B: {
        // CALL 0x5AA1
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_call(ctx, 0x5AA1, 0x5A2E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[772] && gb_rom_bank_of(ctx, 0x5AA1) == 0x03) return func_03_5aa1(ctx);
        return;
    }
    case 0x5A2E: L_5A2E: {
        // DEC BC
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2F: L_5A2F: {
        // LD A,C
        GBRT_COUNT_NATIVE(767);
        ctx->a = ctx->c;
        ctx->pc = 0x5A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A30: L_5A30: {
        // OR B
        GBRT_COUNT_NATIVE(767);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x5A31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A31: L_5A31: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(767);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A28, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[767] && gb_rom_bank_of(ctx, 0x5A28) == 0x03) goto L_5A28;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A33: L_5A33: {
        // RET
        GBRT_COUNT_NATIVE(767);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5a28(gb_context* ctx) { fade_out_region(ctx); }

// ---------------------------------------------------------------------------
// Region fade_in_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   fade_in_mono                 0x5A34-0x5A45  exact
// ---------------------------------------------------------------------------
void func_03_5a34(gb_context* ctx) { fade_in_region(ctx); }
static void fade_in_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A34: L_5A34: {
        // CALL 0x5A46
        GBRT_COUNT_NATIVE(768);
        gbrt_timed_call(ctx, 0x5A46, 0x5A37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[769] && gb_rom_bank_of(ctx, 0x5A46) == 0x03) return func_03_5a46(ctx);
        return;
    }
    case 0x5A37: L_5A37: {
        // LD BC,0x003C
        GBRT_COUNT_NATIVE(768);
        ctx->bc = 0x003C;
        ctx->pc = 0x5A3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3A: L_5A3A: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(768);
        gbrt_timed_call(ctx, 0x14A1, 0x5A3D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A3D: L_5A3D: {
        // CALL 0x5A5C
        GBRT_COUNT_NATIVE(768);
        gbrt_timed_call(ctx, 0x5A5C, 0x5A40);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[770] && gb_rom_bank_of(ctx, 0x5A5C) == 0x03) return func_03_5a5c(ctx);
        return;
    }
    case 0x5A40: L_5A40: {
        // DEC BC
        GBRT_COUNT_NATIVE(768);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A41: L_5A41: {
        // LD A,C
        GBRT_COUNT_NATIVE(768);
        ctx->a = ctx->c;
        ctx->pc = 0x5A42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A42: L_5A42: {
        // OR B
        GBRT_COUNT_NATIVE(768);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x5A43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A43: L_5A43: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(768);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[768] && gb_rom_bank_of(ctx, 0x5A3A) == 0x03) goto L_5A3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A45: L_5A45: {
        // RET
        GBRT_COUNT_NATIVE(768);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5a3a(gb_context* ctx) { fade_in_region(ctx); }

// ---------------------------------------------------------------------------
// Region fade_reset_region: bank 0x03, 12 instruction(s) in 1 routine(s):
//   reset_mono_fade              0x5A46-0x5A5B  exact
// ---------------------------------------------------------------------------
void func_03_5a46(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A46: L_5A46: {
        // XOR A
        GBRT_COUNT_NATIVE(769);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5A47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A47: L_5A47: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(769);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A49: L_5A49: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(769);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4B: L_5A4B: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(769);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4D: L_5A4D: {
        // LD HL,0x5A08
        GBRT_COUNT_NATIVE(769);
        ctx->hl = 0x5A08;
        ctx->pc = 0x5A50;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A50: L_5A50: {
        // LD A,L
        GBRT_COUNT_NATIVE(769);
        ctx->a = ctx->l;
        ctx->pc = 0x5A51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A51: L_5A51: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(769);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A54: L_5A54: {
        // LD A,H
        GBRT_COUNT_NATIVE(769);
        ctx->a = ctx->h;
        ctx->pc = 0x5A55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A55: L_5A55: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(769);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A58: L_5A58: {
        // SUB A
        GBRT_COUNT_NATIVE(769);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5A59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A59: L_5A59: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(769);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5B: L_5A5B: {
        // RET
        GBRT_COUNT_NATIVE(769);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region fade_in_step_region: bank 0x03, 31 instruction(s) in 1 routine(s):
//   step_mono_fade_in            0x5A5C-0x5A91  exact
// ---------------------------------------------------------------------------
void func_03_5a5c(gb_context* ctx) { fade_in_step_region(ctx); }
static void fade_in_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A5C: L_5A5C: {
        // LD A,(0xDDC3)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_timed_fast_read8(ctx, 0xDDC3, 16);
        ctx->pc = 0x5A5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5F: L_5A5F: {
        // AND A
        GBRT_COUNT_NATIVE(770);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A60: L_5A60: {
        // RET NZ
        GBRT_COUNT_NATIVE(770);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5A61, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A61: L_5A61: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A63: L_5A63: {
        // AND A
        GBRT_COUNT_NATIVE(770);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A64: L_5A64: {
        // JR NZ,38
        GBRT_COUNT_NATIVE(770);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[770] && gb_rom_bank_of(ctx, 0x5A8C) == 0x03) goto L_5A8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A66, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A66: L_5A66: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(770);
        ctx->a = 0x06;
        ctx->pc = 0x5A68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A68: L_5A68: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(770);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6A: L_5A6A: {
        // LD A,(0xDFD0)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD0, 16);
        ctx->pc = 0x5A6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6D: L_5A6D: {
        // LD L,A
        GBRT_COUNT_NATIVE(770);
        ctx->l = ctx->a;
        ctx->pc = 0x5A6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6E: L_5A6E: {
        // LD A,(0xDFD1)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD1, 16);
        ctx->pc = 0x5A71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A71: L_5A71: {
        // LD H,A
        GBRT_COUNT_NATIVE(770);
        ctx->h = ctx->a;
        ctx->pc = 0x5A72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A72: L_5A72: {
        // LD A,L
        GBRT_COUNT_NATIVE(770);
        ctx->a = ctx->l;
        ctx->pc = 0x5A73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A73: L_5A73: {
        // CP 0x10
        GBRT_COUNT_NATIVE(770);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5A75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A75: L_5A75: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(770);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A7C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[770] && gb_rom_bank_of(ctx, 0x5A7C) == 0x03) goto L_5A7C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A77: L_5A77: {
        // LD A,H
        GBRT_COUNT_NATIVE(770);
        ctx->a = ctx->h;
        ctx->pc = 0x5A78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A78: L_5A78: {
        // CP 0x5A
        GBRT_COUNT_NATIVE(770);
        gb_cp8(ctx, 0x5A);
        ctx->pc = 0x5A7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7A: L_5A7A: {
        // JR Z,16
        GBRT_COUNT_NATIVE(770);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[770] && gb_rom_bank_of(ctx, 0x5A8C) == 0x03) goto L_5A8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7C: L_5A7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7D: L_5A7D: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(770);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7F: L_5A7F: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(770);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A81: L_5A81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A82: L_5A82: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(770);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A84: L_5A84: {
        // LD A,L
        GBRT_COUNT_NATIVE(770);
        ctx->a = ctx->l;
        ctx->pc = 0x5A85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A85: L_5A85: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(770);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A88: L_5A88: {
        // LD A,H
        GBRT_COUNT_NATIVE(770);
        ctx->a = ctx->h;
        ctx->pc = 0x5A89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A89: L_5A89: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(770);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8C: L_5A8C: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8E: L_5A8E: {
        // DEC A
        GBRT_COUNT_NATIVE(770);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5A8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8F: L_5A8F: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(770);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A91: L_5A91: {
        // RET
        GBRT_COUNT_NATIVE(770);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5a7c(gb_context* ctx) { fade_in_step_region(ctx); }
void func_03_5a8c(gb_context* ctx) { fade_in_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region fade_end_region: bank 0x03, 8 instruction(s) in 1 routine(s):
//   start_mono_fade_out          0x5A92-0x5AA0  exact
// ---------------------------------------------------------------------------
void func_03_5a92(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A92: L_5A92: {
        // LD HL,0x5A10
        GBRT_COUNT_NATIVE(771);
        ctx->hl = 0x5A10;
        ctx->pc = 0x5A95;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A95: L_5A95: {
        // LD A,L
        GBRT_COUNT_NATIVE(771);
        ctx->a = ctx->l;
        ctx->pc = 0x5A96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A96: L_5A96: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(771);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A99: L_5A99: {
        // LD A,H
        GBRT_COUNT_NATIVE(771);
        ctx->a = ctx->h;
        ctx->pc = 0x5A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9A: L_5A9A: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(771);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9D: L_5A9D: {
        // SUB A
        GBRT_COUNT_NATIVE(771);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5A9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9E: L_5A9E: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(771);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA0: L_5AA0: {
        // RET
        GBRT_COUNT_NATIVE(771);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region fade_out_step_region: bank 0x03, 33 instruction(s) in 1 routine(s):
//   step_mono_fade_out           0x5AA1-0x5AD8  exact
// ---------------------------------------------------------------------------
void func_03_5aa1(gb_context* ctx) { fade_out_step_region(ctx); }
static void fade_out_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5AA1: L_5AA1: {
        // LD A,(0xDDC3)
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_timed_fast_read8(ctx, 0xDDC3, 16);
        ctx->pc = 0x5AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA4: L_5AA4: {
        // AND A
        GBRT_COUNT_NATIVE(772);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA5: L_5AA5: {
        // RET NZ
        GBRT_COUNT_NATIVE(772);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5AA6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA6: L_5AA6: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5AA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA8: L_5AA8: {
        // AND A
        GBRT_COUNT_NATIVE(772);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA9: L_5AA9: {
        // JR NZ,40
        GBRT_COUNT_NATIVE(772);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[772] && gb_rom_bank_of(ctx, 0x5AD3) == 0x03) goto L_5AD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AAB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAB: L_5AAB: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(772);
        ctx->a = 0x06;
        ctx->pc = 0x5AAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAD: L_5AAD: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(772);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAF: L_5AAF: {
        // LD A,(0xDFD0)
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD0, 16);
        ctx->pc = 0x5AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB2: L_5AB2: {
        // LD L,A
        GBRT_COUNT_NATIVE(772);
        ctx->l = ctx->a;
        ctx->pc = 0x5AB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB3: L_5AB3: {
        // LD A,(0xDFD1)
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD1, 16);
        ctx->pc = 0x5AB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB6: L_5AB6: {
        // LD H,A
        GBRT_COUNT_NATIVE(772);
        ctx->h = ctx->a;
        ctx->pc = 0x5AB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB7: L_5AB7: {
        // LD A,L
        GBRT_COUNT_NATIVE(772);
        ctx->a = ctx->l;
        ctx->pc = 0x5AB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB8: L_5AB8: {
        // CP 0x08
        GBRT_COUNT_NATIVE(772);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABA: L_5ABA: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(772);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[772] && gb_rom_bank_of(ctx, 0x5AC1) == 0x03) goto L_5AC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ABC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABC: L_5ABC: {
        // LD A,H
        GBRT_COUNT_NATIVE(772);
        ctx->a = ctx->h;
        ctx->pc = 0x5ABD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABD: L_5ABD: {
        // CP 0x5A
        GBRT_COUNT_NATIVE(772);
        gb_cp8(ctx, 0x5A);
        ctx->pc = 0x5ABF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABF: L_5ABF: {
        // JR Z,18
        GBRT_COUNT_NATIVE(772);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[772] && gb_rom_bank_of(ctx, 0x5AD3) == 0x03) goto L_5AD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC1: L_5AC1: {
        // DEC HL
        GBRT_COUNT_NATIVE(772);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x5AC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC2: L_5AC2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(772);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC3: L_5AC3: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(772);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC5: L_5AC5: {
        // DEC HL
        GBRT_COUNT_NATIVE(772);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x5AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC6: L_5AC6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(772);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC7: L_5AC7: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(772);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC9: L_5AC9: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(772);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ACB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACB: L_5ACB: {
        // LD A,L
        GBRT_COUNT_NATIVE(772);
        ctx->a = ctx->l;
        ctx->pc = 0x5ACC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACC: L_5ACC: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(772);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5ACF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACF: L_5ACF: {
        // LD A,H
        GBRT_COUNT_NATIVE(772);
        ctx->a = ctx->h;
        ctx->pc = 0x5AD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD0: L_5AD0: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(772);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD3: L_5AD3: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5AD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD5: L_5AD5: {
        // DEC A
        GBRT_COUNT_NATIVE(772);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5AD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD6: L_5AD6: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(772);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD8: L_5AD8: {
        // RET
        GBRT_COUNT_NATIVE(772);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5ac1(gb_context* ctx) { fade_out_step_region(ctx); }
void func_03_5ad3(gb_context* ctx) { fade_out_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_screen_pos_region: bank 0x03, 11 instruction(s) in 1 routine(s):
//   compute_player_screen_pos    0x583A-0x584E  exact
// ---------------------------------------------------------------------------
void func_03_583a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x583A: L_583A: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(773);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x583D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583D: L_583D: {
        // LD C,A
        GBRT_COUNT_NATIVE(773);
        ctx->c = ctx->a;
        ctx->pc = 0x583E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583E: L_583E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(773);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5840;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5840: L_5840: {
        // SUB C
        GBRT_COUNT_NATIVE(773);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5841;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5841: L_5841: {
        // LD (0xDE79),A
        GBRT_COUNT_NATIVE(773);
        gb_timed_fast_write8(ctx, 0xDE79, ctx->a, 16);
        ctx->pc = 0x5844;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5844: L_5844: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(773);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x5847;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5847: L_5847: {
        // LD C,A
        GBRT_COUNT_NATIVE(773);
        ctx->c = ctx->a;
        ctx->pc = 0x5848;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5848: L_5848: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(773);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x584A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584A: L_584A: {
        // SUB C
        GBRT_COUNT_NATIVE(773);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x584B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584B: L_584B: {
        // LD (0xDE78),A
        GBRT_COUNT_NATIVE(773);
        gb_timed_fast_write8(ctx, 0xDE78, ctx->a, 16);
        ctx->pc = 0x584E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584E: L_584E: {
        // RET
        GBRT_COUNT_NATIVE(773);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region tile_quarter_region: bank 0x03, 6 instruction(s) in 1 routine(s):
//   advance_actor_tile_quarter   0x584F-0x585A  exact
// ---------------------------------------------------------------------------
void func_03_584f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x584F: L_584F: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(774);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x5852;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5852: L_5852: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(774);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x5854;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5854: L_5854: {
        // INC A
        GBRT_COUNT_NATIVE(774);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5855;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5855: L_5855: {
        // AND 0x03
        GBRT_COUNT_NATIVE(774);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5857;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5857: L_5857: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(774);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x585A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585A: L_585A: {
        // RET
        GBRT_COUNT_NATIVE(774);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region quarter_plus_one_region: bank 0x03, 5 instruction(s) in 1 routine(s):
//   quarter_plus_one             0x585B-0x5861  exact
// ---------------------------------------------------------------------------
void func_03_585b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x585B: L_585B: {
        // LD L,A
        GBRT_COUNT_NATIVE(775);
        ctx->l = ctx->a;
        ctx->pc = 0x585C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585C: L_585C: {
        // SRA L
        GBRT_COUNT_NATIVE(775);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x585E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585E: L_585E: {
        // SRA L
        GBRT_COUNT_NATIVE(775);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x5860;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5860: L_5860: {
        // INC L
        GBRT_COUNT_NATIVE(775);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5861: L_5861: {
        // RET
        GBRT_COUNT_NATIVE(775);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene15_y_region: bank 0x03, 13 instruction(s) in 1 routine(s):
//   adjust_screen_y_scene15      0x5862-0x5878  exact
// ---------------------------------------------------------------------------
void func_03_5862(gb_context* ctx) { scene15_y_region(ctx); }
static void scene15_y_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5862: L_5862: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(776);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5864;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5864: L_5864: {
        // CP 0x15
        GBRT_COUNT_NATIVE(776);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x5866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5866: L_5866: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(776);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[776] && gb_rom_bank_of(ctx, 0x5878) == 0x03) goto L_5878;
            return;
        }
        gbrt_timed_jump(ctx, 0x5868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5868: L_5868: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(776);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x586B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586B: L_586B: {
        // AND A
        GBRT_COUNT_NATIVE(776);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x586C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586C: L_586C: {
        // JR Z,10
        GBRT_COUNT_NATIVE(776);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[776] && gb_rom_bank_of(ctx, 0x5878) == 0x03) goto L_5878;
            return;
        }
        gbrt_timed_jump(ctx, 0x586E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // LD A,(0xC3ED)
        GBRT_COUNT_NATIVE(776);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3ED, 16);
        ctx->pc = 0x5871;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5871: L_5871: {
        // LD C,A
        GBRT_COUNT_NATIVE(776);
        ctx->c = ctx->a;
        ctx->pc = 0x5872;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5872: L_5872: {
        // LD HL,0xDE78
        GBRT_COUNT_NATIVE(776);
        ctx->hl = 0xDE78;
        ctx->pc = 0x5875;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5875: L_5875: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(776);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5876;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5876: L_5876: {
        // SUB C
        GBRT_COUNT_NATIVE(776);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5877;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5877: L_5877: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(776);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5878;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5878: L_5878: {
        // RET
        GBRT_COUNT_NATIVE(776);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5878(gb_context* ctx) { scene15_y_region(ctx); }

// ---------------------------------------------------------------------------
// Region sprite_window_region: bank 0x03, 40 instruction(s) in 1 routine(s):
//   test_sprite_window           0x5879-0x58C1  reconstructed
// ---------------------------------------------------------------------------
void func_03_5879(gb_context* ctx) { sprite_window_region(ctx); }
static void sprite_window_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5879: L_5879: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x587B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587B: L_587B: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(777);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x587D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587D: L_587D: {
        // LD E,A
        GBRT_COUNT_NATIVE(777);
        ctx->e = ctx->a;
        ctx->pc = 0x587E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587E: L_587E: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x5880;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5880: L_5880: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(777);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5882;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5882: L_5882: {
        // LD D,A
        GBRT_COUNT_NATIVE(777);
        ctx->d = ctx->a;
        ctx->pc = 0x5883;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5883: L_5883: {
        // LD A,(0xDC8D)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8D, 16);
        ctx->pc = 0x5886;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5886: L_5886: {
        // CP D
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5887;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5887: L_5887: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x588D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x588D) == 0x03) goto L_588D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5889, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5889: L_5889: {
        // LD A,(0xDC8C)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8C, 16);
        ctx->pc = 0x588C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588C: L_588C: {
        // CP E
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x588D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588D: L_588D: {
        // JR NC,46
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x58BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58BD) == 0x03) goto L_58BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x588F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588F: L_588F: {
        // LD A,(0xDC8F)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8F, 16);
        ctx->pc = 0x5892;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5892: L_5892: {
        // CP D
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5893;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5893: L_5893: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5899, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x5899) == 0x03) goto L_5899;
            return;
        }
        gbrt_timed_jump(ctx, 0x5895, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5895: L_5895: {
        // LD A,(0xDC8E)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8E, 16);
        ctx->pc = 0x5898;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5898: L_5898: {
        // CP E
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5899;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5899: L_5899: {
        // JR C,34
        GBRT_COUNT_NATIVE(777);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x58BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58BD) == 0x03) goto L_58BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x589B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589B: L_589B: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x589D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589D: L_589D: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(777);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x589F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589F: L_589F: {
        // LD E,A
        GBRT_COUNT_NATIVE(777);
        ctx->e = ctx->a;
        ctx->pc = 0x58A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A0: L_58A0: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x58A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A2: L_58A2: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(777);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x58A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A4: L_58A4: {
        // LD D,A
        GBRT_COUNT_NATIVE(777);
        ctx->d = ctx->a;
        ctx->pc = 0x58A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A5: L_58A5: {
        // LD A,(0xDC91)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC91, 16);
        ctx->pc = 0x58A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A8: L_58A8: {
        // CP D
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x58A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A9: L_58A9: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58AF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58AF) == 0x03) goto L_58AF;
            return;
        }
        gbrt_timed_jump(ctx, 0x58AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AB: L_58AB: {
        // LD A,(0xDC90)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC90, 16);
        ctx->pc = 0x58AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AE: L_58AE: {
        // CP E
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x58AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AF: L_58AF: {
        // JR NC,12
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x58BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58BD) == 0x03) goto L_58BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x58B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B1: L_58B1: {
        // LD A,(0xDC93)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC93, 16);
        ctx->pc = 0x58B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B4: L_58B4: {
        // CP D
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x58B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B5: L_58B5: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58BB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58BB) == 0x03) goto L_58BB;
            return;
        }
        gbrt_timed_jump(ctx, 0x58B7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B7: L_58B7: {
        // LD A,(0xDC92)
        GBRT_COUNT_NATIVE(777);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC92, 16);
        ctx->pc = 0x58BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BA: L_58BA: {
        // CP E
        GBRT_COUNT_NATIVE(777);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x58BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BB: L_58BB: {
        // JR NC,2
        GBRT_COUNT_NATIVE(777);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x58BF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[777] && gb_rom_bank_of(ctx, 0x58BF) == 0x03) goto L_58BF;
            return;
        }
        gbrt_timed_jump(ctx, 0x58BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BD: L_58BD: {
        // SUB A
        GBRT_COUNT_NATIVE(777);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x58BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BE: L_58BE: {
        // RET
        GBRT_COUNT_NATIVE(777);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x58BF: L_58BF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(777);
        ctx->a = 0x01;
        ctx->pc = 0x58C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C1: L_58C1: {
        // RET
        GBRT_COUNT_NATIVE(777);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_588d(gb_context* ctx) { sprite_window_region(ctx); }
void func_03_5899(gb_context* ctx) { sprite_window_region(ctx); }
void func_03_58af(gb_context* ctx) { sprite_window_region(ctx); }
void func_03_58bb(gb_context* ctx) { sprite_window_region(ctx); }
void func_03_58bd(gb_context* ctx) { sprite_window_region(ctx); }
void func_03_58bf(gb_context* ctx) { sprite_window_region(ctx); }

// ---------------------------------------------------------------------------
// Region area_bounds_region: bank 0x03, 59 instruction(s) in 1 routine(s):
//   test_area_bounds             0x58C2-0x592F  reconstructed
// ---------------------------------------------------------------------------
void func_03_58c2(gb_context* ctx) { area_bounds_region(ctx); }
static void area_bounds_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x58C2: L_58C2: {
        // SUB A
        GBRT_COUNT_NATIVE(778);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x58C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C3: L_58C3: {
        // LD (0xDF4D),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4D, ctx->a, 16);
        ctx->pc = 0x58C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C6: L_58C6: {
        // LDH (0xFFA8),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xFFA8, ctx->a, 12);
        ctx->pc = 0x58C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C8: L_58C8: {
        // LD (0xDF4E),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4E, ctx->a, 16);
        ctx->pc = 0x58CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CB: L_58CB: {
        // LD (0xDF4F),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4F, ctx->a, 16);
        ctx->pc = 0x58CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CE: L_58CE: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x58D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D0: L_58D0: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(778);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x58D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D2: L_58D2: {
        // LD E,A
        GBRT_COUNT_NATIVE(778);
        ctx->e = ctx->a;
        ctx->pc = 0x58D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D3: L_58D3: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x58D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D5: L_58D5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(778);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x58D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D7: L_58D7: {
        // LD D,A
        GBRT_COUNT_NATIVE(778);
        ctx->d = ctx->a;
        ctx->pc = 0x58D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D8: L_58D8: {
        // LD A,(0xDC7D)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7D, 16);
        ctx->pc = 0x58DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DB: L_58DB: {
        // CP D
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x58DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DC: L_58DC: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58E2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x58E2) == 0x03) goto L_58E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x58DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DE: L_58DE: {
        // LD A,(0xDC7C)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7C, 16);
        ctx->pc = 0x58E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E1: L_58E1: {
        // CP E
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x58E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E2: L_58E2: {
        // JR NC,49
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5915, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x5915) == 0x03) goto L_5915;
            return;
        }
        gbrt_timed_jump(ctx, 0x58E4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E4: L_58E4: {
        // LD A,(0xDC7F)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7F, 16);
        ctx->pc = 0x58E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E7: L_58E7: {
        // CP D
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x58E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E8: L_58E8: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x58EE) == 0x03) goto L_58EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x58EA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EA: L_58EA: {
        // LD A,(0xDC7E)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7E, 16);
        ctx->pc = 0x58ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58ED: L_58ED: {
        // CP E
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x58EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EE: L_58EE: {
        // JR C,51
        GBRT_COUNT_NATIVE(778);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5923, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x5923) == 0x03) goto L_5923;
            return;
        }
        gbrt_timed_jump(ctx, 0x58F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F0: L_58F0: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x58F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F2: L_58F2: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(778);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x58F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F4: L_58F4: {
        // LD E,A
        GBRT_COUNT_NATIVE(778);
        ctx->e = ctx->a;
        ctx->pc = 0x58F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F5: L_58F5: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x58F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F7: L_58F7: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(778);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x58F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F9: L_58F9: {
        // LD D,A
        GBRT_COUNT_NATIVE(778);
        ctx->d = ctx->a;
        ctx->pc = 0x58FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FA: L_58FA: {
        // LD A,(0xDC81)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC81, 16);
        ctx->pc = 0x58FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FD: L_58FD: {
        // CP D
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x58FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FE: L_58FE: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5904, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x5904) == 0x03) goto L_5904;
            return;
        }
        gbrt_timed_jump(ctx, 0x5900, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5900: L_5900: {
        // LD A,(0xDC80)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC80, 16);
        ctx->pc = 0x5903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5903: L_5903: {
        // CP E
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5904;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5904: L_5904: {
        // JR NC,22
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x591C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x591C) == 0x03) goto L_591C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5906, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5906: L_5906: {
        // LD A,(0xDC83)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC83, 16);
        ctx->pc = 0x5909;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5909: L_5909: {
        // CP D
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x590A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590A: L_590A: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(778);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5910, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x5910) == 0x03) goto L_5910;
            return;
        }
        gbrt_timed_jump(ctx, 0x590C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590C: L_590C: {
        // LD A,(0xDC82)
        GBRT_COUNT_NATIVE(778);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC82, 16);
        ctx->pc = 0x590F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590F: L_590F: {
        // CP E
        GBRT_COUNT_NATIVE(778);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5910;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5910: L_5910: {
        // JR C,23
        GBRT_COUNT_NATIVE(778);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5929, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[778] && gb_rom_bank_of(ctx, 0x5929) == 0x03) goto L_5929;
            return;
        }
        gbrt_timed_jump(ctx, 0x5912, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5912: L_5912: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(778);
        ctx->a = 0x01;
        ctx->pc = 0x5914;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5914: L_5914: {
        // RET
        GBRT_COUNT_NATIVE(778);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5915: L_5915: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(778);
        ctx->a = 0x01;
        ctx->pc = 0x5917;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5917: L_5917: {
        // LD (0xDF4D),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4D, ctx->a, 16);
        ctx->pc = 0x591A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591A: L_591A: {
        // SUB A
        GBRT_COUNT_NATIVE(778);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x591B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591B: L_591B: {
        // RET
        GBRT_COUNT_NATIVE(778);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x591C: L_591C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(778);
        ctx->a = 0x01;
        ctx->pc = 0x591E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591E: L_591E: {
        // LD (0xDF4E),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4E, ctx->a, 16);
        ctx->pc = 0x5921;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5921: L_5921: {
        // SUB A
        GBRT_COUNT_NATIVE(778);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5922;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5922: L_5922: {
        // RET
        GBRT_COUNT_NATIVE(778);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5923: L_5923: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(778);
        ctx->a = 0x01;
        ctx->pc = 0x5925;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5925: L_5925: {
        // LDH (0xFFA8),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xFFA8, ctx->a, 12);
        ctx->pc = 0x5927;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5927: L_5927: {
        // SUB A
        GBRT_COUNT_NATIVE(778);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5928;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5928: L_5928: {
        // RET
        GBRT_COUNT_NATIVE(778);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5929: L_5929: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(778);
        ctx->a = 0x01;
        ctx->pc = 0x592B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592B: L_592B: {
        // LD (0xDF4F),A
        GBRT_COUNT_NATIVE(778);
        gb_timed_fast_write8(ctx, 0xDF4F, ctx->a, 16);
        ctx->pc = 0x592E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592E: L_592E: {
        // SUB A
        GBRT_COUNT_NATIVE(778);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x592F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592F: L_592F: {
        // RET
        GBRT_COUNT_NATIVE(778);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_58e2(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_58ee(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_5904(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_5910(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_5915(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_591c(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_5923(gb_context* ctx) { area_bounds_region(ctx); }
void func_03_5929(gb_context* ctx) { area_bounds_region(ctx); }

// ---------------------------------------------------------------------------
// Region activity_window_region: bank 0x03, 40 instruction(s) in 1 routine(s):
//   test_activity_window         0x5930-0x5978  reconstructed
// ---------------------------------------------------------------------------
void func_03_5930(gb_context* ctx) { activity_window_region(ctx); }
static void activity_window_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5930: L_5930: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5932;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5932: L_5932: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(779);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5934: L_5934: {
        // LD E,A
        GBRT_COUNT_NATIVE(779);
        ctx->e = ctx->a;
        ctx->pc = 0x5935;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5935: L_5935: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x5937;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5937: L_5937: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(779);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5939;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5939: L_5939: {
        // LD D,A
        GBRT_COUNT_NATIVE(779);
        ctx->d = ctx->a;
        ctx->pc = 0x593A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593A: L_593A: {
        // LD A,(0xDC85)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC85, 16);
        ctx->pc = 0x593D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593D: L_593D: {
        // CP D
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x593E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593E: L_593E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5944, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5944) == 0x03) goto L_5944;
            return;
        }
        gbrt_timed_jump(ctx, 0x5940, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5940: L_5940: {
        // LD A,(0xDC84)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC84, 16);
        ctx->pc = 0x5943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5943: L_5943: {
        // CP E
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5944;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5944: L_5944: {
        // JR NC,46
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5974, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5974) == 0x03) goto L_5974;
            return;
        }
        gbrt_timed_jump(ctx, 0x5946, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5946: L_5946: {
        // LD A,(0xDC87)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC87, 16);
        ctx->pc = 0x5949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5949: L_5949: {
        // CP D
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x594A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594A: L_594A: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5950, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5950) == 0x03) goto L_5950;
            return;
        }
        gbrt_timed_jump(ctx, 0x594C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594C: L_594C: {
        // LD A,(0xDC86)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC86, 16);
        ctx->pc = 0x594F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594F: L_594F: {
        // CP E
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5950;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5950: L_5950: {
        // JR C,34
        GBRT_COUNT_NATIVE(779);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5974, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5974) == 0x03) goto L_5974;
            return;
        }
        gbrt_timed_jump(ctx, 0x5952, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5952: L_5952: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5954;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5954: L_5954: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(779);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5956;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5956: L_5956: {
        // LD E,A
        GBRT_COUNT_NATIVE(779);
        ctx->e = ctx->a;
        ctx->pc = 0x5957;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5957: L_5957: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x5959;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5959: L_5959: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(779);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x595B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595B: L_595B: {
        // LD D,A
        GBRT_COUNT_NATIVE(779);
        ctx->d = ctx->a;
        ctx->pc = 0x595C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595C: L_595C: {
        // LD A,(0xDC89)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC89, 16);
        ctx->pc = 0x595F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595F: L_595F: {
        // CP D
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5960;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5960: L_5960: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5966, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5966) == 0x03) goto L_5966;
            return;
        }
        gbrt_timed_jump(ctx, 0x5962, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5962: L_5962: {
        // LD A,(0xDC88)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC88, 16);
        ctx->pc = 0x5965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5965: L_5965: {
        // CP E
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5966;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5966: L_5966: {
        // JR NC,12
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5974, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5974) == 0x03) goto L_5974;
            return;
        }
        gbrt_timed_jump(ctx, 0x5968, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5968: L_5968: {
        // LD A,(0xDC8B)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8B, 16);
        ctx->pc = 0x596B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596B: L_596B: {
        // CP D
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x596C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596C: L_596C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5972, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5972) == 0x03) goto L_5972;
            return;
        }
        gbrt_timed_jump(ctx, 0x596E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596E: L_596E: {
        // LD A,(0xDC8A)
        GBRT_COUNT_NATIVE(779);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC8A, 16);
        ctx->pc = 0x5971;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5971: L_5971: {
        // CP E
        GBRT_COUNT_NATIVE(779);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5972;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5972: L_5972: {
        // JR NC,2
        GBRT_COUNT_NATIVE(779);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5976, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[779] && gb_rom_bank_of(ctx, 0x5976) == 0x03) goto L_5976;
            return;
        }
        gbrt_timed_jump(ctx, 0x5974, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5974: L_5974: {
        // SUB A
        GBRT_COUNT_NATIVE(779);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5975;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5975: L_5975: {
        // RET
        GBRT_COUNT_NATIVE(779);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5976: L_5976: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(779);
        ctx->a = 0x01;
        ctx->pc = 0x5978;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5978: L_5978: {
        // RET
        GBRT_COUNT_NATIVE(779);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5944(gb_context* ctx) { activity_window_region(ctx); }
void func_03_5950(gb_context* ctx) { activity_window_region(ctx); }
void func_03_5966(gb_context* ctx) { activity_window_region(ctx); }
void func_03_5972(gb_context* ctx) { activity_window_region(ctx); }
void func_03_5974(gb_context* ctx) { activity_window_region(ctx); }
void func_03_5976(gb_context* ctx) { activity_window_region(ctx); }

// ---------------------------------------------------------------------------
// Region box_test_region: bank 0x03, 60 instruction(s) in 1 routine(s):
//   test_point_in_box            0x5979-0x59D5  reconstructed
// ---------------------------------------------------------------------------
void func_03_5979(gb_context* ctx) { box_test_region(ctx); }
static void box_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5979: L_5979: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x597B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597B: L_597B: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x597D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597D: L_597D: {
        // LD C,A
        GBRT_COUNT_NATIVE(780);
        ctx->c = ctx->a;
        ctx->pc = 0x597E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597E: L_597E: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x5980;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5980: L_5980: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5982;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5982: L_5982: {
        // LD B,A
        GBRT_COUNT_NATIVE(780);
        ctx->b = ctx->a;
        ctx->pc = 0x5983;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5983: L_5983: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5985;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5985: L_5985: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5987;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5987: L_5987: {
        // LD E,A
        GBRT_COUNT_NATIVE(780);
        ctx->e = ctx->a;
        ctx->pc = 0x5988;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5988: L_5988: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x598A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598A: L_598A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x598C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598C: L_598C: {
        // LD D,A
        GBRT_COUNT_NATIVE(780);
        ctx->d = ctx->a;
        ctx->pc = 0x598D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598D: L_598D: {
        // LD A,B
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->b;
        ctx->pc = 0x598E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598E: L_598E: {
        // CP D
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x598F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598F: L_598F: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5993, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x5993) == 0x03) goto L_5993;
            return;
        }
        gbrt_timed_jump(ctx, 0x5991, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5991: L_5991: {
        // LD A,C
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->c;
        ctx->pc = 0x5992;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5992: L_5992: {
        // CP E
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5993;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5993: L_5993: {
        // JR NC,60
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59D1) == 0x03) goto L_59D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5995, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5995: L_5995: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x5997;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5997: L_5997: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5999;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5999: L_5999: {
        // LD C,A
        GBRT_COUNT_NATIVE(780);
        ctx->c = ctx->a;
        ctx->pc = 0x599A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599A: L_599A: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x599C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599C: L_599C: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x599E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599E: L_599E: {
        // CP D
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x599F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599F: L_599F: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59A3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59A3) == 0x03) goto L_59A3;
            return;
        }
        gbrt_timed_jump(ctx, 0x59A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A1: L_59A1: {
        // LD A,C
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->c;
        ctx->pc = 0x59A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A2: L_59A2: {
        // CP E
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x59A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A3: L_59A3: {
        // JR C,44
        GBRT_COUNT_NATIVE(780);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59D1) == 0x03) goto L_59D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x59A5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A5: L_59A5: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x59A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A7: L_59A7: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x59A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A9: L_59A9: {
        // LD C,A
        GBRT_COUNT_NATIVE(780);
        ctx->c = ctx->a;
        ctx->pc = 0x59AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AA: L_59AA: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x59AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AC: L_59AC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x59AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AE: L_59AE: {
        // LD B,A
        GBRT_COUNT_NATIVE(780);
        ctx->b = ctx->a;
        ctx->pc = 0x59AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AF: L_59AF: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x59B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B1: L_59B1: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x59B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B3: L_59B3: {
        // LD E,A
        GBRT_COUNT_NATIVE(780);
        ctx->e = ctx->a;
        ctx->pc = 0x59B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B4: L_59B4: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x59B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B6: L_59B6: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x59B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B8: L_59B8: {
        // LD D,A
        GBRT_COUNT_NATIVE(780);
        ctx->d = ctx->a;
        ctx->pc = 0x59B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B9: L_59B9: {
        // LD A,B
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->b;
        ctx->pc = 0x59BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BA: L_59BA: {
        // CP D
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x59BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BB: L_59BB: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59BF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59BF) == 0x03) goto L_59BF;
            return;
        }
        gbrt_timed_jump(ctx, 0x59BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BD: L_59BD: {
        // LD A,C
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->c;
        ctx->pc = 0x59BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BE: L_59BE: {
        // CP E
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x59BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BF: L_59BF: {
        // JR NC,16
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59D1) == 0x03) goto L_59D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x59C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C1: L_59C1: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x59C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C3: L_59C3: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(780);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x59C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C5: L_59C5: {
        // LD C,A
        GBRT_COUNT_NATIVE(780);
        ctx->c = ctx->a;
        ctx->pc = 0x59C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C6: L_59C6: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(780);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x59C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C8: L_59C8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(780);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x59CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CA: L_59CA: {
        // CP D
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x59CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CB: L_59CB: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59CF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59CF) == 0x03) goto L_59CF;
            return;
        }
        gbrt_timed_jump(ctx, 0x59CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CD: L_59CD: {
        // LD A,C
        GBRT_COUNT_NATIVE(780);
        ctx->a = ctx->c;
        ctx->pc = 0x59CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CE: L_59CE: {
        // CP E
        GBRT_COUNT_NATIVE(780);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x59CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CF: L_59CF: {
        // JR NC,2
        GBRT_COUNT_NATIVE(780);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59D3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[780] && gb_rom_bank_of(ctx, 0x59D3) == 0x03) goto L_59D3;
            return;
        }
        gbrt_timed_jump(ctx, 0x59D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D1: L_59D1: {
        // SUB A
        GBRT_COUNT_NATIVE(780);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x59D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D2: L_59D2: {
        // RET
        GBRT_COUNT_NATIVE(780);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x59D3: L_59D3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(780);
        ctx->a = 0x01;
        ctx->pc = 0x59D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D5: L_59D5: {
        // RET
        GBRT_COUNT_NATIVE(780);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5993(gb_context* ctx) { box_test_region(ctx); }
void func_03_59a3(gb_context* ctx) { box_test_region(ctx); }
void func_03_59bf(gb_context* ctx) { box_test_region(ctx); }
void func_03_59cf(gb_context* ctx) { box_test_region(ctx); }
void func_03_59d1(gb_context* ctx) { box_test_region(ctx); }
void func_03_59d3(gb_context* ctx) { box_test_region(ctx); }
