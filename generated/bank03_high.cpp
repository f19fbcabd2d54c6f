// Translated guest code, unit bank03_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void anim_select_region(gb_context* ctx);
static void anim_step_wrapped_region(gb_context* ctx);
static void anim_variant_offset_region(gb_context* ctx);
static void moving_anim_region(gb_context* ctx);
static void standing_anim_region(gb_context* ctx);
static void held_object_frame_region(gb_context* ctx);
static void counted_anim_region(gb_context* ctx);
static void state_zero_frame_region(gb_context* ctx);
static void blink_expire_region(gb_context* ctx);
static void field_bits_frame_region(gb_context* ctx);
static void paused_anim_region(gb_context* ctx);
static void state_frame_region(gb_context* ctx);
static void platform_object_region(gb_context* ctx);
static void landing_test_region(gb_context* ctx);
static void health_pickups_region(gb_context* ctx);
static void damage_handlers_region(gb_context* ctx);
static void up_action_handlers_region(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_1ac6(gb_context* ctx);
void func_2f74(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_3359(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_33c5(gb_context* ctx);
void func_34da(gb_context* ctx);
void func_35b5(gb_context* ctx);
void func_370a(gb_context* ctx);
void func_371e(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region anim_select_region: bank 0x03, 23 instruction(s) in 2 routine(s):
//   select_actor_anim_at_step    0x6CB4-0x6CBE  exact
//   select_actor_anim            0x6CBF-0x6CD8  exact
// ---------------------------------------------------------------------------
void func_03_6cb4(gb_context* ctx) { anim_select_region(ctx); }
static void anim_select_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CB4: L_6CB4: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(517);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB6: L_6CB6: {
        // CP C
        GBRT_COUNT_NATIVE(517);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB7: L_6CB7: {
        // JR Z,30
        GBRT_COUNT_NATIVE(517);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB9: L_6CB9: {
        // LD A,C
        GBRT_COUNT_NATIVE(517);
        ctx->a = ctx->c;
        ctx->pc = 0x6CBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBA: L_6CBA: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(517);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBC: L_6CBC: {
        // LD A,B
        GBRT_COUNT_NATIVE(517);
        ctx->a = ctx->b;
        ctx->pc = 0x6CBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBD: L_6CBD: {
        // JR 9
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_jump(ctx, 0x6CC8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CC8) == 0x03) goto L_6CC8;
        return;
    }
    case 0x6CBF: L_6CBF: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // CP C
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC2: L_6CC2: {
        // JR Z,19
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC4: L_6CC4: {
        // LD A,C
        GBRT_COUNT_NATIVE(518);
        ctx->a = ctx->c;
        ctx->pc = 0x6CC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC5: L_6CC5: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC7: L_6CC7: {
        // XOR A
        GBRT_COUNT_NATIVE(518);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6CC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC8: L_6CC8: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCA: L_6CCA: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCD: L_6CCD: {
        // AND A
        GBRT_COUNT_NATIVE(518);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCE: L_6CCE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x6CD5) == 0x03) goto L_6CD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD0: L_6CD0: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x80;
        ctx->pc = 0x6CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD2: L_6CD2: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // SCF
        GBRT_COUNT_NATIVE(518);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6CD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD6: L_6CD6: {
        // RET
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6CD7: L_6CD7: {
        // AND A
        GBRT_COUNT_NATIVE(518);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD8: L_6CD8: {
        // RET
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6cbf(gb_context* ctx) { anim_select_region(ctx); }
void func_03_6cc8(gb_context* ctx) { anim_select_region(ctx); }
void func_03_6cd5(gb_context* ctx) { anim_select_region(ctx); }
void func_03_6cd7(gb_context* ctx) { anim_select_region(ctx); }

// ---------------------------------------------------------------------------
// Region anim_step_wrapped_region: bank 0x03, 6 instruction(s) in 1 routine(s):
//   step_actor_anim_wrapped      0x6CD9-0x6CE2  exact
// ---------------------------------------------------------------------------
void func_03_6cd9(gb_context* ctx) { anim_step_wrapped_region(ctx); }
static void anim_step_wrapped_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CD9: L_6CD9: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(519);
        gbrt_timed_call(ctx, 0x35B5, 0x6CDC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6CDC: L_6CDC: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(519);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // AND A
        GBRT_COUNT_NATIVE(519);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(519);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CE2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[519] && gb_rom_bank_of(ctx, 0x6CE2) == 0x03) goto L_6CE2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE1: L_6CE1: {
        // SCF
        GBRT_COUNT_NATIVE(519);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6CE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE2: L_6CE2: {
        // RET
        GBRT_COUNT_NATIVE(519);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6ce2(gb_context* ctx) { anim_step_wrapped_region(ctx); }

// ---------------------------------------------------------------------------
// Region anim_variant_region: bank 0x03, 16 instruction(s) in 1 routine(s):
//   actor_anim_variant           0x6CE3-0x6CF7  exact
// ---------------------------------------------------------------------------
void func_03_6ce3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CE3: L_6CE3: {
        // LD C,A
        GBRT_COUNT_NATIVE(520);
        ctx->c = ctx->a;
        ctx->pc = 0x6CE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE4: L_6CE4: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(520);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x6CE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE6: L_6CE6: {
        // INC A
        GBRT_COUNT_NATIVE(520);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE7: L_6CE7: {
        // LD A,C
        GBRT_COUNT_NATIVE(520);
        ctx->a = ctx->c;
        ctx->pc = 0x6CE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE8: L_6CE8: {
        // RET Z
        GBRT_COUNT_NATIVE(520);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE9: L_6CE9: {
        // LD L,A
        GBRT_COUNT_NATIVE(520);
        ctx->l = ctx->a;
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(520);
        ctx->h = 0x00;
        ctx->pc = 0x6CEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // PUSH DE
        GBRT_COUNT_NATIVE(520);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6CED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CED: L_6CED: {
        // LD DE,0x0068
        GBRT_COUNT_NATIVE(520);
        ctx->de = 0x0068;
        ctx->pc = 0x6CF0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF0: L_6CF0: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(520);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6CF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF1: L_6CF1: {
        // POP DE
        GBRT_COUNT_NATIVE(520);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF2: L_6CF2: {
        // BIT 7,(HL)
        GBRT_COUNT_NATIVE(520);
        gb_bit(ctx, 7, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x6CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF4: L_6CF4: {
        // RET Z
        GBRT_COUNT_NATIVE(520);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF5: L_6CF5: {
        // INC C
        GBRT_COUNT_NATIVE(520);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6CF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF6: L_6CF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(520);
        ctx->a = ctx->c;
        ctx->pc = 0x6CF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF7: L_6CF7: {
        // RET
        GBRT_COUNT_NATIVE(520);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region anim_variant_offset_region: bank 0x03, 15 instruction(s) in 1 routine(s):
//   add_anim_variant_offset      0x6BB5-0x6BCD  reconstructed
// ---------------------------------------------------------------------------
void func_03_6bb5(gb_context* ctx) { anim_variant_offset_region(ctx); }
static void anim_variant_offset_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6BB5: L_6BB5: {
        // PUSH BC
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB6: L_6BB6: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x34DA, 0x6BB9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6BB9: L_6BB9: {
        // POP BC
        GBRT_COUNT_NATIVE(521);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBA: L_6BBA: {
        // CP 0x00
        GBRT_COUNT_NATIVE(521);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6BBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBC: L_6BBC: {
        // RET Z
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6BBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBD: L_6BBD: {
        // CP 0x01
        GBRT_COUNT_NATIVE(521);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBF: L_6BBF: {
        // JR Z,8
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC1: L_6BC1: {
        // CP 0x02
        GBRT_COUNT_NATIVE(521);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC3: L_6BC3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC5: L_6BC5: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(521);
        ctx->a = 0x06;
        ctx->pc = 0x6BC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC7: L_6BC7: {
        // JR 2
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_jump(ctx, 0x6BCB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[521] && gb_rom_bank_of(ctx, 0x6BCB) == 0x03) goto L_6BCB;
        return;
    }
    case 0x6BC9: L_6BC9: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(521);
        ctx->a = 0x0C;
        ctx->pc = 0x6BCB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCB: L_6BCB: {
        // ADD A,C
        GBRT_COUNT_NATIVE(521);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6BCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCC: L_6BCC: {
        // LD C,A
        GBRT_COUNT_NATIVE(521);
        ctx->c = ctx->a;
        ctx->pc = 0x6BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCD: L_6BCD: {
        // RET
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6bc9(gb_context* ctx) { anim_variant_offset_region(ctx); }
void func_03_6bcb(gb_context* ctx) { anim_variant_offset_region(ctx); }

// ---------------------------------------------------------------------------
// Region moving_anim_region: bank 0x03, 53 instruction(s) in 1 routine(s):
//   select_moving_anim           0x6C0E-0x6C74  reconstructed
// ---------------------------------------------------------------------------
void func_03_6c0e(gb_context* ctx) { moving_anim_region(ctx); }
static void moving_anim_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6C0E: L_6C0E: {
        // LD A,(0xDC67)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x6C11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C11: L_6C11: {
        // AND A
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C12: L_6C12: {
        // JR NZ,0
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C14, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C14) == 0x03) goto L_6C14;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C14: L_6C14: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x34DA, 0x6C17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C17: L_6C17: {
        // CP 0x01
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C19: L_6C19: {
        // JR Z,82
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C6D) == 0x03) goto L_6C6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1B: L_6C1B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1D: L_6C1D: {
        // JR Z,82
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C71, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C71) == 0x03) goto L_6C71;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1F: L_6C1F: {
        // CP 0x03
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C21: L_6C21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C2D) == 0x03) goto L_6C2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C23: L_6C23: {
        // LD C,0x2D
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x2D;
        ctx->pc = 0x6C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C25: L_6C25: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C28: L_6C28: {
        // RET C
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6C29, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C29: L_6C29: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x35B5, 0x6C2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C2C: L_6C2C: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C2D: L_6C2D: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x6C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2F: L_6C2F: {
        // CP 0x02
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C31: L_6C31: {
        // JP NZ,0x6C51
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C51, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C51) == 0x03) goto L_6C51;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C34, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C34: L_6C34: {
        // LD C,0x2C
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x2C;
        ctx->pc = 0x6C36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C36: L_6C36: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C39: L_6C39: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3B: L_6C3B: {
        // CP 0x08
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x6C3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3D: L_6C3D: {
        // JR C,8
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C47) == 0x03) goto L_6C47;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3F: L_6C3F: {
        // CP 0x10
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6C41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C41: L_6C41: {
        // JR C,9
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C4C) == 0x03) goto L_6C4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C43: L_6C43: {
        // XOR A
        GBRT_COUNT_NATIVE(522);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C44: L_6C44: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C46: L_6C46: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C47: L_6C47: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(522);
        ctx->a = 0x20;
        ctx->pc = 0x6C49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C49: L_6C49: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4B: L_6C4B: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C4C: L_6C4C: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(522);
        ctx->a = 0x10;
        ctx->pc = 0x6C4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4E: L_6C4E: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C50: L_6C50: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C51: L_6C51: {
        // LD HL,0xDF6A
        GBRT_COUNT_NATIVE(522);
        ctx->hl = 0xDF6A;
        ctx->pc = 0x6C54;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C54: L_6C54: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(522);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C55: L_6C55: {
        // AND A
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C56: L_6C56: {
        // LD B,0x21
        GBRT_COUNT_NATIVE(522);
        ctx->b = 0x21;
        ctx->pc = 0x6C58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C58: L_6C58: {
        // JR Z,2
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C5C) == 0x03) goto L_6C5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C5A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5A: L_6C5A: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(522);
        ctx->b = 0x12;
        ctx->pc = 0x6C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5C: L_6C5C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5E: L_6C5E: {
        // CP B
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6C5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5F: L_6C5F: {
        // LD C,0x39
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x39;
        ctx->pc = 0x6C61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C61: L_6C61: {
        // JR C,2
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C65, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x6C65) == 0x03) goto L_6C65;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C63, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C63: L_6C63: {
        // LD C,0x26
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x26;
        ctx->pc = 0x6C65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C65: L_6C65: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C68);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C68: L_6C68: {
        // RET C
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6C69, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C69: L_6C69: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x35B5, 0x6C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C6C: L_6C6C: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C6D: L_6C6D: {
        // LD C,0x3D
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x3D;
        ctx->pc = 0x6C6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6F: L_6C6F: {
        // JR -76
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[522] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
        return;
    }
    case 0x6C71: L_6C71: {
        // LD C,0x3B
        GBRT_COUNT_NATIVE(522);
        ctx->c = 0x3B;
        ctx->pc = 0x6C73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C73: L_6C73: {
        // JR -80
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[522] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
        return;
    }
    }
}
void func_03_6c14(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c25(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c2d(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c47(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c4c(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c51(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c5c(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c65(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c6d(gb_context* ctx) { moving_anim_region(ctx); }
void func_03_6c71(gb_context* ctx) { moving_anim_region(ctx); }

// ---------------------------------------------------------------------------
// Region standing_anim_region: bank 0x03, 28 instruction(s) in 1 routine(s):
//   select_standing_anim         0x6C7D-0x6CB1  reconstructed
// ---------------------------------------------------------------------------
void func_03_6c7d(gb_context* ctx) { standing_anim_region(ctx); }
static void standing_anim_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6C7D: L_6C7D: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C80: L_6C80: {
        // CP 0x02
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C82: L_6C82: {
        // JR Z,4
        GBRT_COUNT_NATIVE(523);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C88, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x6C88) == 0x03) goto L_6C88;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C84: L_6C84: {
        // CP 0x03
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C86: L_6C86: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x6C8C) == 0x03) goto L_6C8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C88: L_6C88: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(523);
        ctx->c = 0x03;
        ctx->pc = 0x6C8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8A: L_6C8A: {
        // JR 21
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C8C: L_6C8C: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_call(ctx, 0x34DA, 0x6C8F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C8F: L_6C8F: {
        // CP 0x01
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C91: L_6C91: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C97, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x6C97) == 0x03) goto L_6C97;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C93: L_6C93: {
        // LD C,0x31
        GBRT_COUNT_NATIVE(523);
        ctx->c = 0x31;
        ctx->pc = 0x6C95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C95: L_6C95: {
        // JR 10
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C97: L_6C97: {
        // CP 0x02
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C99: L_6C99: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C9F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x6C9F) == 0x03) goto L_6C9F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9B: L_6C9B: {
        // LD C,0x33
        GBRT_COUNT_NATIVE(523);
        ctx->c = 0x33;
        ctx->pc = 0x6C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9D: L_6C9D: {
        // JR 2
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C9F: L_6C9F: {
        // LD C,0x2F
        GBRT_COUNT_NATIVE(523);
        ctx->c = 0x2F;
        ctx->pc = 0x6CA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA1: L_6CA1: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_call(ctx, 0x6CBF, 0x6CA4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6CA4: L_6CA4: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA6: L_6CA6: {
        // LD B,A
        GBRT_COUNT_NATIVE(523);
        ctx->b = ctx->a;
        ctx->pc = 0x6CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA7: L_6CA7: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6CA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // LD C,A
        GBRT_COUNT_NATIVE(523);
        ctx->c = ctx->a;
        ctx->pc = 0x6CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAA: L_6CAA: {
        // LD A,B
        GBRT_COUNT_NATIVE(523);
        ctx->a = ctx->b;
        ctx->pc = 0x6CAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAB: L_6CAB: {
        // INC A
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAE: L_6CAE: {
        // OR C
        GBRT_COUNT_NATIVE(523);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6CAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAF: L_6CAF: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(523);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB1: L_6CB1: {
        // RET
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6c88(gb_context* ctx) { standing_anim_region(ctx); }
void func_03_6c8c(gb_context* ctx) { standing_anim_region(ctx); }
void func_03_6c97(gb_context* ctx) { standing_anim_region(ctx); }
void func_03_6c9f(gb_context* ctx) { standing_anim_region(ctx); }
void func_03_6ca1(gb_context* ctx) { standing_anim_region(ctx); }

// ---------------------------------------------------------------------------
// Region held_object_frame_region: bank 0x03, 19 instruction(s) in 1 routine(s):
//   held_object_frame            0x6618-0x6637  reconstructed
// ---------------------------------------------------------------------------
void func_03_6618(gb_context* ctx) { held_object_frame_region(ctx); }
static void held_object_frame_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6618: L_6618: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x661A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661A: L_661A: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(524);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x661C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661C: L_661C: {
        // JR Z,23
        GBRT_COUNT_NATIVE(524);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6635, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[524] && gb_rom_bank_of(ctx, 0x6635) == 0x03) goto L_6635;
            return;
        }
        gbrt_timed_jump(ctx, 0x661E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661E: L_661E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(524);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x661F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661F: L_661F: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6621: L_6621: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(524);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x6623;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6623: L_6623: {
        // LD E,A
        GBRT_COUNT_NATIVE(524);
        ctx->e = ctx->a;
        ctx->pc = 0x6624;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6624: L_6624: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6626: L_6626: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(524);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x6628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6628: L_6628: {
        // LD D,A
        GBRT_COUNT_NATIVE(524);
        ctx->d = ctx->a;
        ctx->pc = 0x6629;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6629: L_6629: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(524);
        gbrt_timed_call(ctx, 0x14B3, 0x662C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x662C: L_662C: {
        // POP HL
        GBRT_COUNT_NATIVE(524);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x662D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662D: L_662D: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x662F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662F: L_662F: {
        // CP E
        GBRT_COUNT_NATIVE(524);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6630;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6630: L_6630: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(524);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6635, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[524] && gb_rom_bank_of(ctx, 0x6635) == 0x03) goto L_6635;
            return;
        }
        gbrt_timed_jump(ctx, 0x6632, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6632: L_6632: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(524);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6634;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6634: L_6634: {
        // RET
        GBRT_COUNT_NATIVE(524);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6635: L_6635: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(524);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x6637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6637: L_6637: {
        // RET
        GBRT_COUNT_NATIVE(524);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6635(gb_context* ctx) { held_object_frame_region(ctx); }

// ---------------------------------------------------------------------------
// Region list_anim_region: bank 0x03, 2 instruction(s) in 1 routine(s):
//   list_anim_every_5            0x663F-0x6643  reconstructed
// ---------------------------------------------------------------------------
void func_03_663f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x663F: L_663F: {
        // LD D,0x04
        GBRT_COUNT_NATIVE(525);
        ctx->d = 0x04;
        ctx->pc = 0x6641;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6641: L_6641: {
        // JP 0x33C5
        GBRT_COUNT_NATIVE(525);
        gbrt_timed_jump(ctx, 0x33C5, 16);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region counted_anim_region: bank 0x03, 4 instruction(s) in 1 routine(s):
//   counted_anim_every_13        0x6649-0x6651  reconstructed
// ---------------------------------------------------------------------------
void func_03_6649(gb_context* ctx) { counted_anim_region(ctx); }
static void counted_anim_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6649: L_6649: {
        // LD BC,0x0004
        GBRT_COUNT_NATIVE(526);
        ctx->bc = 0x0004;
        ctx->pc = 0x664C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664C: L_664C: {
        // LD D,0x0C
        GBRT_COUNT_NATIVE(526);
        ctx->d = 0x0C;
        ctx->pc = 0x664E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664E: L_664E: {
        // JP 0x33A4
        GBRT_COUNT_NATIVE(526);
        gbrt_timed_jump(ctx, 0x33A4, 16);
        return;
    }
    case 0x6651: L_6651: {
        // RET
        GBRT_COUNT_NATIVE(526);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6651(gb_context* ctx) { counted_anim_region(ctx); }

// ---------------------------------------------------------------------------
// Region state_zero_frame_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   state_zero_frame             0x6652-0x6660  reconstructed
// ---------------------------------------------------------------------------
void func_03_6652(gb_context* ctx) { state_zero_frame_region(ctx); }
static void state_zero_frame_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6652: L_6652: {
        // LD E,0x0A
        GBRT_COUNT_NATIVE(527);
        ctx->e = 0x0A;
        ctx->pc = 0x6654;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6654: L_6654: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(527);
        gbrt_timed_call(ctx, 0x2F74, 0x6657);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6657: L_6657: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(527);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6658;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6658: L_6658: {
        // AND A
        GBRT_COUNT_NATIVE(527);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6659;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6659: L_6659: {
        // JR Z,3
        GBRT_COUNT_NATIVE(527);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x665E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[527] && gb_rom_bank_of(ctx, 0x665E) == 0x03) goto L_665E;
            return;
        }
        gbrt_timed_jump(ctx, 0x665B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665B: L_665B: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(527);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x665D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665D: L_665D: {
        // RET
        GBRT_COUNT_NATIVE(527);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x665E: L_665E: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(527);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6660;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6660: L_6660: {
        // RET
        GBRT_COUNT_NATIVE(527);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_665e(gb_context* ctx) { state_zero_frame_region(ctx); }

// ---------------------------------------------------------------------------
// Region blink_expire_region: bank 0x03, 21 instruction(s) in 1 routine(s):
//   blink_expire                 0x6661-0x667F  reconstructed
// ---------------------------------------------------------------------------
static void blink_expire_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6663: L_6663: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_call(ctx, 0x2F74, 0x6666);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6666: L_6666: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(528);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6667;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6667: L_6667: {
        // INC A
        GBRT_COUNT_NATIVE(528);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6668;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6668: L_6668: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(528);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6669: L_6669: {
        // LD C,A
        GBRT_COUNT_NATIVE(528);
        ctx->c = ctx->a;
        ctx->pc = 0x666A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666A: L_666A: {
        // DEC DE
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x666B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666B: L_666B: {
        // DEC DE
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x666C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666C: L_666C: {
        // LD A,C
        GBRT_COUNT_NATIVE(528);
        ctx->a = ctx->c;
        ctx->pc = 0x666D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666D: L_666D: {
        // CP 0x40
        GBRT_COUNT_NATIVE(528);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x666F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666F: L_666F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(528);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6675, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[528] && gb_rom_bank_of(ctx, 0x6675) == 0x03) goto L_6675;
            return;
        }
        gbrt_timed_jump(ctx, 0x6671, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6671: L_6671: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_call(ctx, 0x2F9A, 0x6674);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6674: L_6674: {
        // RET
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6675: L_6675: {
        // BIT 3,C
        GBRT_COUNT_NATIVE(528);
        gb_bit(ctx, 3, ctx->c);
        ctx->pc = 0x6677;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6677: L_6677: {
        // JR Z,4
        GBRT_COUNT_NATIVE(528);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x667D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[528] && gb_rom_bank_of(ctx, 0x667D) == 0x03) goto L_667D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6679, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6679: L_6679: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(528);
        ctx->a = 0x04;
        ctx->pc = 0x667B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667B: L_667B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(528);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x667C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667C: L_667C: {
        // RET
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x667D: L_667D: {
        // XOR A
        GBRT_COUNT_NATIVE(528);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x667E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667E: L_667E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(528);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x667F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667F: L_667F: {
        // RET
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6663(gb_context* ctx) { blink_expire_region(ctx); }
void func_03_6675(gb_context* ctx) { blink_expire_region(ctx); }
void func_03_667d(gb_context* ctx) { blink_expire_region(ctx); }

// ---------------------------------------------------------------------------
// Region field_bits_frame_region: bank 0x03, 27 instruction(s) in 1 routine(s):
//   field_bits_frame             0x6686-0x66B0  reconstructed
// ---------------------------------------------------------------------------
void func_03_6686(gb_context* ctx) { field_bits_frame_region(ctx); }
static void field_bits_frame_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6686: L_6686: {
        // LD E,0x09
        GBRT_COUNT_NATIVE(529);
        ctx->e = 0x09;
        ctx->pc = 0x6688;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6688: L_6688: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_call(ctx, 0x2F74, 0x668B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x668B: L_668B: {
        // LD A,(0xDFB6)
        GBRT_COUNT_NATIVE(529);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB6, 16);
        ctx->pc = 0x668E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x668E: L_668E: {
        // AND A
        GBRT_COUNT_NATIVE(529);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x668F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x668F: L_668F: {
        // JR Z,4
        GBRT_COUNT_NATIVE(529);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6695, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[529] && gb_rom_bank_of(ctx, 0x6695) == 0x03) goto L_6695;
            return;
        }
        gbrt_timed_jump(ctx, 0x6691, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6691: L_6691: {
        // LD E,0x02
        GBRT_COUNT_NATIVE(529);
        ctx->e = 0x02;
        ctx->pc = 0x6693;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6693: L_6693: {
        // JR 26
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_jump(ctx, 0x66AF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[529] && gb_rom_bank_of(ctx, 0x66AF) == 0x03) goto L_66AF;
        return;
    }
    case 0x6695: L_6695: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(529);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6696;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6696: L_6696: {
        // AND A
        GBRT_COUNT_NATIVE(529);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6697;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6697: L_6697: {
        // JR Z,4
        GBRT_COUNT_NATIVE(529);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x669D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[529] && gb_rom_bank_of(ctx, 0x669D) == 0x03) goto L_669D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6699, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6699: L_6699: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(529);
        ctx->e = 0x00;
        ctx->pc = 0x669B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669B: L_669B: {
        // JR 18
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_jump(ctx, 0x66AF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[529] && gb_rom_bank_of(ctx, 0x66AF) == 0x03) goto L_66AF;
        return;
    }
    case 0x669D: L_669D: {
        // INC DE
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x669E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669E: L_669E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(529);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x669F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669F: L_669F: {
        // AND 0x30
        GBRT_COUNT_NATIVE(529);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x66A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A1: L_66A1: {
        // SWAP A
        GBRT_COUNT_NATIVE(529);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x66A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A3: L_66A3: {
        // PUSH HL
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x66A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A4: L_66A4: {
        // LD HL,0x66B4
        GBRT_COUNT_NATIVE(529);
        ctx->hl = 0x66B4;
        ctx->pc = 0x66A7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A7: L_66A7: {
        // ADD A,L
        GBRT_COUNT_NATIVE(529);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x66A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A8: L_66A8: {
        // LD L,A
        GBRT_COUNT_NATIVE(529);
        ctx->l = ctx->a;
        ctx->pc = 0x66A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A9: L_66A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(529);
        ctx->a = ctx->h;
        ctx->pc = 0x66AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AA: L_66AA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(529);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x66AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AC: L_66AC: {
        // LD H,A
        GBRT_COUNT_NATIVE(529);
        ctx->h = ctx->a;
        ctx->pc = 0x66AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AD: L_66AD: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(529);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x66AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AE: L_66AE: {
        // POP HL
        GBRT_COUNT_NATIVE(529);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AF: L_66AF: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(529);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x66B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B0: L_66B0: {
        // RET
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6695(gb_context* ctx) { field_bits_frame_region(ctx); }
void func_03_669d(gb_context* ctx) { field_bits_frame_region(ctx); }
void func_03_66af(gb_context* ctx) { field_bits_frame_region(ctx); }

// ---------------------------------------------------------------------------
// Region paused_anim_region: bank 0x03, 37 instruction(s) in 1 routine(s):
//   paused_anim                  0x66B8-0x66EA  reconstructed
// ---------------------------------------------------------------------------
void func_03_66b8(gb_context* ctx) { paused_anim_region(ctx); }
static void paused_anim_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66B8: L_66B8: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x66BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BA: L_66BA: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(530);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x66BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BC: L_66BC: {
        // LD E,A
        GBRT_COUNT_NATIVE(530);
        ctx->e = ctx->a;
        ctx->pc = 0x66BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BD: L_66BD: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x66BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BF: L_66BF: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(530);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x66C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C1: L_66C1: {
        // LD D,A
        GBRT_COUNT_NATIVE(530);
        ctx->d = ctx->a;
        ctx->pc = 0x66C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C2: L_66C2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C3: L_66C3: {
        // AND A
        GBRT_COUNT_NATIVE(530);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x66C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C4: L_66C4: {
        // JR Z,7
        GBRT_COUNT_NATIVE(530);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[530] && gb_rom_bank_of(ctx, 0x66CD) == 0x03) goto L_66CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x66C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C6: L_66C6: {
        // DEC A
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x66C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C7: L_66C7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C8: L_66C8: {
        // RET NZ
        GBRT_COUNT_NATIVE(530);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x66C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C9: L_66C9: {
        // LD A,0x0B
        GBRT_COUNT_NATIVE(530);
        ctx->a = 0x0B;
        ctx->pc = 0x66CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CB: L_66CB: {
        // RST 10H
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_rst(ctx, 0x0010, 0x66CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x66CC: L_66CC: {
        // RET
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x66CD: L_66CD: {
        // DEC DE
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x66CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CE: L_66CE: {
        // DEC DE
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x66CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CF: L_66CF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D0: L_66D0: {
        // AND 0xFB
        GBRT_COUNT_NATIVE(530);
        gb_and8(ctx, 0xFB);
        ctx->pc = 0x66D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D2: L_66D2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D3: L_66D3: {
        // PUSH HL
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x66D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D4: L_66D4: {
        // PUSH DE
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x66D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D5: L_66D5: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(530);
        ctx->d = 0x08;
        ctx->pc = 0x66D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D7: L_66D7: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_call(ctx, 0x33C5, 0x66DA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x66DA: L_66DA: {
        // POP DE
        GBRT_COUNT_NATIVE(530);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DB: L_66DB: {
        // POP HL
        GBRT_COUNT_NATIVE(530);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DC: L_66DC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x66DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DD: L_66DD: {
        // CP 0x80
        GBRT_COUNT_NATIVE(530);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x66DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DF: L_66DF: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(530);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[530] && gb_rom_bank_of(ctx, 0x66EA) == 0x03) goto L_66EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x66E1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E1: L_66E1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E2: L_66E2: {
        // OR 0x04
        GBRT_COUNT_NATIVE(530);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x66E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E4: L_66E4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E5: L_66E5: {
        // INC DE
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x66E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E6: L_66E6: {
        // INC DE
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x66E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E7: L_66E7: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x66E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E9: L_66E9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(530);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66EA: L_66EA: {
        // RET
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_66cd(gb_context* ctx) { paused_anim_region(ctx); }
void func_03_66ea(gb_context* ctx) { paused_anim_region(ctx); }

// ---------------------------------------------------------------------------
// Region state_frame_region: bank 0x03, 28 instruction(s) in 1 routine(s):
//   state_frame                  0x66EB-0x671D  reconstructed
// ---------------------------------------------------------------------------
void func_03_66eb(gb_context* ctx) { state_frame_region(ctx); }
static void state_frame_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66EB: L_66EB: {
        // LD E,0x09
        GBRT_COUNT_NATIVE(531);
        ctx->e = 0x09;
        ctx->pc = 0x66ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66ED: L_66ED: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_call(ctx, 0x2F74, 0x66F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x66F0: L_66F0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(531);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F1: L_66F1: {
        // CP 0x01
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x66F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F3: L_66F3: {
        // JR Z,22
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x66F5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F5: L_66F5: {
        // CP 0x02
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x66F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F7: L_66F7: {
        // JR Z,21
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x670E) == 0x03) goto L_670E;
            return;
        }
        gbrt_timed_jump(ctx, 0x66F9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F9: L_66F9: {
        // CP 0x03
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x66FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FB: L_66FB: {
        // JR Z,14
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x66FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FD: L_66FD: {
        // CP 0x04
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x66FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FF: L_66FF: {
        // JR Z,16
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6711, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x6711) == 0x03) goto L_6711;
            return;
        }
        gbrt_timed_jump(ctx, 0x6701, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6701: L_6701: {
        // CP 0x05
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6703;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6703: L_6703: {
        // JR Z,15
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6714, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x6714) == 0x03) goto L_6714;
            return;
        }
        gbrt_timed_jump(ctx, 0x6705, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6705: L_6705: {
        // CP 0x06
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x6707;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6707: L_6707: {
        // JR Z,2
        GBRT_COUNT_NATIVE(531);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6709, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6709: L_6709: {
        // JR 6
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_jump(ctx, 0x6711, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[531] && gb_rom_bank_of(ctx, 0x6711) == 0x03) goto L_6711;
        return;
    }
    case 0x670B: L_670B: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(531);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x670D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670D: L_670D: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x670E: L_670E: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(531);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x6710;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6710: L_6710: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6711: L_6711: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(531);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6713: L_6713: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6714: L_6714: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6716: L_6716: {
        // LD L,A
        GBRT_COUNT_NATIVE(531);
        ctx->l = ctx->a;
        ctx->pc = 0x6717;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6717: L_6717: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6719;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6719: L_6719: {
        // LD H,A
        GBRT_COUNT_NATIVE(531);
        ctx->h = ctx->a;
        ctx->pc = 0x671A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x671A: L_671A: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_call(ctx, 0x3376, 0x671D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x671D: L_671D: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_670b(gb_context* ctx) { state_frame_region(ctx); }
void func_03_670e(gb_context* ctx) { state_frame_region(ctx); }
void func_03_6711(gb_context* ctx) { state_frame_region(ctx); }
void func_03_6714(gb_context* ctx) { state_frame_region(ctx); }

// ---------------------------------------------------------------------------
// Region state_copy_frame_region: bank 0x03, 5 instruction(s) in 1 routine(s):
//   state_copy_frame             0x6726-0x672D  reconstructed
// ---------------------------------------------------------------------------
void func_03_6726(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6726: L_6726: {
        // LD E,0x09
        GBRT_COUNT_NATIVE(532);
        ctx->e = 0x09;
        ctx->pc = 0x6728;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6728: L_6728: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(532);
        gbrt_timed_call(ctx, 0x2F74, 0x672B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x672B: L_672B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(532);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x672C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672C: L_672C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(532);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x672D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672D: L_672D: {
        // RET
        GBRT_COUNT_NATIVE(532);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region short_counted_anim_region: bank 0x03, 2 instruction(s) in 1 routine(s):
//   short_counted_anim           0x6731-0x6735  reconstructed
// ---------------------------------------------------------------------------
void func_03_6731(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6731: L_6731: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(533);
        ctx->d = 0x08;
        ctx->pc = 0x6733;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6733: L_6733: {
        // JP 0x33A4
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_jump(ctx, 0x33A4, 16);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region platform_object_region: bank 0x03, 57 instruction(s) in 1 routine(s):
//   platform_object_frames       0x6737-0x6791  reconstructed
// ---------------------------------------------------------------------------
void func_03_6737(gb_context* ctx) { platform_object_region(ctx); }
static void platform_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6737: L_6737: {
        // LD E,0x0C
        GBRT_COUNT_NATIVE(534);
        ctx->e = 0x0C;
        ctx->pc = 0x6739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6739: L_6739: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x2F74, 0x673C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x673C: L_673C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x673D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673D: L_673D: {
        // CP 0x02
        GBRT_COUNT_NATIVE(534);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x673F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673F: L_673F: {
        // RET NZ
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6740, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6740: L_6740: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6741;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6741: L_6741: {
        // CP 0x03
        GBRT_COUNT_NATIVE(534);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6743: L_6743: {
        // JR Z,26
        GBRT_COUNT_NATIVE(534);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x675F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[534] && gb_rom_bank_of(ctx, 0x675F) == 0x03) goto L_675F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6745, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6745: L_6745: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(534);
        ctx->d = 0x08;
        ctx->pc = 0x6747;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6747: L_6747: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x33C5, 0x674A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x674A: L_674A: {
        // RET
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x674B: L_674B: {
        // LD E,0x0C
        GBRT_COUNT_NATIVE(534);
        ctx->e = 0x0C;
        ctx->pc = 0x674D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674D: L_674D: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x2F74, 0x6750);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6750: L_6750: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6751;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6751: L_6751: {
        // CP 0x02
        GBRT_COUNT_NATIVE(534);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6753;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6753: L_6753: {
        // RET NZ
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6754, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6754: L_6754: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6755: L_6755: {
        // CP 0x02
        GBRT_COUNT_NATIVE(534);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6757;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6757: L_6757: {
        // JR Z,6
        GBRT_COUNT_NATIVE(534);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x675F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[534] && gb_rom_bank_of(ctx, 0x675F) == 0x03) goto L_675F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6759, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6759: L_6759: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(534);
        ctx->d = 0x08;
        ctx->pc = 0x675B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675B: L_675B: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x33C5, 0x675E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x675E: L_675E: {
        // RET
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x675F: L_675F: {
        // LD A,E
        GBRT_COUNT_NATIVE(534);
        ctx->a = ctx->e;
        ctx->pc = 0x6760;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6760: L_6760: {
        // SUB 0x05
        GBRT_COUNT_NATIVE(534);
        gb_sub8(ctx, 0x05);
        ctx->pc = 0x6762;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6762: L_6762: {
        // LD E,A
        GBRT_COUNT_NATIVE(534);
        ctx->e = ctx->a;
        ctx->pc = 0x6763;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6763: L_6763: {
        // LD A,D
        GBRT_COUNT_NATIVE(534);
        ctx->a = ctx->d;
        ctx->pc = 0x6764;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6764: L_6764: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(534);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6766;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6766: L_6766: {
        // LD D,A
        GBRT_COUNT_NATIVE(534);
        ctx->d = ctx->a;
        ctx->pc = 0x6767;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6767: L_6767: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6769;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6769: L_6769: {
        // AND 0x03
        GBRT_COUNT_NATIVE(534);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x676B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676B: L_676B: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6773, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[534] && gb_rom_bank_of(ctx, 0x6773) == 0x03) goto L_6773;
            return;
        }
        gbrt_timed_jump(ctx, 0x676D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676D: L_676D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x676E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676E: L_676E: {
        // OR 0x04
        GBRT_COUNT_NATIVE(534);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x6770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6770: L_6770: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6771;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6771: L_6771: {
        // JR 8
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_jump(ctx, 0x677B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[534] && gb_rom_bank_of(ctx, 0x677B) == 0x03) goto L_677B;
        return;
    }
    case 0x6773: L_6773: {
        // CP 0x02
        GBRT_COUNT_NATIVE(534);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6775;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6775: L_6775: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x677B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[534] && gb_rom_bank_of(ctx, 0x677B) == 0x03) goto L_677B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6777, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6777: L_6777: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6778;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6778: L_6778: {
        // AND 0x03
        GBRT_COUNT_NATIVE(534);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x677A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677A: L_677A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x677B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677B: L_677B: {
        // LD A,E
        GBRT_COUNT_NATIVE(534);
        ctx->a = ctx->e;
        ctx->pc = 0x677C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677C: L_677C: {
        // ADD A,0x05
        GBRT_COUNT_NATIVE(534);
        gb_add8(ctx, 0x05);
        ctx->pc = 0x677E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677E: L_677E: {
        // LD E,A
        GBRT_COUNT_NATIVE(534);
        ctx->e = ctx->a;
        ctx->pc = 0x677F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677F: L_677F: {
        // LD A,D
        GBRT_COUNT_NATIVE(534);
        ctx->a = ctx->d;
        ctx->pc = 0x6780;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6780: L_6780: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(534);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6782;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6782: L_6782: {
        // LD D,A
        GBRT_COUNT_NATIVE(534);
        ctx->d = ctx->a;
        ctx->pc = 0x6783;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6783: L_6783: {
        // INC DE
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6784;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6784: L_6784: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6785;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6785: L_6785: {
        // DEC A
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6786;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6786: L_6786: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6787: L_6787: {
        // RET NZ
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6788, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6788: L_6788: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x678A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678A: L_678A: {
        // LD L,A
        GBRT_COUNT_NATIVE(534);
        ctx->l = ctx->a;
        ctx->pc = 0x678B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678B: L_678B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x678D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678D: L_678D: {
        // LD H,A
        GBRT_COUNT_NATIVE(534);
        ctx->h = ctx->a;
        ctx->pc = 0x678E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678E: L_678E: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x3376, 0x6791);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x6791: L_6791: {
        // RET
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_674b(gb_context* ctx) { platform_object_region(ctx); }
void func_03_675f(gb_context* ctx) { platform_object_region(ctx); }
void func_03_6773(gb_context* ctx) { platform_object_region(ctx); }
void func_03_677b(gb_context* ctx) { platform_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region expire_anim_region: bank 0x03, 30 instruction(s) in 1 routine(s):
//   expire_anim                  0x67A2-0x67CF  reconstructed
// ---------------------------------------------------------------------------
void func_03_67a2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x67A2: L_67A2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A4: L_67A4: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(535);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x67A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A6: L_67A6: {
        // LD L,A
        GBRT_COUNT_NATIVE(535);
        ctx->l = ctx->a;
        ctx->pc = 0x67A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A7: L_67A7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A9: L_67A9: {
        // LD H,A
        GBRT_COUNT_NATIVE(535);
        ctx->h = ctx->a;
        ctx->pc = 0x67AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AA: L_67AA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(535);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x67AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AB: L_67AB: {
        // CP 0x03
        GBRT_COUNT_NATIVE(535);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x67AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AD: L_67AD: {
        // RET NZ
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x67AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AE: L_67AE: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x67B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B0: L_67B0: {
        // AND 0x07
        GBRT_COUNT_NATIVE(535);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x67B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B2: L_67B2: {
        // RET NZ
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x67B3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B3: L_67B3: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B5: L_67B5: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(535);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x67B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B7: L_67B7: {
        // LD L,A
        GBRT_COUNT_NATIVE(535);
        ctx->l = ctx->a;
        ctx->pc = 0x67B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B8: L_67B8: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BA: L_67BA: {
        // LD H,A
        GBRT_COUNT_NATIVE(535);
        ctx->h = ctx->a;
        ctx->pc = 0x67BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BB: L_67BB: {
        // INC (HL)
        GBRT_COUNT_NATIVE(535);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x67BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BC: L_67BC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(535);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x67BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BD: L_67BD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(535);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x67BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BE: L_67BE: {
        // ADD A,A
        GBRT_COUNT_NATIVE(535);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x67BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BF: L_67BF: {
        // LD D,A
        GBRT_COUNT_NATIVE(535);
        ctx->d = ctx->a;
        ctx->pc = 0x67C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C0: L_67C0: {
        // CALL 0x3359
        GBRT_COUNT_NATIVE(535);
        gbrt_timed_call(ctx, 0x3359, 0x67C3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[22] && gb_rom_bank_of(ctx, 0x3359) == 0x00) return func_3359(ctx);
        return;
    }
    case 0x67C3: L_67C3: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(535);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x67C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C5: L_67C5: {
        // RET NZ
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x67C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C6: L_67C6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C8: L_67C8: {
        // LD L,A
        GBRT_COUNT_NATIVE(535);
        ctx->l = ctx->a;
        ctx->pc = 0x67C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C9: L_67C9: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CB: L_67CB: {
        // LD H,A
        GBRT_COUNT_NATIVE(535);
        ctx->h = ctx->a;
        ctx->pc = 0x67CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CC: L_67CC: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(535);
        gbrt_timed_call(ctx, 0x3376, 0x67CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x67CF: L_67CF: {
        // RET
        GBRT_COUNT_NATIVE(535);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region landing_test_region: bank 0x03, 100 instruction(s) in 1 routine(s):
//   platform_landing_test        0x6E7A-0x6F16  reconstructed
// ---------------------------------------------------------------------------
void func_03_6e7a(gb_context* ctx) { landing_test_region(ctx); }
static void landing_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6E7A: L_6E7A: {
        // LD A,0x5A
        GBRT_COUNT_NATIVE(536);
        ctx->a = 0x5A;
        ctx->pc = 0x6E7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7C: L_6E7C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6E7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7E: L_6E7E: {
        // LD A,0x6E
        GBRT_COUNT_NATIVE(536);
        ctx->a = 0x6E;
        ctx->pc = 0x6E80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E80: L_6E80: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E82: L_6E82: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6E84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E84: L_6E84: {
        // CP 0x20
        GBRT_COUNT_NATIVE(536);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6E86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E86: L_6E86: {
        // RET NZ
        GBRT_COUNT_NATIVE(536);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E87, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E87: L_6E87: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x6E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E89: L_6E89: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(536);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8B: L_6E8B: {
        // RET NZ
        GBRT_COUNT_NATIVE(536);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8C: L_6E8C: {
        // LD B,H
        GBRT_COUNT_NATIVE(536);
        ctx->b = ctx->h;
        ctx->pc = 0x6E8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8D: L_6E8D: {
        // LD A,L
        GBRT_COUNT_NATIVE(536);
        ctx->a = ctx->l;
        ctx->pc = 0x6E8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8E: L_6E8E: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(536);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x6E90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E90: L_6E90: {
        // LD C,A
        GBRT_COUNT_NATIVE(536);
        ctx->c = ctx->a;
        ctx->pc = 0x6E91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E91: L_6E91: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(536);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E92: L_6E92: {
        // CP 0x03
        GBRT_COUNT_NATIVE(536);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6E94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E94: L_6E94: {
        // RET Z
        GBRT_COUNT_NATIVE(536);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E95, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E95: L_6E95: {
        // LD B,H
        GBRT_COUNT_NATIVE(536);
        ctx->b = ctx->h;
        ctx->pc = 0x6E96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E96: L_6E96: {
        // LD C,L
        GBRT_COUNT_NATIVE(536);
        ctx->c = ctx->l;
        ctx->pc = 0x6E97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E97: L_6E97: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E98: L_6E98: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x6E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9A: L_6E9A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9B: L_6E9B: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x6E9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9D: L_6E9D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9E: L_6E9E: {
        // LD E,A
        GBRT_COUNT_NATIVE(536);
        ctx->e = ctx->a;
        ctx->pc = 0x6E9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9F: L_6E9F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(536);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA0: L_6EA0: {
        // LD D,A
        GBRT_COUNT_NATIVE(536);
        ctx->d = ctx->a;
        ctx->pc = 0x6EA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA1: L_6EA1: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6EA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA3: L_6EA3: {
        // SUB E
        GBRT_COUNT_NATIVE(536);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6EA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA4: L_6EA4: {
        // LD E,A
        GBRT_COUNT_NATIVE(536);
        ctx->e = ctx->a;
        ctx->pc = 0x6EA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA5: L_6EA5: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA7: L_6EA7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(536);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6EA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA8: L_6EA8: {
        // LD D,A
        GBRT_COUNT_NATIVE(536);
        ctx->d = ctx->a;
        ctx->pc = 0x6EA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA9: L_6EA9: {
        // LD HL,0x0010
        GBRT_COUNT_NATIVE(536);
        ctx->hl = 0x0010;
        ctx->pc = 0x6EAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAC: L_6EAC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(536);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAD: L_6EAD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x6EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAF: L_6EAF: {
        // LD E,A
        GBRT_COUNT_NATIVE(536);
        ctx->e = ctx->a;
        ctx->pc = 0x6EB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB0: L_6EB0: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x6EB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB2: L_6EB2: {
        // LD D,A
        GBRT_COUNT_NATIVE(536);
        ctx->d = ctx->a;
        ctx->pc = 0x6EB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB3: L_6EB3: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(536);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB4: L_6EB4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(536);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB5: L_6EB5: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(536);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x6EB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB7: L_6EB7: {
        // LD E,A
        GBRT_COUNT_NATIVE(536);
        ctx->e = ctx->a;
        ctx->pc = 0x6EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB8: L_6EB8: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(536);
        ctx->d = 0x00;
        ctx->pc = 0x6EBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBA: L_6EBA: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(536);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6EBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBC: L_6EBC: {
        // JR Z,2
        GBRT_COUNT_NATIVE(536);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EC0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[536] && gb_rom_bank_of(ctx, 0x6EC0) == 0x03) goto L_6EC0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBE: L_6EBE: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(536);
        ctx->d = 0xFF;
        ctx->pc = 0x6EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC0: L_6EC0: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6EC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC2: L_6EC2: {
        // SUB E
        GBRT_COUNT_NATIVE(536);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6EC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC3: L_6EC3: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x6EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC5: L_6EC5: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC7: L_6EC7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(536);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6EC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC8: L_6EC8: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x6ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECA: L_6ECA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6ECC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECC: L_6ECC: {
        // LD E,A
        GBRT_COUNT_NATIVE(536);
        ctx->e = ctx->a;
        ctx->pc = 0x6ECD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECD: L_6ECD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6ECF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECF: L_6ECF: {
        // SUB E
        GBRT_COUNT_NATIVE(536);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6ED0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED0: L_6ED0: {
        // LD L,A
        GBRT_COUNT_NATIVE(536);
        ctx->l = ctx->a;
        ctx->pc = 0x6ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED1: L_6ED1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6ED3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED3: L_6ED3: {
        // LD D,A
        GBRT_COUNT_NATIVE(536);
        ctx->d = ctx->a;
        ctx->pc = 0x6ED4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED4: L_6ED4: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6ED6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED6: L_6ED6: {
        // SBC A,D
        GBRT_COUNT_NATIVE(536);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6ED7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED7: L_6ED7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(536);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6ED9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED9: L_6ED9: {
        // JR Z,1
        GBRT_COUNT_NATIVE(536);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EDC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[536] && gb_rom_bank_of(ctx, 0x6EDC) == 0x03) goto L_6EDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EDB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDB: L_6EDB: {
        // INC L
        GBRT_COUNT_NATIVE(536);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDC: L_6EDC: {
        // LD A,L
        GBRT_COUNT_NATIVE(536);
        ctx->a = ctx->l;
        ctx->pc = 0x6EDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDD: L_6EDD: {
        // CP 0x04
        GBRT_COUNT_NATIVE(536);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6EDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDF: L_6EDF: {
        // RET NC
        GBRT_COUNT_NATIVE(536);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6EE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE0: L_6EE0: {
        // LD A,C
        GBRT_COUNT_NATIVE(536);
        ctx->a = ctx->c;
        ctx->pc = 0x6EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE1: L_6EE1: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(536);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x6EE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE3: L_6EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(536);
        ctx->l = ctx->a;
        ctx->pc = 0x6EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE4: L_6EE4: {
        // LD A,B
        GBRT_COUNT_NATIVE(536);
        ctx->a = ctx->b;
        ctx->pc = 0x6EE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE5: L_6EE5: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(536);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x6EE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE7: L_6EE7: {
        // LD H,A
        GBRT_COUNT_NATIVE(536);
        ctx->h = ctx->a;
        ctx->pc = 0x6EE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE8: L_6EE8: {
        // SRL H
        GBRT_COUNT_NATIVE(536);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEA: L_6EEA: {
        // RR L
        GBRT_COUNT_NATIVE(536);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEC: L_6EEC: {
        // SRL H
        GBRT_COUNT_NATIVE(536);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEE: L_6EEE: {
        // RR L
        GBRT_COUNT_NATIVE(536);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF0: L_6EF0: {
        // SRL H
        GBRT_COUNT_NATIVE(536);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF2: L_6EF2: {
        // RR L
        GBRT_COUNT_NATIVE(536);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF4: L_6EF4: {
        // SRL H
        GBRT_COUNT_NATIVE(536);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EF6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF6: L_6EF6: {
        // RR L
        GBRT_COUNT_NATIVE(536);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF8: L_6EF8: {
        // LD A,L
        GBRT_COUNT_NATIVE(536);
        ctx->a = ctx->l;
        ctx->pc = 0x6EF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF9: L_6EF9: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x6EFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFB: L_6EFB: {
        // XOR A
        GBRT_COUNT_NATIVE(536);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6EFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFC: L_6EFC: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x6EFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFE: L_6EFE: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F00: L_6F00: {
        // CP 0x18
        GBRT_COUNT_NATIVE(536);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x6F02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F02: L_6F02: {
        // JR Z,10
        GBRT_COUNT_NATIVE(536);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[536] && gb_rom_bank_of(ctx, 0x6F0E) == 0x03) goto L_6F0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F04: L_6F04: {
        // LD HL,0x000C
        GBRT_COUNT_NATIVE(536);
        ctx->hl = 0x000C;
        ctx->pc = 0x6F07;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F07: L_6F07: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(536);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6F08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F08: L_6F08: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(536);
        ctx->a = 0x01;
        ctx->pc = 0x6F0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0A: L_6F0A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(536);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0B: L_6F0B: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(536);
        ctx->a = 0x20;
        ctx->pc = 0x6F0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0D: L_6F0D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(536);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0E: L_6F0E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F10: L_6F10: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x6F12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F12: L_6F12: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(536);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F14: L_6F14: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(536);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x6F16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F16: L_6F16: {
        // RET
        GBRT_COUNT_NATIVE(536);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6ec0(gb_context* ctx) { landing_test_region(ctx); }
void func_03_6edc(gb_context* ctx) { landing_test_region(ctx); }
void func_03_6f0e(gb_context* ctx) { landing_test_region(ctx); }

// ---------------------------------------------------------------------------
// Region health_pickups_region: bank 0x03, 22 instruction(s) in 1 routine(s):
//   health_pickups               0x6F73-0x6F9C  reconstructed
// ---------------------------------------------------------------------------
void func_03_6f73(gb_context* ctx) { health_pickups_region(ctx); }
static void health_pickups_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F73: L_6F73: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(537);
        ctx->c = 0x00;
        ctx->pc = 0x6F75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F75: L_6F75: {
        // JR 10
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[537] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F77: L_6F77: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(537);
        ctx->c = 0x01;
        ctx->pc = 0x6F79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F79: L_6F79: {
        // JR 6
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[537] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F7B: L_6F7B: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(537);
        ctx->c = 0x02;
        ctx->pc = 0x6F7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7D: L_6F7D: {
        // JR 2
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[537] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F7F: L_6F7F: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(537);
        ctx->c = 0x03;
        ctx->pc = 0x6F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F81: L_6F81: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(537);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF1, 16);
        ctx->pc = 0x6F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F84: L_6F84: {
        // LD B,A
        GBRT_COUNT_NATIVE(537);
        ctx->b = ctx->a;
        ctx->pc = 0x6F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F85: L_6F85: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(537);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x6F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F88: L_6F88: {
        // CP B
        GBRT_COUNT_NATIVE(537);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F89: L_6F89: {
        // RET Z
        GBRT_COUNT_NATIVE(537);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6F8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8A: L_6F8A: {
        // INC A
        GBRT_COUNT_NATIVE(537);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8B: L_6F8B: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(537);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x6F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8E: L_6F8E: {
        // LD HL,0xC2F7
        GBRT_COUNT_NATIVE(537);
        ctx->hl = 0xC2F7;
        ctx->pc = 0x6F91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F91: L_6F91: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(537);
        ctx->b = 0x00;
        ctx->pc = 0x6F93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F93: L_6F93: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(537);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6F94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F94: L_6F94: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(537);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F96: L_6F96: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(537);
        ctx->a = 0x0A;
        ctx->pc = 0x6F98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F98: L_6F98: {
        // RST 10H
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_rst(ctx, 0x0010, 0x6F99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6F99: L_6F99: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F9C: L_6F9C: {
        // RET
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6f77(gb_context* ctx) { health_pickups_region(ctx); }
void func_03_6f7b(gb_context* ctx) { health_pickups_region(ctx); }
void func_03_6f7f(gb_context* ctx) { health_pickups_region(ctx); }
void func_03_6f81(gb_context* ctx) { health_pickups_region(ctx); }

// ---------------------------------------------------------------------------
// Region touch_no_action_region: bank 0x03, 1 instruction(s) in 1 routine(s):
//   touch_no_action              0x6E39-0x6E39  exact
// ---------------------------------------------------------------------------
void func_03_6e39(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(538);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region touch_no_action_2_region: bank 0x03, 1 instruction(s) in 1 routine(s):
//   touch_no_action_2            0x6F9F-0x6F9F  exact
// ---------------------------------------------------------------------------
void func_03_6f9f(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(539);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region damage_handlers_region: bank 0x03, 32 instruction(s) in 5 routine(s):
//   state_damage                 0x6F17-0x6F22  reconstructed
//   mode_damage                  0x6F23-0x6F2E  reconstructed
//   mode_damage_twins            0x6F2F-0x6F40  reconstructed
//   flag_damage                  0x6F41-0x6F47  reconstructed
//   damage_player                0x6F48-0x6F4D  reconstructed
// ---------------------------------------------------------------------------
void func_03_6f17(gb_context* ctx) { damage_handlers_region(ctx); }
static void damage_handlers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F17: L_6F17: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(540);
        ctx->a = 0x06;
        ctx->pc = 0x6F19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F19: L_6F19: {
        // ADD A,L
        GBRT_COUNT_NATIVE(540);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6F1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1A: L_6F1A: {
        // LD L,A
        GBRT_COUNT_NATIVE(540);
        ctx->l = ctx->a;
        ctx->pc = 0x6F1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1B: L_6F1B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(540);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1C: L_6F1C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(540);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6F1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1E: L_6F1E: {
        // CP 0x02
        GBRT_COUNT_NATIVE(540);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6F20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F20: L_6F20: {
        // JR Z,38
        GBRT_COUNT_NATIVE(540);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F22: L_6F22: {
        // RET
        GBRT_COUNT_NATIVE(540);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F23: L_6F23: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(541);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F26: L_6F26: {
        // CP 0x01
        GBRT_COUNT_NATIVE(541);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F28: L_6F28: {
        // RET NZ
        GBRT_COUNT_NATIVE(541);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6F29, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F29: L_6F29: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(541);
        ctx->c = 0x01;
        ctx->pc = 0x6F2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2B: L_6F2B: {
        // CALL 0x370A
        GBRT_COUNT_NATIVE(541);
        gbrt_timed_call(ctx, 0x370A, 0x6F2E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[37] && gb_rom_bank_of(ctx, 0x370A) == 0x00) return func_370a(ctx);
        return;
    }
    case 0x6F2E: L_6F2E: {
        // RET
        GBRT_COUNT_NATIVE(541);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F2F: L_6F2F: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(542);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F32: L_6F32: {
        // CP 0x01
        GBRT_COUNT_NATIVE(542);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F34: L_6F34: {
        // JR Z,9
        GBRT_COUNT_NATIVE(542);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F3F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x6F3F) == 0x03) goto L_6F3F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F36, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F36: L_6F36: {
        // RET
        GBRT_COUNT_NATIVE(542);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F37: L_6F37: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(542);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3A: L_6F3A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(542);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3C: L_6F3C: {
        // JR Z,1
        GBRT_COUNT_NATIVE(542);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F3F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x6F3F) == 0x03) goto L_6F3F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F3E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3E: L_6F3E: {
        // RET
        GBRT_COUNT_NATIVE(542);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F3F: L_6F3F: {
        // JR 7
        GBRT_COUNT_NATIVE(542);
        gbrt_timed_jump(ctx, 0x6F48, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[544] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) goto L_6F48;
        return;
    }
    case 0x6F41: L_6F41: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(543);
        ctx->a = 0x0D;
        ctx->pc = 0x6F43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F43: L_6F43: {
        // ADD A,L
        GBRT_COUNT_NATIVE(543);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6F44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F44: L_6F44: {
        // LD L,A
        GBRT_COUNT_NATIVE(543);
        ctx->l = ctx->a;
        ctx->pc = 0x6F45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F45: L_6F45: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(543);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F46: L_6F46: {
        // AND A
        GBRT_COUNT_NATIVE(543);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F47: L_6F47: {
        // RET Z
        GBRT_COUNT_NATIVE(543);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6F48, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[544]) return;
        [[fallthrough]];
    }
    case 0x6F48: L_6F48: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(544);
        ctx->c = 0x01;
        ctx->pc = 0x6F4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4A: L_6F4A: {
        // CALL 0x370A
        GBRT_COUNT_NATIVE(544);
        gbrt_timed_call(ctx, 0x370A, 0x6F4D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[37] && gb_rom_bank_of(ctx, 0x370A) == 0x00) return func_370a(ctx);
        return;
    }
    case 0x6F4D: L_6F4D: {
        // RET
        GBRT_COUNT_NATIVE(544);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6f23(gb_context* ctx) { damage_handlers_region(ctx); }
void func_03_6f2f(gb_context* ctx) { damage_handlers_region(ctx); }
void func_03_6f37(gb_context* ctx) { damage_handlers_region(ctx); }
void func_03_6f3f(gb_context* ctx) { damage_handlers_region(ctx); }
void func_03_6f41(gb_context* ctx) { damage_handlers_region(ctx); }
void func_03_6f48(gb_context* ctx) { damage_handlers_region(ctx); }

// ---------------------------------------------------------------------------
// Region clear_flag_damage_region: bank 0x03, 8 instruction(s) in 1 routine(s):
//   clear_flag_damage            0x6FA0-0x6FAB  reconstructed
// ---------------------------------------------------------------------------
void func_03_6fa0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6FA0: L_6FA0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(545);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA1: L_6FA1: {
        // LD DE,0x0009
        GBRT_COUNT_NATIVE(545);
        ctx->de = 0x0009;
        ctx->pc = 0x6FA4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA4: L_6FA4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(545);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6FA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA5: L_6FA5: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(545);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA6: L_6FA6: {
        // POP HL
        GBRT_COUNT_NATIVE(545);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6FA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA7: L_6FA7: {
        // AND A
        GBRT_COUNT_NATIVE(545);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6FA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA8: L_6FA8: {
        // RET NZ
        GBRT_COUNT_NATIVE(545);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6FA9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA9: L_6FA9: {
        // JP 0x6F48
        GBRT_COUNT_NATIVE(545);
        gbrt_timed_jump(ctx, 0x6F48, 16);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region extra_life_region: bank 0x03, 14 instruction(s) in 1 routine(s):
//   extra_life                   0x6F4E-0x6F66  reconstructed
// ---------------------------------------------------------------------------
void func_03_6f4e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F4E: L_6F4E: {
        // LD HL,0xDF87
        GBRT_COUNT_NATIVE(546);
        ctx->hl = 0xDF87;
        ctx->pc = 0x6F51;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F51: L_6F51: {
        // INC (HL)
        GBRT_COUNT_NATIVE(546);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x6F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F52: L_6F52: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(546);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x6F55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F55: L_6F55: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(546);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x6F57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F57: L_6F57: {
        // LD L,A
        GBRT_COUNT_NATIVE(546);
        ctx->l = ctx->a;
        ctx->pc = 0x6F58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F58: L_6F58: {
        // LD A,0xDC
        GBRT_COUNT_NATIVE(546);
        ctx->a = 0xDC;
        ctx->pc = 0x6F5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5A: L_6F5A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(546);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6F5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5C: L_6F5C: {
        // LD H,A
        GBRT_COUNT_NATIVE(546);
        ctx->h = ctx->a;
        ctx->pc = 0x6F5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5D: L_6F5D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(546);
        ctx->a = 0x01;
        ctx->pc = 0x6F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5F: L_6F5F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(546);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F60: L_6F60: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(546);
        ctx->a = 0x0A;
        ctx->pc = 0x6F62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F62: L_6F62: {
        // RST 10H
        GBRT_COUNT_NATIVE(546);
        gbrt_timed_rst(ctx, 0x0010, 0x6F63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6F63: L_6F63: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(546);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F66);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F66: L_6F66: {
        // RET
        GBRT_COUNT_NATIVE(546);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region time_bonus_region: bank 0x03, 5 instruction(s) in 1 routine(s):
//   time_bonus                   0x6F67-0x6F72  reconstructed
// ---------------------------------------------------------------------------
void func_03_6f67(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F67: L_6F67: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(547);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x6F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6A: L_6F6A: {
        // ADD A,0x0A
        GBRT_COUNT_NATIVE(547);
        gb_add8(ctx, 0x0A);
        ctx->pc = 0x6F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6C: L_6F6C: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(547);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x6F6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6F: L_6F6F: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(547);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F72: L_6F72: {
        // RET
        GBRT_COUNT_NATIVE(547);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region up_action_handlers_region: bank 0x03, 121 instruction(s) in 7 routine(s):
//   up_action_1                  0x6D3C-0x6D5C  reconstructed
//   up_action_2                  0x6D5D-0x6D86  reconstructed
//   up_action_3                  0x6D87-0x6DA6  reconstructed
//   up_action_4                  0x6DA7-0x6DCF  reconstructed
//   up_action_5                  0x6DD0-0x6DF6  reconstructed
//   up_action_tail               0x6DF7-0x6DFD  reconstructed
//   vertical_phase_step          0x6D0F-0x6D3B  exact
// ---------------------------------------------------------------------------
void func_03_6d0f(gb_context* ctx) { up_action_handlers_region(ctx); }
static void up_action_handlers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6D0F: L_6D0F: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(554);
        gbrt_timed_call(ctx, 0x6CBF, 0x6D12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6D12: L_6D12: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(554);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // CP 0x10
        GBRT_COUNT_NATIVE(554);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D16: L_6D16: {
        // JR C,30
        GBRT_COUNT_NATIVE(554);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[554] && gb_rom_bank_of(ctx, 0x6D36) == 0x03) goto L_6D36;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(554);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6D1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1A: L_6D1A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(554);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1C: L_6D1C: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(554);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[554] && gb_rom_bank_of(ctx, 0x6D2A) == 0x03) goto L_6D2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1E: L_6D1E: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(554);
        ctx->c = 0x00;
        ctx->pc = 0x6D20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D20: L_6D20: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(554);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D22: L_6D22: {
        // CP 0x20
        GBRT_COUNT_NATIVE(554);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D24: L_6D24: {
        // JR NC,18
        GBRT_COUNT_NATIVE(554);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[554] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D26, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D26: L_6D26: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(554);
        ctx->c = 0x10;
        ctx->pc = 0x6D28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D28: L_6D28: {
        // JR 14
        GBRT_COUNT_NATIVE(554);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[554] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D2A: L_6D2A: {
        // LD C,0x30
        GBRT_COUNT_NATIVE(554);
        ctx->c = 0x30;
        ctx->pc = 0x6D2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2C: L_6D2C: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(554);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2E: L_6D2E: {
        // CP 0x20
        GBRT_COUNT_NATIVE(554);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D30: L_6D30: {
        // JR C,6
        GBRT_COUNT_NATIVE(554);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[554] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D32, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D32: L_6D32: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(554);
        ctx->c = 0x40;
        ctx->pc = 0x6D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D34: L_6D34: {
        // JR 2
        GBRT_COUNT_NATIVE(554);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[554] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D36: L_6D36: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(554);
        ctx->c = 0x20;
        ctx->pc = 0x6D38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D38: L_6D38: {
        // LD A,C
        GBRT_COUNT_NATIVE(554);
        ctx->a = ctx->c;
        ctx->pc = 0x6D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D39: L_6D39: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(554);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6D3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3B: L_6D3B: {
        // RET
        GBRT_COUNT_NATIVE(554);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6D3C: L_6D3C: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(548);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3E: L_6D3E: {
        // AND 0x40
        GBRT_COUNT_NATIVE(548);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D40: L_6D40: {
        // RET Z
        GBRT_COUNT_NATIVE(548);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D41: L_6D41: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(548);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D43: L_6D43: {
        // AND A
        GBRT_COUNT_NATIVE(548);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D44: L_6D44: {
        // RET NZ
        GBRT_COUNT_NATIVE(548);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D45: L_6D45: {
        // XOR A
        GBRT_COUNT_NATIVE(548);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D46: L_6D46: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(548);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D49: L_6D49: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(548);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4C: L_6D4C: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(548);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x6D4F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4F: L_6D4F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(548);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D50: L_6D50: {
        // AND A
        GBRT_COUNT_NATIVE(548);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D51: L_6D51: {
        // RET NZ
        GBRT_COUNT_NATIVE(548);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D52, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D52: L_6D52: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(548);
        ctx->a = 0x3C;
        ctx->pc = 0x6D54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D54: L_6D54: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(548);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D57: L_6D57: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(548);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x6D5A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5A: L_6D5A: {
        // JP 0x6DF7
        GBRT_COUNT_NATIVE(548);
        gbrt_timed_jump(ctx, 0x6DF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6D5D: L_6D5D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(549);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5F: L_6D5F: {
        // AND 0x40
        GBRT_COUNT_NATIVE(549);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D61: L_6D61: {
        // RET Z
        GBRT_COUNT_NATIVE(549);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D62: L_6D62: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(549);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D64: L_6D64: {
        // AND A
        GBRT_COUNT_NATIVE(549);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D65: L_6D65: {
        // RET NZ
        GBRT_COUNT_NATIVE(549);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D66, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D66: L_6D66: {
        // XOR A
        GBRT_COUNT_NATIVE(549);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D67: L_6D67: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(549);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6A: L_6D6A: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(549);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6D: L_6D6D: {
        // LD HL,0xDCD0
        GBRT_COUNT_NATIVE(549);
        ctx->hl = 0xDCD0;
        ctx->pc = 0x6D70;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D70: L_6D70: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(549);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D71: L_6D71: {
        // AND A
        GBRT_COUNT_NATIVE(549);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D72: L_6D72: {
        // RET NZ
        GBRT_COUNT_NATIVE(549);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D73: L_6D73: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(549);
        ctx->a = 0x3C;
        ctx->pc = 0x6D75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D75: L_6D75: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(549);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6D78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D78: L_6D78: {
        // LD HL,0x495D
        GBRT_COUNT_NATIVE(549);
        ctx->hl = 0x495D;
        ctx->pc = 0x6D7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7B: L_6D7B: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(549);
        gbrt_timed_call(ctx, 0x371E, 0x6D7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6D7E: L_6D7E: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(549);
        gbrt_timed_call(ctx, 0x1AC6, 0x6D81);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6D81: L_6D81: {
        // LD HL,0xDCD0
        GBRT_COUNT_NATIVE(549);
        ctx->hl = 0xDCD0;
        ctx->pc = 0x6D84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D84: L_6D84: {
        // JP 0x6DF7
        GBRT_COUNT_NATIVE(549);
        gbrt_timed_jump(ctx, 0x6DF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6D87: L_6D87: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D89: L_6D89: {
        // AND 0x40
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8B: L_6D8B: {
        // RET Z
        GBRT_COUNT_NATIVE(550);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8C: L_6D8C: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8E: L_6D8E: {
        // AND A
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8F: L_6D8F: {
        // RET NZ
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D90: L_6D90: {
        // XOR A
        GBRT_COUNT_NATIVE(550);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D91: L_6D91: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D94: L_6D94: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D97: L_6D97: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(550);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x6D9A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9A: L_6D9A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(550);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9B: L_6D9B: {
        // AND A
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9C: L_6D9C: {
        // RET NZ
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D9D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9D: L_6D9D: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x3C;
        ctx->pc = 0x6D9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9F: L_6D9F: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA2: L_6DA2: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(550);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x6DA5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA5: L_6DA5: {
        // JR 80
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_jump(ctx, 0x6DF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6DA7: L_6DA7: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(551);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6DA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA9: L_6DA9: {
        // AND 0x40
        GBRT_COUNT_NATIVE(551);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6DAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAB: L_6DAB: {
        // RET Z
        GBRT_COUNT_NATIVE(551);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DAC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAC: L_6DAC: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(551);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6DAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAE: L_6DAE: {
        // AND A
        GBRT_COUNT_NATIVE(551);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAF: L_6DAF: {
        // RET NZ
        GBRT_COUNT_NATIVE(551);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DB0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB0: L_6DB0: {
        // XOR A
        GBRT_COUNT_NATIVE(551);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB1: L_6DB1: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(551);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6DB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB4: L_6DB4: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(551);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB7: L_6DB7: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(551);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x6DBA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBA: L_6DBA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(551);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBB: L_6DBB: {
        // AND A
        GBRT_COUNT_NATIVE(551);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBC: L_6DBC: {
        // RET NZ
        GBRT_COUNT_NATIVE(551);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBD: L_6DBD: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(551);
        ctx->a = 0x3C;
        ctx->pc = 0x6DBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(551);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC2: L_6DC2: {
        // LD HL,0x4961
        GBRT_COUNT_NATIVE(551);
        ctx->hl = 0x4961;
        ctx->pc = 0x6DC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC5: L_6DC5: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(551);
        gbrt_timed_call(ctx, 0x371E, 0x6DC8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6DC8: L_6DC8: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(551);
        gbrt_timed_call(ctx, 0x1AC6, 0x6DCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6DCB: L_6DCB: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(551);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x6DCE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCE: L_6DCE: {
        // JR 39
        GBRT_COUNT_NATIVE(551);
        gbrt_timed_jump(ctx, 0x6DF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6DD0: L_6DD0: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(552);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD2: L_6DD2: {
        // AND 0x40
        GBRT_COUNT_NATIVE(552);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD4: L_6DD4: {
        // RET Z
        GBRT_COUNT_NATIVE(552);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DD5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD5: L_6DD5: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(552);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD7: L_6DD7: {
        // AND A
        GBRT_COUNT_NATIVE(552);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD8: L_6DD8: {
        // RET NZ
        GBRT_COUNT_NATIVE(552);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DD9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD9: L_6DD9: {
        // XOR A
        GBRT_COUNT_NATIVE(552);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDA: L_6DDA: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDD: L_6DDD: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE0: L_6DE0: {
        // LD HL,0xDCD3
        GBRT_COUNT_NATIVE(552);
        ctx->hl = 0xDCD3;
        ctx->pc = 0x6DE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE3: L_6DE3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(552);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE4: L_6DE4: {
        // AND A
        GBRT_COUNT_NATIVE(552);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE5: L_6DE5: {
        // RET NZ
        GBRT_COUNT_NATIVE(552);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE6: L_6DE6: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(552);
        ctx->a = 0x3C;
        ctx->pc = 0x6DE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE8: L_6DE8: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEB: L_6DEB: {
        // LD HL,0x4963
        GBRT_COUNT_NATIVE(552);
        ctx->hl = 0x4963;
        ctx->pc = 0x6DEE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEE: L_6DEE: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(552);
        gbrt_timed_call(ctx, 0x371E, 0x6DF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6DF1: L_6DF1: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(552);
        gbrt_timed_call(ctx, 0x1AC6, 0x6DF4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6DF4: L_6DF4: {
        // LD HL,0xDCD3
        GBRT_COUNT_NATIVE(552);
        ctx->hl = 0xDCD3;
        ctx->pc = 0x6DF7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[553]) return;
        [[fallthrough]];
    }
    case 0x6DF7: L_6DF7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(553);
        ctx->a = 0x01;
        ctx->pc = 0x6DF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF9: L_6DF9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(553);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFA: L_6DFA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(553);
        ctx->a = 0x02;
        ctx->pc = 0x6DFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFC: L_6DFC: {
        // RST 10H
        GBRT_COUNT_NATIVE(553);
        gbrt_timed_rst(ctx, 0x0010, 0x6DFD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6DFD: L_6DFD: {
        // RET
        GBRT_COUNT_NATIVE(553);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6d2a(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d36(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d38(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d3c(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d5d(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d87(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6da7(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6dd0(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6df7(gb_context* ctx) { up_action_handlers_region(ctx); }
