// Translated guest code, unit bank04_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void accumulate_step_speed_region(gb_context* ctx);
static void store_object_record_region(gb_context* ctx);
static void encounter_test_step_region(gb_context* ctx);
static void distance_to_player_x_region(gb_context* ctx);
static void set_script_byte_region(gb_context* ctx);
static void land_object_region(gb_context* ctx);
static void init_particle_burst_region(gb_context* ctx);
void func_04_5df3(gb_context* ctx);
void func_04_5e0f(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_2f46(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region accumulate_step_speed_region: bank 0x04, 19 instruction(s) in 1 routine(s):
//   accumulate_step_speed        0x5CCB-0x5CE9  reconstructed
// ---------------------------------------------------------------------------
void func_04_5ccb(gb_context* ctx) { accumulate_step_speed_region(ctx); }
static void accumulate_step_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5CCB: L_5CCB: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCD: L_5CCD: {
        // ADD A,B
        GBRT_COUNT_NATIVE(681);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCE: L_5CCE: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD0: L_5CD0: {
        // CP 0x10
        GBRT_COUNT_NATIVE(681);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD2: L_5CD2: {
        // JR C,9
        GBRT_COUNT_NATIVE(681);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CDD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[681] && gb_rom_bank_of(ctx, 0x5CDD) == 0x04) goto L_5CDD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD4: L_5CD4: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(681);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x5CD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD6: L_5CD6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD8: L_5CD8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDA: L_5CDA: {
        // INC A
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDB: L_5CDB: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDD: L_5CDD: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDF: L_5CDF: {
        // INC A
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE0: L_5CE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(681);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE1: L_5CE1: {
        // CP 0x08
        GBRT_COUNT_NATIVE(681);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE3: L_5CE3: {
        // RET C
        GBRT_COUNT_NATIVE(681);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5CE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE4: L_5CE4: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(681);
        ctx->a = 0x08;
        ctx->pc = 0x5CE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE6: L_5CE6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE8: L_5CE8: {
        // LD C,A
        GBRT_COUNT_NATIVE(681);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE9: L_5CE9: {
        // RET
        GBRT_COUNT_NATIVE(681);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5ccd(gb_context* ctx) { accumulate_step_speed_region(ctx); }
void func_04_5cce(gb_context* ctx) { accumulate_step_speed_region(ctx); }
void func_04_5cdd(gb_context* ctx) { accumulate_step_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region load_object_record_region: bank 0x04, 35 instruction(s) in 1 routine(s):
//   load_object_record           0x5B76-0x5BAA  exact
// ---------------------------------------------------------------------------
void func_04_5b76(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5B76: L_5B76: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B78: L_5B78: {
        // LD H,A
        GBRT_COUNT_NATIVE(682);
        ctx->h = ctx->a;
        ctx->pc = 0x5B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B79: L_5B79: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7B: L_5B7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(682);
        ctx->l = ctx->a;
        ctx->pc = 0x5B7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7C: L_5B7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7F: L_5B7F: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x5B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B81: L_5B81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B82: L_5B82: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5B84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B84: L_5B84: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x5B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B86: L_5B86: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B87: L_5B87: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B89: L_5B89: {
        // LDH (0xFFE2),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFE2, ctx->a, 12);
        ctx->pc = 0x5B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8B: L_5B8B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8C: L_5B8C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8E: L_5B8E: {
        // LDH (0xFFE3),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFE3, ctx->a, 12);
        ctx->pc = 0x5B90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B90: L_5B90: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B91: L_5B91: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x5B93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B93: L_5B93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B94: L_5B94: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x5B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B96: L_5B96: {
        // INC L
        GBRT_COUNT_NATIVE(682);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B97: L_5B97: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B98: L_5B98: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9A: L_5B9A: {
        // INC L
        GBRT_COUNT_NATIVE(682);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5B9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9B: L_5B9B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9C: L_5B9C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5B9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9E: L_5B9E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9F: L_5B9F: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5BA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA1: L_5BA1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA2: L_5BA2: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5BA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA4: L_5BA4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA5: L_5BA5: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA7: L_5BA7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA8: L_5BA8: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5BAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAA: L_5BAA: {
        // RET
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region store_object_record_region: bank 0x04, 29 instruction(s) in 1 routine(s):
//   store_object_record          0x5BAB-0x5BD3  exact
// ---------------------------------------------------------------------------
void func_04_5bab(gb_context* ctx) { store_object_record_region(ctx); }
static void store_object_record_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5BAB: L_5BAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5BAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAD: L_5BAD: {
        // LD H,A
        GBRT_COUNT_NATIVE(683);
        ctx->h = ctx->a;
        ctx->pc = 0x5BAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAE: L_5BAE: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB0: L_5BB0: {
        // LD L,A
        GBRT_COUNT_NATIVE(683);
        ctx->l = ctx->a;
        ctx->pc = 0x5BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB1: L_5BB1: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB3: L_5BB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB4: L_5BB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB6: L_5BB6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB7: L_5BB7: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB9: L_5BB9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBA: L_5BBA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBC: L_5BBC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBD: L_5BBD: {
        // INC L
        GBRT_COUNT_NATIVE(683);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBE: L_5BBE: {
        // INC L
        GBRT_COUNT_NATIVE(683);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBF: L_5BBF: {
        // INC L
        GBRT_COUNT_NATIVE(683);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC0: L_5BC0: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5BC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC2: L_5BC2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC3: L_5BC3: {
        // INC L
        GBRT_COUNT_NATIVE(683);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC4: L_5BC4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC6: L_5BC6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC7: L_5BC7: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC9: L_5BC9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCA: L_5BCA: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCC: L_5BCC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCD: L_5BCD: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5BCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCF: L_5BCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD0: L_5BD0: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD2: L_5BD2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD3: L_5BD3: {
        // RET
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5bb4(gb_context* ctx) { store_object_record_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_test_step_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   encounter_test_step          0x5D64-0x5D7E  reconstructed
// ---------------------------------------------------------------------------
void func_04_5d64(gb_context* ctx) { encounter_test_step_region(ctx); }
static void encounter_test_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D64: L_5D64: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(684);
        ctx->de = 0x0001;
        ctx->pc = 0x5D67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D67: L_5D67: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_call(ctx, 0x2F46, 0x5D6A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D6A: L_5D6A: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_call(ctx, 0x5DF3, 0x5D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[685] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x5D6D: L_5D6D: {
        // LD A,E
        GBRT_COUNT_NATIVE(684);
        ctx->a = ctx->e;
        ctx->pc = 0x5D6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6E: L_5D6E: {
        // CP 0x14
        GBRT_COUNT_NATIVE(684);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x5D70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // JR NC,11
        GBRT_COUNT_NATIVE(684);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[684] && gb_rom_bank_of(ctx, 0x5D7D) == 0x04) goto L_5D7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D72: L_5D72: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(684);
        ctx->a = 0x01;
        ctx->pc = 0x5D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D74: L_5D74: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(684);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5D76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D76: L_5D76: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(684);
        ctx->a = 0x01;
        ctx->pc = 0x5D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D78: L_5D78: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[686] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D7B: L_5D7B: {
        // SCF
        GBRT_COUNT_NATIVE(684);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x5D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7C: L_5D7C: {
        // RET
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D7D: L_5D7D: {
        // AND A
        GBRT_COUNT_NATIVE(684);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // RET
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5d7d(gb_context* ctx) { encounter_test_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region distance_to_player_x_region: bank 0x04, 21 instruction(s) in 1 routine(s):
//   distance_to_player_x         0x5DF3-0x5E0E  reconstructed
// ---------------------------------------------------------------------------
void func_04_5df3(gb_context* ctx) { distance_to_player_x_region(ctx); }
static void distance_to_player_x_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5DF3: L_5DF3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF5: L_5DF5: {
        // LD D,A
        GBRT_COUNT_NATIVE(685);
        ctx->d = ctx->a;
        ctx->pc = 0x5DF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF6: L_5DF6: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // LD E,A
        GBRT_COUNT_NATIVE(685);
        ctx->e = ctx->a;
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFB: L_5DFB: {
        // SUB E
        GBRT_COUNT_NATIVE(685);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5DFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD E,A
        GBRT_COUNT_NATIVE(685);
        ctx->e = ctx->a;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // SBC A,D
        GBRT_COUNT_NATIVE(685);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E00: L_5E00: {
        // LD D,A
        GBRT_COUNT_NATIVE(685);
        ctx->d = ctx->a;
        ctx->pc = 0x5E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(685);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // PUSH AF
        GBRT_COUNT_NATIVE(685);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E04: L_5E04: {
        // JP Z,0x5E0D
        GBRT_COUNT_NATIVE(685);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[685] && gb_rom_bank_of(ctx, 0x5E0D) == 0x04) goto L_5E0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E07: L_5E07: {
        // CPL
        GBRT_COUNT_NATIVE(685);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5E08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E08: L_5E08: {
        // LD D,A
        GBRT_COUNT_NATIVE(685);
        ctx->d = ctx->a;
        ctx->pc = 0x5E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // LD A,E
        GBRT_COUNT_NATIVE(685);
        ctx->a = ctx->e;
        ctx->pc = 0x5E0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0A: L_5E0A: {
        // CPL
        GBRT_COUNT_NATIVE(685);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5E0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0B: L_5E0B: {
        // LD E,A
        GBRT_COUNT_NATIVE(685);
        ctx->e = ctx->a;
        ctx->pc = 0x5E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // INC DE
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // POP AF
        GBRT_COUNT_NATIVE(685);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5E0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0E: L_5E0E: {
        // RET
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5e00(gb_context* ctx) { distance_to_player_x_region(ctx); }
void func_04_5e04(gb_context* ctx) { distance_to_player_x_region(ctx); }
void func_04_5e0d(gb_context* ctx) { distance_to_player_x_region(ctx); }

// ---------------------------------------------------------------------------
// Region set_script_byte_region: bank 0x04, 9 instruction(s) in 1 routine(s):
//   set_script_byte              0x5E0F-0x5E1A  reconstructed
// ---------------------------------------------------------------------------
void func_04_5e0f(gb_context* ctx) { set_script_byte_region(ctx); }
static void set_script_byte_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E0F: L_5E0F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(686);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(686);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5E14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E15: L_5E15: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E18: L_5E18: {
        // POP AF
        GBRT_COUNT_NATIVE(686);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E19: L_5E19: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(686);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1A: L_5E1A: {
        // RET
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5e19(gb_context* ctx) { set_script_byte_region(ctx); }

// ---------------------------------------------------------------------------
// Region land_object_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   land_object                  0x5E1B-0x5E2C  reconstructed
// ---------------------------------------------------------------------------
void func_04_5e1b(gb_context* ctx) { land_object_region(ctx); }
static void land_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E1B: L_5E1B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(687);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(687);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1F: L_5E1F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(687);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E21: L_5E21: {
        // XOR A
        GBRT_COUNT_NATIVE(687);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(687);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E24: L_5E24: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(687);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(687);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E28: L_5E28: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(687);
        ctx->a = 0xFF;
        ctx->pc = 0x5E2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2A: L_5E2A: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(687);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x5E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // RET
        GBRT_COUNT_NATIVE(687);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5e21(gb_context* ctx) { land_object_region(ctx); }
void func_04_5e28(gb_context* ctx) { land_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region init_particle_burst_region: bank 0x04, 30 instruction(s) in 1 routine(s):
//   init_particle_burst          0x5E2D-0x5E5C  reconstructed
// ---------------------------------------------------------------------------
void func_04_5e2d(gb_context* ctx) { init_particle_burst_region(ctx); }
static void init_particle_burst_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E2D: L_5E2D: {
        // LD B,0x0C
        GBRT_COUNT_NATIVE(688);
        ctx->b = 0x0C;
        ctx->pc = 0x5E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2F: L_5E2F: {
        // XOR A
        GBRT_COUNT_NATIVE(688);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(688);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E32: L_5E32: {
        // LD HL,0xC1A0
        GBRT_COUNT_NATIVE(688);
        ctx->hl = 0xC1A0;
        ctx->pc = 0x5E35;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E35: L_5E35: {
        // PUSH BC
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E36: L_5E36: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E39: L_5E39: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(688);
        ctx->a = 0x68;
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3C: L_5E3C: {
        // XOR A
        GBRT_COUNT_NATIVE(688);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3D: L_5E3D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3F: L_5E3F: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_call(ctx, 0x1497, 0x5E42);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E42: L_5E42: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(688);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5E44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E44: L_5E44: {
        // ADD A,0x24
        GBRT_COUNT_NATIVE(688);
        gb_add8(ctx, 0x24);
        ctx->pc = 0x5E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E47: L_5E47: {
        // LD A,0x9C
        GBRT_COUNT_NATIVE(688);
        ctx->a = 0x9C;
        ctx->pc = 0x5E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4A: L_5E4A: {
        // XOR A
        GBRT_COUNT_NATIVE(688);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4B: L_5E4B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4C: L_5E4C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_call(ctx, 0x1497, 0x5E4F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E4F: L_5E4F: {
        // AND 0x07
        GBRT_COUNT_NATIVE(688);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x5E51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E51: L_5E51: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E52: L_5E52: {
        // POP BC
        GBRT_COUNT_NATIVE(688);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E55: L_5E55: {
        // XOR 0x80
        GBRT_COUNT_NATIVE(688);
        gb_xor8(ctx, 0x80);
        ctx->pc = 0x5E57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E57: L_5E57: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(688);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // DEC B
        GBRT_COUNT_NATIVE(688);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x5E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5A: L_5E5A: {
        // JR NZ,-39
        GBRT_COUNT_NATIVE(688);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x5E35) == 0x04) goto L_5E35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5C: L_5E5C: {
        // RET
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5e30(gb_context* ctx) { init_particle_burst_region(ctx); }
void func_04_5e35(gb_context* ctx) { init_particle_burst_region(ctx); }
void func_04_5e3c(gb_context* ctx) { init_particle_burst_region(ctx); }
void func_04_5e3e(gb_context* ctx) { init_particle_burst_region(ctx); }
void func_04_5e52(gb_context* ctx) { init_particle_burst_region(ctx); }
