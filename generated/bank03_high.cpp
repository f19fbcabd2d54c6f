// Translated guest code, unit bank03_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void anim_select_region(gb_context* ctx);
static void anim_step_wrapped_region(gb_context* ctx);
static void anim_variant_offset_region(gb_context* ctx);
static void moving_anim_region(gb_context* ctx);
static void standing_anim_region(gb_context* ctx);
static void up_action_handlers_region(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_34da(gb_context* ctx);
void func_35b5(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB6: L_6CB6: {
        // CP C
        GBRT_COUNT_NATIVE(442);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB7: L_6CB7: {
        // JR Z,30
        GBRT_COUNT_NATIVE(442);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB9: L_6CB9: {
        // LD A,C
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->c;
        ctx->pc = 0x6CBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBA: L_6CBA: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(442);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBC: L_6CBC: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x6CBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBD: L_6CBD: {
        // JR 9
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_jump(ctx, 0x6CC8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CC8) == 0x03) goto L_6CC8;
        return;
    }
    case 0x6CBF: L_6CBF: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // CP C
        GBRT_COUNT_NATIVE(443);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC2: L_6CC2: {
        // JR Z,19
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC4: L_6CC4: {
        // LD A,C
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->c;
        ctx->pc = 0x6CC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC5: L_6CC5: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(443);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC7: L_6CC7: {
        // XOR A
        GBRT_COUNT_NATIVE(443);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6CC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC8: L_6CC8: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(443);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCA: L_6CCA: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCD: L_6CCD: {
        // AND A
        GBRT_COUNT_NATIVE(443);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCE: L_6CCE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x6CD5) == 0x03) goto L_6CD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD0: L_6CD0: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(443);
        ctx->a = 0x80;
        ctx->pc = 0x6CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD2: L_6CD2: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(443);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // SCF
        GBRT_COUNT_NATIVE(443);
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
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6CD7: L_6CD7: {
        // AND A
        GBRT_COUNT_NATIVE(443);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD8: L_6CD8: {
        // RET
        GBRT_COUNT_NATIVE(443);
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
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_call(ctx, 0x35B5, 0x6CDC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6CDC: L_6CDC: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // AND A
        GBRT_COUNT_NATIVE(444);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(444);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CE2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x6CE2) == 0x03) goto L_6CE2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE1: L_6CE1: {
        // SCF
        GBRT_COUNT_NATIVE(444);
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
        GBRT_COUNT_NATIVE(444);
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
        GBRT_COUNT_NATIVE(445);
        ctx->c = ctx->a;
        ctx->pc = 0x6CE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE4: L_6CE4: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x6CE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE6: L_6CE6: {
        // INC A
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE7: L_6CE7: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x6CE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE8: L_6CE8: {
        // RET Z
        GBRT_COUNT_NATIVE(445);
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
        GBRT_COUNT_NATIVE(445);
        ctx->l = ctx->a;
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(445);
        ctx->h = 0x00;
        ctx->pc = 0x6CEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // PUSH DE
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6CED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CED: L_6CED: {
        // LD DE,0x0068
        GBRT_COUNT_NATIVE(445);
        ctx->de = 0x0068;
        ctx->pc = 0x6CF0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF0: L_6CF0: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(445);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6CF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF1: L_6CF1: {
        // POP DE
        GBRT_COUNT_NATIVE(445);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF2: L_6CF2: {
        // BIT 7,(HL)
        GBRT_COUNT_NATIVE(445);
        gb_bit(ctx, 7, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x6CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF4: L_6CF4: {
        // RET Z
        GBRT_COUNT_NATIVE(445);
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
        GBRT_COUNT_NATIVE(445);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6CF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF6: L_6CF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x6CF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF7: L_6CF7: {
        // RET
        GBRT_COUNT_NATIVE(445);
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
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB6: L_6BB6: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_call(ctx, 0x34DA, 0x6BB9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6BB9: L_6BB9: {
        // POP BC
        GBRT_COUNT_NATIVE(446);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBA: L_6BBA: {
        // CP 0x00
        GBRT_COUNT_NATIVE(446);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6BBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBC: L_6BBC: {
        // RET Z
        GBRT_COUNT_NATIVE(446);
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
        GBRT_COUNT_NATIVE(446);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBF: L_6BBF: {
        // JR Z,8
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC1: L_6BC1: {
        // CP 0x02
        GBRT_COUNT_NATIVE(446);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC3: L_6BC3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(446);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC5: L_6BC5: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(446);
        ctx->a = 0x06;
        ctx->pc = 0x6BC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC7: L_6BC7: {
        // JR 2
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_jump(ctx, 0x6BCB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[446] && gb_rom_bank_of(ctx, 0x6BCB) == 0x03) goto L_6BCB;
        return;
    }
    case 0x6BC9: L_6BC9: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(446);
        ctx->a = 0x0C;
        ctx->pc = 0x6BCB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCB: L_6BCB: {
        // ADD A,C
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6BCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCC: L_6BCC: {
        // LD C,A
        GBRT_COUNT_NATIVE(446);
        ctx->c = ctx->a;
        ctx->pc = 0x6BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCD: L_6BCD: {
        // RET
        GBRT_COUNT_NATIVE(446);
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
        GBRT_COUNT_NATIVE(447);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x6C11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C11: L_6C11: {
        // AND A
        GBRT_COUNT_NATIVE(447);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C12: L_6C12: {
        // JR NZ,0
        GBRT_COUNT_NATIVE(447);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C14, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C14) == 0x03) goto L_6C14;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C14: L_6C14: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x34DA, 0x6C17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C17: L_6C17: {
        // CP 0x01
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C19: L_6C19: {
        // JR Z,82
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C6D) == 0x03) goto L_6C6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1B: L_6C1B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1D: L_6C1D: {
        // JR Z,82
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C71, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C71) == 0x03) goto L_6C71;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1F: L_6C1F: {
        // CP 0x03
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C21: L_6C21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(447);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C2D) == 0x03) goto L_6C2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C23: L_6C23: {
        // LD C,0x2D
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x2D;
        ctx->pc = 0x6C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C25: L_6C25: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C28: L_6C28: {
        // RET C
        GBRT_COUNT_NATIVE(447);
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
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x35B5, 0x6C2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C2C: L_6C2C: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C2D: L_6C2D: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(447);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x6C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2F: L_6C2F: {
        // CP 0x02
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C31: L_6C31: {
        // JP NZ,0x6C51
        GBRT_COUNT_NATIVE(447);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C51, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C51) == 0x03) goto L_6C51;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C34, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C34: L_6C34: {
        // LD C,0x2C
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x2C;
        ctx->pc = 0x6C36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C36: L_6C36: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C39: L_6C39: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(447);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3B: L_6C3B: {
        // CP 0x08
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x6C3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3D: L_6C3D: {
        // JR C,8
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C47) == 0x03) goto L_6C47;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3F: L_6C3F: {
        // CP 0x10
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6C41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C41: L_6C41: {
        // JR C,9
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C4C) == 0x03) goto L_6C4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C43: L_6C43: {
        // XOR A
        GBRT_COUNT_NATIVE(447);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C44: L_6C44: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(447);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C46: L_6C46: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C47: L_6C47: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(447);
        ctx->a = 0x20;
        ctx->pc = 0x6C49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C49: L_6C49: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(447);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4B: L_6C4B: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C4C: L_6C4C: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(447);
        ctx->a = 0x10;
        ctx->pc = 0x6C4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4E: L_6C4E: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(447);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C50: L_6C50: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C51: L_6C51: {
        // LD HL,0xDF6A
        GBRT_COUNT_NATIVE(447);
        ctx->hl = 0xDF6A;
        ctx->pc = 0x6C54;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C54: L_6C54: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(447);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C55: L_6C55: {
        // AND A
        GBRT_COUNT_NATIVE(447);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C56: L_6C56: {
        // LD B,0x21
        GBRT_COUNT_NATIVE(447);
        ctx->b = 0x21;
        ctx->pc = 0x6C58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C58: L_6C58: {
        // JR Z,2
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C5C) == 0x03) goto L_6C5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C5A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5A: L_6C5A: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(447);
        ctx->b = 0x12;
        ctx->pc = 0x6C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5C: L_6C5C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(447);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5E: L_6C5E: {
        // CP B
        GBRT_COUNT_NATIVE(447);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6C5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5F: L_6C5F: {
        // LD C,0x39
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x39;
        ctx->pc = 0x6C61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C61: L_6C61: {
        // JR C,2
        GBRT_COUNT_NATIVE(447);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C65, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[447] && gb_rom_bank_of(ctx, 0x6C65) == 0x03) goto L_6C65;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C63, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C63: L_6C63: {
        // LD C,0x26
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x26;
        ctx->pc = 0x6C65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C65: L_6C65: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C68);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C68: L_6C68: {
        // RET C
        GBRT_COUNT_NATIVE(447);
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
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_call(ctx, 0x35B5, 0x6C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C6C: L_6C6C: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C6D: L_6C6D: {
        // LD C,0x3D
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x3D;
        ctx->pc = 0x6C6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6F: L_6C6F: {
        // JR -76
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[447] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
        return;
    }
    case 0x6C71: L_6C71: {
        // LD C,0x3B
        GBRT_COUNT_NATIVE(447);
        ctx->c = 0x3B;
        ctx->pc = 0x6C73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C73: L_6C73: {
        // JR -80
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[447] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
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
        GBRT_COUNT_NATIVE(448);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C80: L_6C80: {
        // CP 0x02
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C82: L_6C82: {
        // JR Z,4
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C88, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x6C88) == 0x03) goto L_6C88;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C84: L_6C84: {
        // CP 0x03
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C86: L_6C86: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(448);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x6C8C) == 0x03) goto L_6C8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C88: L_6C88: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(448);
        ctx->c = 0x03;
        ctx->pc = 0x6C8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8A: L_6C8A: {
        // JR 21
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C8C: L_6C8C: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_call(ctx, 0x34DA, 0x6C8F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C8F: L_6C8F: {
        // CP 0x01
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C91: L_6C91: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(448);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C97, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x6C97) == 0x03) goto L_6C97;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C93: L_6C93: {
        // LD C,0x31
        GBRT_COUNT_NATIVE(448);
        ctx->c = 0x31;
        ctx->pc = 0x6C95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C95: L_6C95: {
        // JR 10
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C97: L_6C97: {
        // CP 0x02
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C99: L_6C99: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(448);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C9F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x6C9F) == 0x03) goto L_6C9F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9B: L_6C9B: {
        // LD C,0x33
        GBRT_COUNT_NATIVE(448);
        ctx->c = 0x33;
        ctx->pc = 0x6C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9D: L_6C9D: {
        // JR 2
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C9F: L_6C9F: {
        // LD C,0x2F
        GBRT_COUNT_NATIVE(448);
        ctx->c = 0x2F;
        ctx->pc = 0x6CA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA1: L_6CA1: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_call(ctx, 0x6CBF, 0x6CA4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6CA4: L_6CA4: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(448);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA6: L_6CA6: {
        // LD B,A
        GBRT_COUNT_NATIVE(448);
        ctx->b = ctx->a;
        ctx->pc = 0x6CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA7: L_6CA7: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(448);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6CA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // LD C,A
        GBRT_COUNT_NATIVE(448);
        ctx->c = ctx->a;
        ctx->pc = 0x6CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAA: L_6CAA: {
        // LD A,B
        GBRT_COUNT_NATIVE(448);
        ctx->a = ctx->b;
        ctx->pc = 0x6CAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAB: L_6CAB: {
        // INC A
        GBRT_COUNT_NATIVE(448);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(448);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAE: L_6CAE: {
        // OR C
        GBRT_COUNT_NATIVE(448);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6CAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAF: L_6CAF: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(448);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB1: L_6CB1: {
        // RET
        GBRT_COUNT_NATIVE(448);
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
// Region up_action_handlers_region: bank 0x03, 23 instruction(s) in 1 routine(s):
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
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_call(ctx, 0x6CBF, 0x6D12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6D12: L_6D12: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // CP 0x10
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D16: L_6D16: {
        // JR C,30
        GBRT_COUNT_NATIVE(449);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[449] && gb_rom_bank_of(ctx, 0x6D36) == 0x03) goto L_6D36;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6D1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1A: L_6D1A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1C: L_6D1C: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(449);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[449] && gb_rom_bank_of(ctx, 0x6D2A) == 0x03) goto L_6D2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1E: L_6D1E: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(449);
        ctx->c = 0x00;
        ctx->pc = 0x6D20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D20: L_6D20: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D22: L_6D22: {
        // CP 0x20
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D24: L_6D24: {
        // JR NC,18
        GBRT_COUNT_NATIVE(449);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[449] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D26, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D26: L_6D26: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(449);
        ctx->c = 0x10;
        ctx->pc = 0x6D28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D28: L_6D28: {
        // JR 14
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[449] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D2A: L_6D2A: {
        // LD C,0x30
        GBRT_COUNT_NATIVE(449);
        ctx->c = 0x30;
        ctx->pc = 0x6D2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2C: L_6D2C: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2E: L_6D2E: {
        // CP 0x20
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D30: L_6D30: {
        // JR C,6
        GBRT_COUNT_NATIVE(449);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[449] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D32, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D32: L_6D32: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(449);
        ctx->c = 0x40;
        ctx->pc = 0x6D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D34: L_6D34: {
        // JR 2
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[449] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D36: L_6D36: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(449);
        ctx->c = 0x20;
        ctx->pc = 0x6D38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D38: L_6D38: {
        // LD A,C
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->c;
        ctx->pc = 0x6D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D39: L_6D39: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(449);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6D3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3B: L_6D3B: {
        // RET
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6d2a(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d36(gb_context* ctx) { up_action_handlers_region(ctx); }
void func_03_6d38(gb_context* ctx) { up_action_handlers_region(ctx); }
