// Translated guest code, unit bank03_mid. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void fade_out_region(gb_context* ctx);
static void fade_in_region(gb_context* ctx);
static void fade_in_step_region(gb_context* ctx);
static void fade_out_step_region(gb_context* ctx);
static void scene15_y_region(gb_context* ctx);
void func_03_5a46(gb_context* ctx);
void func_03_5a5c(gb_context* ctx);
void func_03_5a92(gb_context* ctx);
void func_03_5aa1(gb_context* ctx);
void func_14a1(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(384);
        ctx->a = 0x04;
        ctx->pc = 0x5A12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A12: L_5A12: {
        // LD (0xC2E0),A
        GBRT_COUNT_NATIVE(384);
        gb_timed_fast_write8(ctx, 0xC2E0, ctx->a, 16);
        ctx->pc = 0x5A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A15: L_5A15: {
        // LD A,0x5F
        GBRT_COUNT_NATIVE(384);
        ctx->a = 0x5F;
        ctx->pc = 0x5A17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A17: L_5A17: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(384);
        gb_timed_fast_write8(ctx, 0xC2E1, ctx->a, 16);
        ctx->pc = 0x5A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1A: L_5A1A: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(384);
        ctx->a = 0x40;
        ctx->pc = 0x5A1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1C: L_5A1C: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(384);
        gb_timed_fast_write8(ctx, 0xC2E2, ctx->a, 16);
        ctx->pc = 0x5A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1F: L_5A1F: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_call(ctx, 0x14A1, 0x5A22);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A22: L_5A22: {
        // CALL 0x5A92
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_call(ctx, 0x5A92, 0x5A25);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[388] && gb_rom_bank_of(ctx, 0x5A92) == 0x03) return func_03_5a92(ctx);
        return;
    }
    case 0x5A25: L_5A25: {
        // LD BC,0x003C
        GBRT_COUNT_NATIVE(384);
        ctx->bc = 0x003C;
        ctx->pc = 0x5A28;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A28: L_5A28: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_call(ctx, 0x14A1, 0x5A2B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A2B: L_5A2B: {
        // CALL 0x5AA1
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_call(ctx, 0x5AA1, 0x5A2E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[389] && gb_rom_bank_of(ctx, 0x5AA1) == 0x03) return func_03_5aa1(ctx);
        return;
    }
    case 0x5A2E: L_5A2E: {
        // DEC BC
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2F: L_5A2F: {
        // LD A,C
        GBRT_COUNT_NATIVE(384);
        ctx->a = ctx->c;
        ctx->pc = 0x5A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A30: L_5A30: {
        // OR B
        GBRT_COUNT_NATIVE(384);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x5A31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A31: L_5A31: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(384);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A28, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[384] && gb_rom_bank_of(ctx, 0x5A28) == 0x03) goto L_5A28;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A33: L_5A33: {
        // RET
        GBRT_COUNT_NATIVE(384);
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
        GBRT_COUNT_NATIVE(385);
        gbrt_timed_call(ctx, 0x5A46, 0x5A37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[386] && gb_rom_bank_of(ctx, 0x5A46) == 0x03) return func_03_5a46(ctx);
        return;
    }
    case 0x5A37: L_5A37: {
        // LD BC,0x003C
        GBRT_COUNT_NATIVE(385);
        ctx->bc = 0x003C;
        ctx->pc = 0x5A3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3A: L_5A3A: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(385);
        gbrt_timed_call(ctx, 0x14A1, 0x5A3D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x5A3D: L_5A3D: {
        // CALL 0x5A5C
        GBRT_COUNT_NATIVE(385);
        gbrt_timed_call(ctx, 0x5A5C, 0x5A40);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[387] && gb_rom_bank_of(ctx, 0x5A5C) == 0x03) return func_03_5a5c(ctx);
        return;
    }
    case 0x5A40: L_5A40: {
        // DEC BC
        GBRT_COUNT_NATIVE(385);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A41: L_5A41: {
        // LD A,C
        GBRT_COUNT_NATIVE(385);
        ctx->a = ctx->c;
        ctx->pc = 0x5A42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A42: L_5A42: {
        // OR B
        GBRT_COUNT_NATIVE(385);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x5A43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A43: L_5A43: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(385);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[385] && gb_rom_bank_of(ctx, 0x5A3A) == 0x03) goto L_5A3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A45: L_5A45: {
        // RET
        GBRT_COUNT_NATIVE(385);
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
        GBRT_COUNT_NATIVE(386);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5A47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A47: L_5A47: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(386);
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
        GBRT_COUNT_NATIVE(386);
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
        GBRT_COUNT_NATIVE(386);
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
        GBRT_COUNT_NATIVE(386);
        ctx->hl = 0x5A08;
        ctx->pc = 0x5A50;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A50: L_5A50: {
        // LD A,L
        GBRT_COUNT_NATIVE(386);
        ctx->a = ctx->l;
        ctx->pc = 0x5A51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A51: L_5A51: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A54: L_5A54: {
        // LD A,H
        GBRT_COUNT_NATIVE(386);
        ctx->a = ctx->h;
        ctx->pc = 0x5A55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A55: L_5A55: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A58: L_5A58: {
        // SUB A
        GBRT_COUNT_NATIVE(386);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5A59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A59: L_5A59: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5B: L_5A5B: {
        // RET
        GBRT_COUNT_NATIVE(386);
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
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDDC3, 16);
        ctx->pc = 0x5A5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5F: L_5A5F: {
        // AND A
        GBRT_COUNT_NATIVE(387);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A60: L_5A60: {
        // RET NZ
        GBRT_COUNT_NATIVE(387);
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
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A63: L_5A63: {
        // AND A
        GBRT_COUNT_NATIVE(387);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A64: L_5A64: {
        // JR NZ,38
        GBRT_COUNT_NATIVE(387);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[387] && gb_rom_bank_of(ctx, 0x5A8C) == 0x03) goto L_5A8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A66, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A66: L_5A66: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(387);
        ctx->a = 0x06;
        ctx->pc = 0x5A68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A68: L_5A68: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6A: L_5A6A: {
        // LD A,(0xDFD0)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD0, 16);
        ctx->pc = 0x5A6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6D: L_5A6D: {
        // LD L,A
        GBRT_COUNT_NATIVE(387);
        ctx->l = ctx->a;
        ctx->pc = 0x5A6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6E: L_5A6E: {
        // LD A,(0xDFD1)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD1, 16);
        ctx->pc = 0x5A71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A71: L_5A71: {
        // LD H,A
        GBRT_COUNT_NATIVE(387);
        ctx->h = ctx->a;
        ctx->pc = 0x5A72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A72: L_5A72: {
        // LD A,L
        GBRT_COUNT_NATIVE(387);
        ctx->a = ctx->l;
        ctx->pc = 0x5A73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A73: L_5A73: {
        // CP 0x10
        GBRT_COUNT_NATIVE(387);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5A75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A75: L_5A75: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(387);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A7C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[387] && gb_rom_bank_of(ctx, 0x5A7C) == 0x03) goto L_5A7C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A77: L_5A77: {
        // LD A,H
        GBRT_COUNT_NATIVE(387);
        ctx->a = ctx->h;
        ctx->pc = 0x5A78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A78: L_5A78: {
        // CP 0x5A
        GBRT_COUNT_NATIVE(387);
        gb_cp8(ctx, 0x5A);
        ctx->pc = 0x5A7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7A: L_5A7A: {
        // JR Z,16
        GBRT_COUNT_NATIVE(387);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[387] && gb_rom_bank_of(ctx, 0x5A8C) == 0x03) goto L_5A8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7C: L_5A7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7D: L_5A7D: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(387);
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
        GBRT_COUNT_NATIVE(387);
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
        GBRT_COUNT_NATIVE(387);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A82: L_5A82: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(387);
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
        GBRT_COUNT_NATIVE(387);
        ctx->a = ctx->l;
        ctx->pc = 0x5A85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A85: L_5A85: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A88: L_5A88: {
        // LD A,H
        GBRT_COUNT_NATIVE(387);
        ctx->a = ctx->h;
        ctx->pc = 0x5A89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A89: L_5A89: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8C: L_5A8C: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8E: L_5A8E: {
        // DEC A
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5A8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8F: L_5A8F: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5A91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A91: L_5A91: {
        // RET
        GBRT_COUNT_NATIVE(387);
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
        GBRT_COUNT_NATIVE(388);
        ctx->hl = 0x5A10;
        ctx->pc = 0x5A95;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A95: L_5A95: {
        // LD A,L
        GBRT_COUNT_NATIVE(388);
        ctx->a = ctx->l;
        ctx->pc = 0x5A96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A96: L_5A96: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A99: L_5A99: {
        // LD A,H
        GBRT_COUNT_NATIVE(388);
        ctx->a = ctx->h;
        ctx->pc = 0x5A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9A: L_5A9A: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9D: L_5A9D: {
        // SUB A
        GBRT_COUNT_NATIVE(388);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5A9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9E: L_5A9E: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA0: L_5AA0: {
        // RET
        GBRT_COUNT_NATIVE(388);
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
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_timed_fast_read8(ctx, 0xDDC3, 16);
        ctx->pc = 0x5AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA4: L_5AA4: {
        // AND A
        GBRT_COUNT_NATIVE(389);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA5: L_5AA5: {
        // RET NZ
        GBRT_COUNT_NATIVE(389);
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
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5AA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA8: L_5AA8: {
        // AND A
        GBRT_COUNT_NATIVE(389);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA9: L_5AA9: {
        // JR NZ,40
        GBRT_COUNT_NATIVE(389);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[389] && gb_rom_bank_of(ctx, 0x5AD3) == 0x03) goto L_5AD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AAB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAB: L_5AAB: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0x06;
        ctx->pc = 0x5AAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAD: L_5AAD: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAF: L_5AAF: {
        // LD A,(0xDFD0)
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD0, 16);
        ctx->pc = 0x5AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB2: L_5AB2: {
        // LD L,A
        GBRT_COUNT_NATIVE(389);
        ctx->l = ctx->a;
        ctx->pc = 0x5AB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB3: L_5AB3: {
        // LD A,(0xDFD1)
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD1, 16);
        ctx->pc = 0x5AB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB6: L_5AB6: {
        // LD H,A
        GBRT_COUNT_NATIVE(389);
        ctx->h = ctx->a;
        ctx->pc = 0x5AB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB7: L_5AB7: {
        // LD A,L
        GBRT_COUNT_NATIVE(389);
        ctx->a = ctx->l;
        ctx->pc = 0x5AB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB8: L_5AB8: {
        // CP 0x08
        GBRT_COUNT_NATIVE(389);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABA: L_5ABA: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(389);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[389] && gb_rom_bank_of(ctx, 0x5AC1) == 0x03) goto L_5AC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ABC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABC: L_5ABC: {
        // LD A,H
        GBRT_COUNT_NATIVE(389);
        ctx->a = ctx->h;
        ctx->pc = 0x5ABD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABD: L_5ABD: {
        // CP 0x5A
        GBRT_COUNT_NATIVE(389);
        gb_cp8(ctx, 0x5A);
        ctx->pc = 0x5ABF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABF: L_5ABF: {
        // JR Z,18
        GBRT_COUNT_NATIVE(389);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[389] && gb_rom_bank_of(ctx, 0x5AD3) == 0x03) goto L_5AD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC1: L_5AC1: {
        // DEC HL
        GBRT_COUNT_NATIVE(389);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x5AC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC2: L_5AC2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(389);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC3: L_5AC3: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(389);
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
        GBRT_COUNT_NATIVE(389);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x5AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC6: L_5AC6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(389);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC7: L_5AC7: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(389);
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
        GBRT_COUNT_NATIVE(389);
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
        GBRT_COUNT_NATIVE(389);
        ctx->a = ctx->l;
        ctx->pc = 0x5ACC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACC: L_5ACC: {
        // LD (0xDFD0),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFD0, ctx->a, 16);
        ctx->pc = 0x5ACF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACF: L_5ACF: {
        // LD A,H
        GBRT_COUNT_NATIVE(389);
        ctx->a = ctx->h;
        ctx->pc = 0x5AD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD0: L_5AD0: {
        // LD (0xDFD1),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFD1, ctx->a, 16);
        ctx->pc = 0x5AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD3: L_5AD3: {
        // LDH A,(0xFFA9)
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA9, 12);
        ctx->pc = 0x5AD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD5: L_5AD5: {
        // DEC A
        GBRT_COUNT_NATIVE(389);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5AD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD6: L_5AD6: {
        // LDH (0xFFA9),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFA9, ctx->a, 12);
        ctx->pc = 0x5AD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD8: L_5AD8: {
        // RET
        GBRT_COUNT_NATIVE(389);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5ac1(gb_context* ctx) { fade_out_step_region(ctx); }
void func_03_5ad3(gb_context* ctx) { fade_out_step_region(ctx); }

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
        GBRT_COUNT_NATIVE(390);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5864;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5864: L_5864: {
        // CP 0x15
        GBRT_COUNT_NATIVE(390);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x5866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5866: L_5866: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(390);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[390] && gb_rom_bank_of(ctx, 0x5878) == 0x03) goto L_5878;
            return;
        }
        gbrt_timed_jump(ctx, 0x5868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5868: L_5868: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(390);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x586B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586B: L_586B: {
        // AND A
        GBRT_COUNT_NATIVE(390);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x586C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586C: L_586C: {
        // JR Z,10
        GBRT_COUNT_NATIVE(390);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[390] && gb_rom_bank_of(ctx, 0x5878) == 0x03) goto L_5878;
            return;
        }
        gbrt_timed_jump(ctx, 0x586E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // LD A,(0xC3ED)
        GBRT_COUNT_NATIVE(390);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3ED, 16);
        ctx->pc = 0x5871;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5871: L_5871: {
        // LD C,A
        GBRT_COUNT_NATIVE(390);
        ctx->c = ctx->a;
        ctx->pc = 0x5872;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5872: L_5872: {
        // LD HL,0xDE78
        GBRT_COUNT_NATIVE(390);
        ctx->hl = 0xDE78;
        ctx->pc = 0x5875;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5875: L_5875: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(390);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5876;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5876: L_5876: {
        // SUB C
        GBRT_COUNT_NATIVE(390);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5877;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5877: L_5877: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(390);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5878;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5878: L_5878: {
        // RET
        GBRT_COUNT_NATIVE(390);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5878(gb_context* ctx) { scene15_y_region(ctx); }
