// Translated guest code, unit bank04_tail. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void timed_vanish_handler_copy_region(gb_context* ctx);
static void purge_flag_handler_copy_region(gb_context* ctx);
static void event_stage_removal_handler_copy_region(gb_context* ctx);
static void scene_direction_handler_copy_region(gb_context* ctx);
void func_04_423c(gb_context* ctx);
void func_04_5b76(gb_context* ctx);
void func_04_5bab(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region timed_vanish_handler_copy_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   timed_vanish_handler_copy    0x7EAC-0x7ED7  reconstructed
// ---------------------------------------------------------------------------
void func_04_7eac(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }
static void timed_vanish_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7EAC: L_7EAC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_call(ctx, 0x423C, 0x7EAF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7EAF: L_7EAF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_call(ctx, 0x3416, 0x7EB2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7EB2: L_7EB2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_call(ctx, 0x5B76, 0x7EB5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7EB5: L_7EB5: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(895);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7EB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB7: L_7EB7: {
        // INC A
        GBRT_COUNT_NATIVE(895);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB8: L_7EB8: {
        // CP 0x32
        GBRT_COUNT_NATIVE(895);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x7EBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBA: L_7EBA: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(895);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7ECF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[895] && gb_rom_bank_of(ctx, 0x7ECF) == 0x04) goto L_7ECF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7EBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBC: L_7EBC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(895);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7EBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBE: L_7EBE: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(895);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x7EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC0: L_7EC0: {
        // LD L,A
        GBRT_COUNT_NATIVE(895);
        ctx->l = ctx->a;
        ctx->pc = 0x7EC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC1: L_7EC1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(895);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC3: L_7EC3: {
        // LD H,A
        GBRT_COUNT_NATIVE(895);
        ctx->h = ctx->a;
        ctx->pc = 0x7EC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC4: L_7EC4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(895);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC5: L_7EC5: {
        // LD C,A
        GBRT_COUNT_NATIVE(895);
        ctx->c = ctx->a;
        ctx->pc = 0x7EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC6: L_7EC6: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(895);
        ctx->b = 0xC4;
        ctx->pc = 0x7EC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC8: L_7EC8: {
        // XOR A
        GBRT_COUNT_NATIVE(895);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7EC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC9: L_7EC9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(895);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECA: L_7ECA: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(895);
        ctx->a = 0xFD;
        ctx->pc = 0x7ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECC: L_7ECC: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(895);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7ECD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECD: L_7ECD: {
        // JR 2
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_jump(ctx, 0x7ED1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[895] && gb_rom_bank_of(ctx, 0x7ED1) == 0x04) goto L_7ED1;
        return;
    }
    case 0x7ECF: L_7ECF: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(895);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7ED1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ED1: L_7ED1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_call(ctx, 0x5BAB, 0x7ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7ED4: L_7ED4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_call(ctx, 0x3457, 0x7ED7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7ED7: L_7ED7: {
        // RET
        GBRT_COUNT_NATIVE(895);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7ec3(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }
void func_04_7ec9(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }
void func_04_7ecd(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }
void func_04_7ecf(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }
void func_04_7ed1(gb_context* ctx) { timed_vanish_handler_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region purge_flag_handler_copy_region: bank 0x04, 9 instruction(s) in 1 routine(s):
//   purge_flag_handler_copy      0x7ED8-0x7EEA  reconstructed
// ---------------------------------------------------------------------------
void func_04_7ed8(gb_context* ctx) { purge_flag_handler_copy_region(ctx); }
static void purge_flag_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7ED8: L_7ED8: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(896);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x7EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EDB: L_7EDB: {
        // AND A
        GBRT_COUNT_NATIVE(896);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EDC: L_7EDC: {
        // LD A,(0xFFAB)
        GBRT_COUNT_NATIVE(896);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 16);
        ctx->pc = 0x7EDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EDF: L_7EDF: {
        // LD H,A
        GBRT_COUNT_NATIVE(896);
        ctx->h = ctx->a;
        ctx->pc = 0x7EE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE0: L_7EE0: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(896);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 16);
        ctx->pc = 0x7EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE3: L_7EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(896);
        ctx->l = ctx->a;
        ctx->pc = 0x7EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE4: L_7EE4: {
        // CALL NZ,0x3376
        GBRT_COUNT_NATIVE(896);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x3376, 0x7EE7);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7EE7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE7: L_7EE7: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(896);
        gbrt_timed_call(ctx, 0x3457, 0x7EEA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7EEA: L_7EEA: {
        // RET
        GBRT_COUNT_NATIVE(896);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7edc(gb_context* ctx) { purge_flag_handler_copy_region(ctx); }
void func_04_7eea(gb_context* ctx) { purge_flag_handler_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region flag4_static_handler_copy_region: bank 0x04, 7 instruction(s) in 1 routine(s):
//   flag4_static_handler_copy    0x7EEB-0x7EFB  reconstructed
// ---------------------------------------------------------------------------
void func_04_7eeb(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7EEB: L_7EEB: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(897);
        gbrt_timed_call(ctx, 0x5B76, 0x7EEE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7EEE: L_7EEE: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(897);
        ctx->a = 0x04;
        ctx->pc = 0x7EF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EF0: L_7EF0: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(897);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EF2: L_7EF2: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(897);
        gbrt_timed_call(ctx, 0x423C, 0x7EF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7EF5: L_7EF5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(897);
        gbrt_timed_call(ctx, 0x5BAB, 0x7EF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7EF8: L_7EF8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(897);
        gbrt_timed_call(ctx, 0x3457, 0x7EFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7EFB: L_7EFB: {
        // RET
        GBRT_COUNT_NATIVE(897);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region contact_test_only_handler_copy_region: bank 0x04, 3 instruction(s) in 1 routine(s):
//   contact_test_only_handler_copy 0x7EFC-0x7F02  reconstructed
// ---------------------------------------------------------------------------
void func_04_7efc(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7EFC: L_7EFC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(898);
        gbrt_timed_call(ctx, 0x423C, 0x7EFF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7EFF: L_7EFF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(898);
        gbrt_timed_call(ctx, 0x3457, 0x7F02);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F02: L_7F02: {
        // RET
        GBRT_COUNT_NATIVE(898);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region typed_static_handler_copy_region: bank 0x04, 4 instruction(s) in 1 routine(s):
//   typed_static_handler_copy    0x7F03-0x7F0C  reconstructed
// ---------------------------------------------------------------------------
void func_04_7f03(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7F03: L_7F03: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(899);
        gbrt_timed_call(ctx, 0x423C, 0x7F06);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F06: L_7F06: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(899);
        gbrt_timed_call(ctx, 0x3416, 0x7F09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7F09: L_7F09: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(899);
        gbrt_timed_call(ctx, 0x3457, 0x7F0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F0C: L_7F0C: {
        // RET
        GBRT_COUNT_NATIVE(899);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region static_object_handler_copy_region: bank 0x04, 5 instruction(s) in 1 routine(s):
//   static_object_handler_copy   0x7F0D-0x7F19  reconstructed
// ---------------------------------------------------------------------------
void func_04_7f0d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7F0D: L_7F0D: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(900);
        gbrt_timed_call(ctx, 0x5B76, 0x7F10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F10: L_7F10: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(900);
        gbrt_timed_call(ctx, 0x423C, 0x7F13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F13: L_7F13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(900);
        gbrt_timed_call(ctx, 0x5BAB, 0x7F16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7F16: L_7F16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(900);
        gbrt_timed_call(ctx, 0x3457, 0x7F19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F19: L_7F19: {
        // RET
        GBRT_COUNT_NATIVE(900);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_stage_removal_handler_copy_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   event_stage_removal_handler_copy 0x7F1A-0x7F30  reconstructed
// ---------------------------------------------------------------------------
void func_04_7f1a(gb_context* ctx) { event_stage_removal_handler_copy_region(ctx); }
static void event_stage_removal_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7F1A: L_7F1A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_call(ctx, 0x5B76, 0x7F1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F1D: L_7F1D: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(901);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x7F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F20: L_7F20: {
        // AND A
        GBRT_COUNT_NATIVE(901);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7F21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F21: L_7F21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(901);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[901] && gb_rom_bank_of(ctx, 0x7F2D) == 0x04) goto L_7F2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F23: L_7F23: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_call(ctx, 0x423C, 0x7F26);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F26: L_7F26: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_call(ctx, 0x5BAB, 0x7F29);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7F29: L_7F29: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_call(ctx, 0x3457, 0x7F2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F2C: L_7F2C: {
        // RET
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7F2D: L_7F2D: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_call(ctx, 0x2F9A, 0x7F30);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x7F30: L_7F30: {
        // RET
        GBRT_COUNT_NATIVE(901);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7f2d(gb_context* ctx) { event_stage_removal_handler_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_direction_handler_copy_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   scene_direction_handler_copy 0x7F77-0x7F8D  reconstructed
// ---------------------------------------------------------------------------
void func_04_7f77(gb_context* ctx) { scene_direction_handler_copy_region(ctx); }
static void scene_direction_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7F77: L_7F77: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(902);
        gbrt_timed_call(ctx, 0x5B76, 0x7F7A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F7A: L_7F7A: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(902);
        gbrt_timed_call(ctx, 0x423C, 0x7F7D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F7D: L_7F7D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(902);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F7F: L_7F7F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(902);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x7F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F81: L_7F81: {
        // JR Z,4
        GBRT_COUNT_NATIVE(902);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[902] && gb_rom_bank_of(ctx, 0x7F87) == 0x04) goto L_7F87;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F83: L_7F83: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(902);
        ctx->a = 0x01;
        ctx->pc = 0x7F85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F85: L_7F85: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(902);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F87: L_7F87: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(902);
        gbrt_timed_call(ctx, 0x5BAB, 0x7F8A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7F8A: L_7F8A: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(902);
        gbrt_timed_call(ctx, 0x3457, 0x7F8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F8D: L_7F8D: {
        // RET
        GBRT_COUNT_NATIVE(902);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7f87(gb_context* ctx) { scene_direction_handler_copy_region(ctx); }
