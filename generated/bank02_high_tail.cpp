// Translated guest code, unit bank02_high_tail. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void build_course_region(gb_context* ctx);
static void course_tail_region(gb_context* ctx);
static void code_string_region(gb_context* ctx);
static void mode7_vblank_region(gb_context* ctx);
static void mode6_vblank_region(gb_context* ctx);
static void mode9_vblank_region(gb_context* ctx);
static void mode10_vblank_region(gb_context* ctx);
static void raster_install_region(gb_context* ctx);
static void parallax_region(gb_context* ctx);
static void layer_step_region(gb_context* ctx);
static void mode3_timer_region(gb_context* ctx);
static void speed_tone_region(gb_context* ctx);
static void pick_actor_anim(gb_context* ctx);
static void patch_c838_block(gb_context* ctx);
static void find_spawn_start_x(gb_context* ctx);
static void find_spawn_start_y(gb_context* ctx);
void func_02_795e(gb_context* ctx);
void func_02_7aa4(gb_context* ctx);
void func_02_7bc3(gb_context* ctx);
void func_03_5598(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_1413(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_35b5(gb_context* ctx);
void func_37a2(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region build_course_region: bank 0x02, 69 instruction(s) in 1 routine(s):
//   build_course                 0x79B2-0x7A1A  reconstructed
// ---------------------------------------------------------------------------
void func_02_79b2(gb_context* ctx) { build_course_region(ctx); }
static void build_course_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79B2: L_79B2: {
        // LD A,0xBD
        GBRT_COUNT_NATIVE(468);
        ctx->a = 0xBD;
        ctx->pc = 0x79B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B4: L_79B4: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(468);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x79B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B6: L_79B6: {
        // LD A,0xD1
        GBRT_COUNT_NATIVE(468);
        ctx->a = 0xD1;
        ctx->pc = 0x79B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B8: L_79B8: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(468);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x79BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BA: L_79BA: {
        // LD DE,0x7AC5
        GBRT_COUNT_NATIVE(468);
        ctx->de = 0x7AC5;
        ctx->pc = 0x79BD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BD: L_79BD: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(468);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x79BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BE: L_79BE: {
        // INC DE
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x79BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BF: L_79BF: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(468);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x79C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C1: L_79C1: {
        // JR Z,-9
        GBRT_COUNT_NATIVE(468);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79BA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[468] && gb_rom_bank_of(ctx, 0x79BA) == 0x02) goto L_79BA;
            return;
        }
        gbrt_timed_jump(ctx, 0x79C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C3: L_79C3: {
        // PUSH DE
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x79C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C4: L_79C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(468);
        ctx->b = ctx->a;
        ctx->pc = 0x79C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C5: L_79C5: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(468);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x79C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C7: L_79C7: {
        // LD C,A
        GBRT_COUNT_NATIVE(468);
        ctx->c = ctx->a;
        ctx->pc = 0x79C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C8: L_79C8: {
        // LD A,B
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->b;
        ctx->pc = 0x79C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C9: L_79C9: {
        // AND 0xC0
        GBRT_COUNT_NATIVE(468);
        gb_and8(ctx, 0xC0);
        ctx->pc = 0x79CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CB: L_79CB: {
        // RLCA
        GBRT_COUNT_NATIVE(468);
        gb_rlca(ctx);
        ctx->pc = 0x79CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CC: L_79CC: {
        // RLCA
        GBRT_COUNT_NATIVE(468);
        gb_rlca(ctx);
        ctx->pc = 0x79CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CD: L_79CD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(468);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x79CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CE: L_79CE: {
        // LD E,A
        GBRT_COUNT_NATIVE(468);
        ctx->e = ctx->a;
        ctx->pc = 0x79CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CF: L_79CF: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(468);
        ctx->d = 0x00;
        ctx->pc = 0x79D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D1: L_79D1: {
        // LD HL,0x7ABF
        GBRT_COUNT_NATIVE(468);
        ctx->hl = 0x7ABF;
        ctx->pc = 0x79D4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D4: L_79D4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(468);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x79D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D5: L_79D5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x79D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D6: L_79D6: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(468);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x79D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D7: L_79D7: {
        // LD L,A
        GBRT_COUNT_NATIVE(468);
        ctx->l = ctx->a;
        ctx->pc = 0x79D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D8: L_79D8: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_call(ctx, 0x1496, 0x79DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[164] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x79DB: L_79DB: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x79DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DD: L_79DD: {
        // SUB 0xBD
        GBRT_COUNT_NATIVE(468);
        gb_sub8(ctx, 0xBD);
        ctx->pc = 0x79DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DF: L_79DF: {
        // LD C,A
        GBRT_COUNT_NATIVE(468);
        ctx->c = ctx->a;
        ctx->pc = 0x79E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E0: L_79E0: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x79E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E2: L_79E2: {
        // SBC A,0xD1
        GBRT_COUNT_NATIVE(468);
        gb_sbc8(ctx, 0xD1);
        ctx->pc = 0x79E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E4: L_79E4: {
        // LD B,A
        GBRT_COUNT_NATIVE(468);
        ctx->b = ctx->a;
        ctx->pc = 0x79E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E5: L_79E5: {
        // LD A,(0xC2FD)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FD, 16);
        ctx->pc = 0x79E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E8: L_79E8: {
        // SUB 0x32
        GBRT_COUNT_NATIVE(468);
        gb_sub8(ctx, 0x32);
        ctx->pc = 0x79EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EA: L_79EA: {
        // LD L,A
        GBRT_COUNT_NATIVE(468);
        ctx->l = ctx->a;
        ctx->pc = 0x79EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EB: L_79EB: {
        // LD A,(0xC2FE)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FE, 16);
        ctx->pc = 0x79EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EE: L_79EE: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(468);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x79F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F0: L_79F0: {
        // LD H,A
        GBRT_COUNT_NATIVE(468);
        ctx->h = ctx->a;
        ctx->pc = 0x79F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F1: L_79F1: {
        // POP DE
        GBRT_COUNT_NATIVE(468);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x79F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F2: L_79F2: {
        // LD A,B
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->b;
        ctx->pc = 0x79F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F3: L_79F3: {
        // CP H
        GBRT_COUNT_NATIVE(468);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x79F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F4: L_79F4: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(468);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[468] && gb_rom_bank_of(ctx, 0x79F8) == 0x02) goto L_79F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x79F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F6: L_79F6: {
        // LD A,C
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->c;
        ctx->pc = 0x79F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F7: L_79F7: {
        // CP L
        GBRT_COUNT_NATIVE(468);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x79F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F8: L_79F8: {
        // JR C,-61
        GBRT_COUNT_NATIVE(468);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x79BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[468] && gb_rom_bank_of(ctx, 0x79BD) == 0x02) goto L_79BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x79FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FA: L_79FA: {
        // LD A,(0xC2FD)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FD, 16);
        ctx->pc = 0x79FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FD: L_79FD: {
        // SUB C
        GBRT_COUNT_NATIVE(468);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x79FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FE: L_79FE: {
        // LD E,A
        GBRT_COUNT_NATIVE(468);
        ctx->e = ctx->a;
        ctx->pc = 0x79FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FF: L_79FF: {
        // LD A,(0xC2FE)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FE, 16);
        ctx->pc = 0x7A02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A02: L_7A02: {
        // SBC A,B
        GBRT_COUNT_NATIVE(468);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x7A03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A03: L_7A03: {
        // LD D,A
        GBRT_COUNT_NATIVE(468);
        ctx->d = ctx->a;
        ctx->pc = 0x7A04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A04: L_7A04: {
        // OR E
        GBRT_COUNT_NATIVE(468);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x7A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A05: L_7A05: {
        // RET Z
        GBRT_COUNT_NATIVE(468);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A06, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A06: L_7A06: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A08: L_7A08: {
        // LD L,A
        GBRT_COUNT_NATIVE(468);
        ctx->l = ctx->a;
        ctx->pc = 0x7A09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A09: L_7A09: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(468);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7A0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0B: L_7A0B: {
        // LD H,A
        GBRT_COUNT_NATIVE(468);
        ctx->h = ctx->a;
        ctx->pc = 0x7A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0C: L_7A0C: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(468);
        ctx->c = 0x00;
        ctx->pc = 0x7A0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0E: L_7A0E: {
        // LD A,C
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->c;
        ctx->pc = 0x7A0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0F: L_7A0F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A10: L_7A10: {
        // INC C
        GBRT_COUNT_NATIVE(468);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x7A11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A11: L_7A11: {
        // LD A,C
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->c;
        ctx->pc = 0x7A12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A12: L_7A12: {
        // AND 0x03
        GBRT_COUNT_NATIVE(468);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7A14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A14: L_7A14: {
        // LD C,A
        GBRT_COUNT_NATIVE(468);
        ctx->c = ctx->a;
        ctx->pc = 0x7A15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A15: L_7A15: {
        // DEC DE
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7A16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A16: L_7A16: {
        // LD A,D
        GBRT_COUNT_NATIVE(468);
        ctx->a = ctx->d;
        ctx->pc = 0x7A17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A17: L_7A17: {
        // OR E
        GBRT_COUNT_NATIVE(468);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x7A18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A18: L_7A18: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(468);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[468] && gb_rom_bank_of(ctx, 0x7A0E) == 0x02) goto L_7A0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A1A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1A: L_7A1A: {
        // RET
        GBRT_COUNT_NATIVE(468);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_79ba(gb_context* ctx) { build_course_region(ctx); }
void func_02_79bd(gb_context* ctx) { build_course_region(ctx); }
void func_02_79c1(gb_context* ctx) { build_course_region(ctx); }
void func_02_79cf(gb_context* ctx) { build_course_region(ctx); }
void func_02_79d1(gb_context* ctx) { build_course_region(ctx); }
void func_02_79df(gb_context* ctx) { build_course_region(ctx); }
void func_02_79e2(gb_context* ctx) { build_course_region(ctx); }
void func_02_79ea(gb_context* ctx) { build_course_region(ctx); }
void func_02_79f8(gb_context* ctx) { build_course_region(ctx); }
void func_02_7a06(gb_context* ctx) { build_course_region(ctx); }
void func_02_7a0e(gb_context* ctx) { build_course_region(ctx); }
void func_02_7a14(gb_context* ctx) { build_course_region(ctx); }

// ---------------------------------------------------------------------------
// Region course_tail_region: bank 0x02, 57 instruction(s) in 3 routine(s):
//   append_plain_run             0x7A6B-0x7A71  reconstructed
//   append_capped_run_1          0x7A72-0x7A8A  reconstructed
//   mode3_vblank_routine         0x7AD4-0x7B12  reconstructed
// ---------------------------------------------------------------------------
void func_02_7a6b(gb_context* ctx) { course_tail_region(ctx); }
static void course_tail_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A6B: L_7A6B: {
        // LD DE,0x7A28
        GBRT_COUNT_NATIVE(469);
        ctx->de = 0x7A28;
        ctx->pc = 0x7A6E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A6E: L_7A6E: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(469);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A71);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A71: L_7A71: {
        // RET
        GBRT_COUNT_NATIVE(469);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7A72: L_7A72: {
        // PUSH BC
        GBRT_COUNT_NATIVE(470);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A73: L_7A73: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(470);
        ctx->c = 0x01;
        ctx->pc = 0x7A75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A75: L_7A75: {
        // LD DE,0x7A2D
        GBRT_COUNT_NATIVE(470);
        ctx->de = 0x7A2D;
        ctx->pc = 0x7A78;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A78: L_7A78: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(470);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A7B: L_7A7B: {
        // POP BC
        GBRT_COUNT_NATIVE(470);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7A7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A7C: L_7A7C: {
        // LD DE,0x7A61
        GBRT_COUNT_NATIVE(470);
        ctx->de = 0x7A61;
        ctx->pc = 0x7A7F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A7F: L_7A7F: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(470);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A82);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A82: L_7A82: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(470);
        ctx->c = 0x01;
        ctx->pc = 0x7A84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A84: L_7A84: {
        // LD DE,0x7A47
        GBRT_COUNT_NATIVE(470);
        ctx->de = 0x7A47;
        ctx->pc = 0x7A87;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A87: L_7A87: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(470);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A8A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A8A: L_7A8A: {
        // RET
        GBRT_COUNT_NATIVE(470);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7AD4: L_7AD4: {
        // XOR A
        GBRT_COUNT_NATIVE(471);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7AD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD5: L_7AD5: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD7: L_7AD7: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD9: L_7AD9: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(471);
        gbrt_timed_call(ctx, 0xFF80, 0x7ADC);
        return;
    }
    case 0x7ADC: L_7ADC: {
        // CALL 0x1413
        GBRT_COUNT_NATIVE(471);
        gbrt_timed_call(ctx, 0x1413, 0x7ADF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x1413) == 0x00) return func_1413(ctx);
        return;
    }
    case 0x7ADF: L_7ADF: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(471);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x7AE2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE2: L_7AE2: {
        // LD DE,0x9E20
        GBRT_COUNT_NATIVE(471);
        ctx->de = 0x9E20;
        ctx->pc = 0x7AE5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE5: L_7AE5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE6: L_7AE6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE7: L_7AE7: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE8: L_7AE8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE9: L_7AE9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEA: L_7AEA: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEB: L_7AEB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEC: L_7AEC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AED: L_7AED: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEE: L_7AEE: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(471);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x7AF1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF1: L_7AF1: {
        // LD E,0x11
        GBRT_COUNT_NATIVE(471);
        ctx->e = 0x11;
        ctx->pc = 0x7AF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF3: L_7AF3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF4: L_7AF4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF5: L_7AF5: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF6: L_7AF6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF7: L_7AF7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF8: L_7AF8: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF9: L_7AF9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFA: L_7AFA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFB: L_7AFB: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7AFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFC: L_7AFC: {
        // LD L,0xD5
        GBRT_COUNT_NATIVE(471);
        ctx->l = 0xD5;
        ctx->pc = 0x7AFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFE: L_7AFE: {
        // LD E,0x31
        GBRT_COUNT_NATIVE(471);
        ctx->e = 0x31;
        ctx->pc = 0x7B00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B00: L_7B00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B01: L_7B01: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B02: L_7B02: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B03: L_7B03: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B04: L_7B04: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B05: L_7B05: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B06: L_7B06: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(471);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B07: L_7B07: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B08: L_7B08: {
        // INC E
        GBRT_COUNT_NATIVE(471);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B09: L_7B09: {
        // XOR A
        GBRT_COUNT_NATIVE(471);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7B0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0A: L_7B0A: {
        // LD (0xDCE8),A
        GBRT_COUNT_NATIVE(471);
        gb_timed_fast_write8(ctx, 0xDCE8, ctx->a, 16);
        ctx->pc = 0x7B0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0D: L_7B0D: {
        // CALL 0x37A2
        GBRT_COUNT_NATIVE(471);
        gbrt_timed_call(ctx, 0x37A2, 0x7B10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78] && gb_rom_bank_of(ctx, 0x37A2) == 0x00) return func_37a2(ctx);
        return;
    }
    case 0x7B10: L_7B10: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(471);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B12: L_7B12: {
        // RET
        GBRT_COUNT_NATIVE(471);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7a72(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7ad4(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7adf(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7ae5(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7aea(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7afa(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b00(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b01(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b07(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b08(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b09(gb_context* ctx) { course_tail_region(ctx); }
void func_02_7b12(gb_context* ctx) { course_tail_region(ctx); }

// ---------------------------------------------------------------------------
// Region capped_run_2_region: bank 0x02, 11 instruction(s) in 1 routine(s):
//   append_capped_run_2          0x7A8B-0x7AA3  reconstructed
// ---------------------------------------------------------------------------
void func_02_7a8b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A8B: L_7A8B: {
        // PUSH BC
        GBRT_COUNT_NATIVE(472);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A8C: L_7A8C: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(472);
        ctx->c = 0x01;
        ctx->pc = 0x7A8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A8E: L_7A8E: {
        // LD DE,0x7A3A
        GBRT_COUNT_NATIVE(472);
        ctx->de = 0x7A3A;
        ctx->pc = 0x7A91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A91: L_7A91: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(472);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A94: L_7A94: {
        // POP BC
        GBRT_COUNT_NATIVE(472);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A95: L_7A95: {
        // LD DE,0x7A66
        GBRT_COUNT_NATIVE(472);
        ctx->de = 0x7A66;
        ctx->pc = 0x7A98;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A98: L_7A98: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(472);
        gbrt_timed_call(ctx, 0x7AA4, 0x7A9B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7A9B: L_7A9B: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(472);
        ctx->c = 0x01;
        ctx->pc = 0x7A9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A9D: L_7A9D: {
        // LD DE,0x7A54
        GBRT_COUNT_NATIVE(472);
        ctx->de = 0x7A54;
        ctx->pc = 0x7AA0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA0: L_7AA0: {
        // CALL 0x7AA4
        GBRT_COUNT_NATIVE(472);
        gbrt_timed_call(ctx, 0x7AA4, 0x7AA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AA4) == 0x02) return func_02_7aa4(ctx);
        return;
    }
    case 0x7AA3: L_7AA3: {
        // RET
        GBRT_COUNT_NATIVE(472);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region code_string_region: bank 0x02, 19 instruction(s) in 1 routine(s):
//   append_code_string           0x7AA4-0x7ABE  reconstructed
// ---------------------------------------------------------------------------
void func_02_7aa4(gb_context* ctx) { code_string_region(ctx); }
static void code_string_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7AA4: L_7AA4: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(473);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7AA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA6: L_7AA6: {
        // LD H,A
        GBRT_COUNT_NATIVE(473);
        ctx->h = ctx->a;
        ctx->pc = 0x7AA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA7: L_7AA7: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(473);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA9: L_7AA9: {
        // LD L,A
        GBRT_COUNT_NATIVE(473);
        ctx->l = ctx->a;
        ctx->pc = 0x7AAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AAA: L_7AAA: {
        // PUSH DE
        GBRT_COUNT_NATIVE(473);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AAB: L_7AAB: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(473);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AAC: L_7AAC: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(473);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7AAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AAE: L_7AAE: {
        // JR Z,4
        GBRT_COUNT_NATIVE(473);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7AB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[473] && gb_rom_bank_of(ctx, 0x7AB4) == 0x02) goto L_7AB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7AB0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB0: L_7AB0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(473);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB1: L_7AB1: {
        // INC DE
        GBRT_COUNT_NATIVE(473);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB2: L_7AB2: {
        // JR -9
        GBRT_COUNT_NATIVE(473);
        gbrt_timed_jump(ctx, 0x7AAB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[473] && gb_rom_bank_of(ctx, 0x7AAB) == 0x02) goto L_7AAB;
        return;
    }
    case 0x7AB4: L_7AB4: {
        // POP DE
        GBRT_COUNT_NATIVE(473);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB5: L_7AB5: {
        // DEC C
        GBRT_COUNT_NATIVE(473);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x7AB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB6: L_7AB6: {
        // JR NZ,-14
        GBRT_COUNT_NATIVE(473);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7AAA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[473] && gb_rom_bank_of(ctx, 0x7AAA) == 0x02) goto L_7AAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7AB8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB8: L_7AB8: {
        // LD A,L
        GBRT_COUNT_NATIVE(473);
        ctx->a = ctx->l;
        ctx->pc = 0x7AB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB9: L_7AB9: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(473);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABB: L_7ABB: {
        // LD A,H
        GBRT_COUNT_NATIVE(473);
        ctx->a = ctx->h;
        ctx->pc = 0x7ABC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABC: L_7ABC: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(473);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABE: L_7ABE: {
        // RET
        GBRT_COUNT_NATIVE(473);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7aaa(gb_context* ctx) { code_string_region(ctx); }
void func_02_7aab(gb_context* ctx) { code_string_region(ctx); }
void func_02_7ab0(gb_context* ctx) { code_string_region(ctx); }
void func_02_7ab4(gb_context* ctx) { code_string_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode7_vblank_region: bank 0x02, 82 instruction(s) in 2 routine(s):
//   mode7_vblank_routine         0x7B14-0x7B57  reconstructed
//   copy_14_row_bytes            0x7B58-0x7B84  reconstructed
// ---------------------------------------------------------------------------
void func_02_7b14(gb_context* ctx) { mode7_vblank_region(ctx); }
static void mode7_vblank_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B14: L_7B14: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(474);
        gbrt_timed_call(ctx, 0xFF80, 0x7B17);
        return;
    }
    case 0x7B17: L_7B17: {
        // LD HL,0xD7B5
        GBRT_COUNT_NATIVE(474);
        ctx->hl = 0xD7B5;
        ctx->pc = 0x7B1A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1A: L_7B1A: {
        // LD DE,0x98C3
        GBRT_COUNT_NATIVE(474);
        ctx->de = 0x98C3;
        ctx->pc = 0x7B1D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1D: L_7B1D: {
        // LD A,(0xDEE7)
        GBRT_COUNT_NATIVE(474);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE7, 16);
        ctx->pc = 0x7B20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B20: L_7B20: {
        // AND A
        GBRT_COUNT_NATIVE(474);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7B21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B21: L_7B21: {
        // RET Z
        GBRT_COUNT_NATIVE(474);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7B22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B22: L_7B22: {
        // LD B,A
        GBRT_COUNT_NATIVE(474);
        ctx->b = ctx->a;
        ctx->pc = 0x7B23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B23: L_7B23: {
        // CALL 0x7B58
        GBRT_COUNT_NATIVE(474);
        gbrt_timed_call(ctx, 0x7B58, 0x7B26);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[475] && gb_rom_bank_of(ctx, 0x7B58) == 0x02) goto L_7B58;
        return;
    }
    case 0x7B26: L_7B26: {
        // LD A,E
        GBRT_COUNT_NATIVE(474);
        ctx->a = ctx->e;
        ctx->pc = 0x7B27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B27: L_7B27: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(474);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x7B29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B29: L_7B29: {
        // LD E,A
        GBRT_COUNT_NATIVE(474);
        ctx->e = ctx->a;
        ctx->pc = 0x7B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2A: L_7B2A: {
        // LD A,D
        GBRT_COUNT_NATIVE(474);
        ctx->a = ctx->d;
        ctx->pc = 0x7B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2B: L_7B2B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(474);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7B2D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2D: L_7B2D: {
        // LD D,A
        GBRT_COUNT_NATIVE(474);
        ctx->d = ctx->a;
        ctx->pc = 0x7B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2E: L_7B2E: {
        // DEC B
        GBRT_COUNT_NATIVE(474);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7B2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2F: L_7B2F: {
        // JR NZ,-14
        GBRT_COUNT_NATIVE(474);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B23, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[474] && gb_rom_bank_of(ctx, 0x7B23) == 0x02) goto L_7B23;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B31: L_7B31: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(474);
        ctx->a = 0x01;
        ctx->pc = 0x7B33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B33: L_7B33: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(474);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B35: L_7B35: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(474);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B37: L_7B37: {
        // LD HL,0xD9A9
        GBRT_COUNT_NATIVE(474);
        ctx->hl = 0xD9A9;
        ctx->pc = 0x7B3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3A: L_7B3A: {
        // LD DE,0x98C3
        GBRT_COUNT_NATIVE(474);
        ctx->de = 0x98C3;
        ctx->pc = 0x7B3D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3D: L_7B3D: {
        // LD A,(0xDEE7)
        GBRT_COUNT_NATIVE(474);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE7, 16);
        ctx->pc = 0x7B40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B40: L_7B40: {
        // LD B,A
        GBRT_COUNT_NATIVE(474);
        ctx->b = ctx->a;
        ctx->pc = 0x7B41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B41: L_7B41: {
        // CALL 0x7B58
        GBRT_COUNT_NATIVE(474);
        gbrt_timed_call(ctx, 0x7B58, 0x7B44);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[475] && gb_rom_bank_of(ctx, 0x7B58) == 0x02) goto L_7B58;
        return;
    }
    case 0x7B44: L_7B44: {
        // LD A,E
        GBRT_COUNT_NATIVE(474);
        ctx->a = ctx->e;
        ctx->pc = 0x7B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B45: L_7B45: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(474);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x7B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B47: L_7B47: {
        // LD E,A
        GBRT_COUNT_NATIVE(474);
        ctx->e = ctx->a;
        ctx->pc = 0x7B48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B48: L_7B48: {
        // LD A,D
        GBRT_COUNT_NATIVE(474);
        ctx->a = ctx->d;
        ctx->pc = 0x7B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B49: L_7B49: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(474);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7B4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B4B: L_7B4B: {
        // LD D,A
        GBRT_COUNT_NATIVE(474);
        ctx->d = ctx->a;
        ctx->pc = 0x7B4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B4C: L_7B4C: {
        // DEC B
        GBRT_COUNT_NATIVE(474);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7B4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B4D: L_7B4D: {
        // JR NZ,-14
        GBRT_COUNT_NATIVE(474);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B41, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[474] && gb_rom_bank_of(ctx, 0x7B41) == 0x02) goto L_7B41;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B4F: L_7B4F: {
        // XOR A
        GBRT_COUNT_NATIVE(474);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7B50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B50: L_7B50: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(474);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B52: L_7B52: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(474);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B54: L_7B54: {
        // LD (0xDEE7),A
        GBRT_COUNT_NATIVE(474);
        gb_timed_fast_write8(ctx, 0xDEE7, ctx->a, 16);
        ctx->pc = 0x7B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B57: L_7B57: {
        // RET
        GBRT_COUNT_NATIVE(474);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B58: L_7B58: {
        // PUSH DE
        GBRT_COUNT_NATIVE(475);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B59: L_7B59: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5A: L_7B5A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5B: L_7B5B: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5C: L_7B5C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5D: L_7B5D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5E: L_7B5E: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5F: L_7B5F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B60: L_7B60: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B61: L_7B61: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B62: L_7B62: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B63: L_7B63: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B64: L_7B64: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B65: L_7B65: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B66: L_7B66: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B67: L_7B67: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B68: L_7B68: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B69: L_7B69: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6A: L_7B6A: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6B: L_7B6B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6C: L_7B6C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6D: L_7B6D: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6E: L_7B6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6F: L_7B6F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B70: L_7B70: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B71: L_7B71: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B72: L_7B72: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B73: L_7B73: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B74: L_7B74: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B75: L_7B75: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B76: L_7B76: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B77: L_7B77: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B78: L_7B78: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B79: L_7B79: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7A: L_7B7A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7B: L_7B7B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7C: L_7B7C: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7D: L_7B7D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7E: L_7B7E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7F: L_7B7F: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B80: L_7B80: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(475);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B81: L_7B81: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(475);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B82: L_7B82: {
        // INC E
        GBRT_COUNT_NATIVE(475);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7B83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B83: L_7B83: {
        // POP DE
        GBRT_COUNT_NATIVE(475);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7B84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B84: L_7B84: {
        // RET
        GBRT_COUNT_NATIVE(475);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7b1d(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b20(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b21(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b22(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b23(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b35(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b3d(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b41(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b57(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b58(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b5c(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b5f(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b67(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b6f(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b77(gb_context* ctx) { mode7_vblank_region(ctx); }
void func_02_7b7b(gb_context* ctx) { mode7_vblank_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode5_vblank_region: bank 0x02, 13 instruction(s) in 1 routine(s):
//   mode5_vblank_routine         0x7B85-0x7BA3  reconstructed
// ---------------------------------------------------------------------------
void func_02_7b85(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B85: L_7B85: {
        // XOR A
        GBRT_COUNT_NATIVE(476);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7B86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B86: L_7B86: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(476);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B88: L_7B88: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(476);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B8A: L_7B8A: {
        // LD HL,0xD711
        GBRT_COUNT_NATIVE(476);
        ctx->hl = 0xD711;
        ctx->pc = 0x7B8D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B8D: L_7B8D: {
        // LD DE,0x98AD
        GBRT_COUNT_NATIVE(476);
        ctx->de = 0x98AD;
        ctx->pc = 0x7B90;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B90: L_7B90: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(476);
        ctx->b = 0x03;
        ctx->pc = 0x7B92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B92: L_7B92: {
        // CALL 0x7BC3
        GBRT_COUNT_NATIVE(476);
        gbrt_timed_call(ctx, 0x7BC3, 0x7B95);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[478] && gb_rom_bank_of(ctx, 0x7BC3) == 0x02) return func_02_7bc3(ctx);
        return;
    }
    case 0x7B95: L_7B95: {
        // LD HL,0xD725
        GBRT_COUNT_NATIVE(476);
        ctx->hl = 0xD725;
        ctx->pc = 0x7B98;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B98: L_7B98: {
        // LD DE,0x98ED
        GBRT_COUNT_NATIVE(476);
        ctx->de = 0x98ED;
        ctx->pc = 0x7B9B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9B: L_7B9B: {
        // LD B,0x08
        GBRT_COUNT_NATIVE(476);
        ctx->b = 0x08;
        ctx->pc = 0x7B9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9D: L_7B9D: {
        // CALL 0x7BC3
        GBRT_COUNT_NATIVE(476);
        gbrt_timed_call(ctx, 0x7BC3, 0x7BA0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[478] && gb_rom_bank_of(ctx, 0x7BC3) == 0x02) return func_02_7bc3(ctx);
        return;
    }
    case 0x7BA0: L_7BA0: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(476);
        gbrt_timed_call(ctx, 0xFF80, 0x7BA3);
        return;
    }
    case 0x7BA3: L_7BA3: {
        // RET
        GBRT_COUNT_NATIVE(476);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region mode6_vblank_region: bank 0x02, 19 instruction(s) in 2 routine(s):
//   mode6_vblank_routine         0x7BA4-0x7BC2  reconstructed
//   copy_row_bytes               0x7BC3-0x7BC9  reconstructed
// ---------------------------------------------------------------------------
void func_02_7ba4(gb_context* ctx) { mode6_vblank_region(ctx); }
static void mode6_vblank_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7BA4: L_7BA4: {
        // XOR A
        GBRT_COUNT_NATIVE(477);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7BA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA5: L_7BA5: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(477);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA7: L_7BA7: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(477);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA9: L_7BA9: {
        // LD HL,0xD739
        GBRT_COUNT_NATIVE(477);
        ctx->hl = 0xD739;
        ctx->pc = 0x7BAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BAC: L_7BAC: {
        // LD DE,0x98C2
        GBRT_COUNT_NATIVE(477);
        ctx->de = 0x98C2;
        ctx->pc = 0x7BAF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BAF: L_7BAF: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(477);
        ctx->b = 0x14;
        ctx->pc = 0x7BB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB1: L_7BB1: {
        // CALL 0x7BC3
        GBRT_COUNT_NATIVE(477);
        gbrt_timed_call(ctx, 0x7BC3, 0x7BB4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[478] && gb_rom_bank_of(ctx, 0x7BC3) == 0x02) goto L_7BC3;
        return;
    }
    case 0x7BB4: L_7BB4: {
        // LD HL,0xD74D
        GBRT_COUNT_NATIVE(477);
        ctx->hl = 0xD74D;
        ctx->pc = 0x7BB7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB7: L_7BB7: {
        // LD DE,0x9902
        GBRT_COUNT_NATIVE(477);
        ctx->de = 0x9902;
        ctx->pc = 0x7BBA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBA: L_7BBA: {
        // LD B,0x05
        GBRT_COUNT_NATIVE(477);
        ctx->b = 0x05;
        ctx->pc = 0x7BBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBC: L_7BBC: {
        // CALL 0x7BC3
        GBRT_COUNT_NATIVE(477);
        gbrt_timed_call(ctx, 0x7BC3, 0x7BBF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[478] && gb_rom_bank_of(ctx, 0x7BC3) == 0x02) goto L_7BC3;
        return;
    }
    case 0x7BBF: L_7BBF: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(477);
        gbrt_timed_call(ctx, 0xFF80, 0x7BC2);
        return;
    }
    case 0x7BC2: L_7BC2: {
        // RET
        GBRT_COUNT_NATIVE(477);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7BC3: L_7BC3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(478);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC4: L_7BC4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(478);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC5: L_7BC5: {
        // INC E
        GBRT_COUNT_NATIVE(478);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7BC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC6: L_7BC6: {
        // DEC B
        GBRT_COUNT_NATIVE(478);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7BC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC7: L_7BC7: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(478);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BC3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[478] && gb_rom_bank_of(ctx, 0x7BC3) == 0x02) goto L_7BC3;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BC9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC9: L_7BC9: {
        // RET
        GBRT_COUNT_NATIVE(478);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7baf(gb_context* ctx) { mode6_vblank_region(ctx); }
void func_02_7bb1(gb_context* ctx) { mode6_vblank_region(ctx); }
void func_02_7bc2(gb_context* ctx) { mode6_vblank_region(ctx); }
void func_02_7bc3(gb_context* ctx) { mode6_vblank_region(ctx); }
void func_02_7bc9(gb_context* ctx) { mode6_vblank_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode9_vblank_region: bank 0x02, 76 instruction(s) in 1 routine(s):
//   mode9_vblank_routine         0x7BCA-0x7C24  reconstructed
// ---------------------------------------------------------------------------
void func_02_7bca(gb_context* ctx) { mode9_vblank_region(ctx); }
static void mode9_vblank_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7BCA: L_7BCA: {
        // LD A,(0xDEC8)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEC8, 16);
        ctx->pc = 0x7BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCD: L_7BCD: {
        // AND A
        GBRT_COUNT_NATIVE(479);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCE: L_7BCE: {
        // JR Z,81
        GBRT_COUNT_NATIVE(479);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C21, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[479] && gb_rom_bank_of(ctx, 0x7C21) == 0x02) goto L_7C21;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BD0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD0: L_7BD0: {
        // LD HL,0xCC35
        GBRT_COUNT_NATIVE(479);
        ctx->hl = 0xCC35;
        ctx->pc = 0x7BD3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD3: L_7BD3: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(479);
        ctx->de = 0x9800;
        ctx->pc = 0x7BD6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD6: L_7BD6: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(479);
        ctx->b = 0x03;
        ctx->pc = 0x7BD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD8: L_7BD8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD9: L_7BD9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDA: L_7BDA: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDB: L_7BDB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDC: L_7BDC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDD: L_7BDD: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDE: L_7BDE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDF: L_7BDF: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE0: L_7BE0: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE1: L_7BE1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE2: L_7BE2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE3: L_7BE3: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE4: L_7BE4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE5: L_7BE5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE6: L_7BE6: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE7: L_7BE7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE8: L_7BE8: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE9: L_7BE9: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEA: L_7BEA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEB: L_7BEB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEC: L_7BEC: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BED: L_7BED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEE: L_7BEE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEF: L_7BEF: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF0: L_7BF0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF1: L_7BF1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF2: L_7BF2: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF3: L_7BF3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF4: L_7BF4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF5: L_7BF5: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF6: L_7BF6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF7: L_7BF7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF8: L_7BF8: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF9: L_7BF9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFA: L_7BFA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFB: L_7BFB: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFC: L_7BFC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFD: L_7BFD: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7BFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFE: L_7BFE: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7BFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFF: L_7BFF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C00: L_7C00: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C01: L_7C01: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C02: L_7C02: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C03: L_7C03: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C04: L_7C04: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C05: L_7C05: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C06: L_7C06: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C07: L_7C07: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C08: L_7C08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C09: L_7C09: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0A: L_7C0A: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0B: L_7C0B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0C: L_7C0C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0D: L_7C0D: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0E: L_7C0E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0F: L_7C0F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C10: L_7C10: {
        // INC DE
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7C11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C11: L_7C11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(479);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C12: L_7C12: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(479);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C13: L_7C13: {
        // LD A,E
        GBRT_COUNT_NATIVE(479);
        ctx->a = ctx->e;
        ctx->pc = 0x7C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C14: L_7C14: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(479);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x7C16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C16: L_7C16: {
        // LD E,A
        GBRT_COUNT_NATIVE(479);
        ctx->e = ctx->a;
        ctx->pc = 0x7C17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C17: L_7C17: {
        // JR NC,1
        GBRT_COUNT_NATIVE(479);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7C1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[479] && gb_rom_bank_of(ctx, 0x7C1A) == 0x02) goto L_7C1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C19: L_7C19: {
        // INC D
        GBRT_COUNT_NATIVE(479);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x7C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1A: L_7C1A: {
        // DEC B
        GBRT_COUNT_NATIVE(479);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7C1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1B: L_7C1B: {
        // JR NZ,-69
        GBRT_COUNT_NATIVE(479);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BD8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[479] && gb_rom_bank_of(ctx, 0x7BD8) == 0x02) goto L_7BD8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C1D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1D: L_7C1D: {
        // XOR A
        GBRT_COUNT_NATIVE(479);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7C1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1E: L_7C1E: {
        // LD (0xDEC8),A
        GBRT_COUNT_NATIVE(479);
        gb_timed_fast_write8(ctx, 0xDEC8, ctx->a, 16);
        ctx->pc = 0x7C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C21: L_7C21: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_call(ctx, 0xFF80, 0x7C24);
        return;
    }
    case 0x7C24: L_7C24: {
        // RET
        GBRT_COUNT_NATIVE(479);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7bd8(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7bea(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7bf5(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7bf7(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7bfa(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7bff(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c00(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c01(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c09(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c0e(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c13(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c1a(gb_context* ctx) { mode9_vblank_region(ctx); }
void func_02_7c21(gb_context* ctx) { mode9_vblank_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode10_vblank_region: bank 0x02, 35 instruction(s) in 1 routine(s):
//   mode10_vblank_routine        0x7C26-0x7C5A  reconstructed
// ---------------------------------------------------------------------------
void func_02_7c26(gb_context* ctx) { mode10_vblank_region(ctx); }
static void mode10_vblank_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7C26: L_7C26: {
        // LD A,(0xDECB)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gb_timed_fast_read8(ctx, 0xDECB, 16);
        ctx->pc = 0x7C29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C29: L_7C29: {
        // AND A
        GBRT_COUNT_NATIVE(480);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7C2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2A: L_7C2A: {
        // RET Z
        GBRT_COUNT_NATIVE(480);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7C2B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2B: L_7C2B: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x7C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2D: L_7C2D: {
        // LD L,A
        GBRT_COUNT_NATIVE(480);
        ctx->l = ctx->a;
        ctx->pc = 0x7C2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2E: L_7C2E: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x7C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C30: L_7C30: {
        // LD H,A
        GBRT_COUNT_NATIVE(480);
        ctx->h = ctx->a;
        ctx->pc = 0x7C31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C31: L_7C31: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x7C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C33: L_7C33: {
        // LD E,A
        GBRT_COUNT_NATIVE(480);
        ctx->e = ctx->a;
        ctx->pc = 0x7C34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C34: L_7C34: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x7C36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C36: L_7C36: {
        // LD D,A
        GBRT_COUNT_NATIVE(480);
        ctx->d = ctx->a;
        ctx->pc = 0x7C37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C37: L_7C37: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(480);
        ctx->b = 0x14;
        ctx->pc = 0x7C39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C39: L_7C39: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(480);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C3A: L_7C3A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(480);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C3B: L_7C3B: {
        // INC E
        GBRT_COUNT_NATIVE(480);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7C3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C3C: L_7C3C: {
        // DEC B
        GBRT_COUNT_NATIVE(480);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7C3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C3D: L_7C3D: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(480);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[480] && gb_rom_bank_of(ctx, 0x7C39) == 0x02) goto L_7C39;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C3F: L_7C3F: {
        // LD A,E
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->e;
        ctx->pc = 0x7C40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C40: L_7C40: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(480);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x7C42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C42: L_7C42: {
        // LD E,A
        GBRT_COUNT_NATIVE(480);
        ctx->e = ctx->a;
        ctx->pc = 0x7C43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C43: L_7C43: {
        // LD A,D
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->d;
        ctx->pc = 0x7C44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C44: L_7C44: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(480);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7C46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C46: L_7C46: {
        // AND 0xFB
        GBRT_COUNT_NATIVE(480);
        gb_and8(ctx, 0xFB);
        ctx->pc = 0x7C48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C48: L_7C48: {
        // LD D,A
        GBRT_COUNT_NATIVE(480);
        ctx->d = ctx->a;
        ctx->pc = 0x7C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C49: L_7C49: {
        // LD A,E
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->e;
        ctx->pc = 0x7C4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4A: L_7C4A: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(480);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7C4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4C: L_7C4C: {
        // LD A,D
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->d;
        ctx->pc = 0x7C4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4D: L_7C4D: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(480);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4F: L_7C4F: {
        // LD A,L
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->l;
        ctx->pc = 0x7C50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C50: L_7C50: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(480);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7C52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C52: L_7C52: {
        // LD A,H
        GBRT_COUNT_NATIVE(480);
        ctx->a = ctx->h;
        ctx->pc = 0x7C53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C53: L_7C53: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(480);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C55: L_7C55: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(480);
        ctx->a = 0x00;
        ctx->pc = 0x7C57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C57: L_7C57: {
        // LD (0xDECB),A
        GBRT_COUNT_NATIVE(480);
        gb_timed_fast_write8(ctx, 0xDECB, ctx->a, 16);
        ctx->pc = 0x7C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5A: L_7C5A: {
        // RET
        GBRT_COUNT_NATIVE(480);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7c2b(gb_context* ctx) { mode10_vblank_region(ctx); }
void func_02_7c2e(gb_context* ctx) { mode10_vblank_region(ctx); }
void func_02_7c39(gb_context* ctx) { mode10_vblank_region(ctx); }
void func_02_7c4f(gb_context* ctx) { mode10_vblank_region(ctx); }
void func_02_7c57(gb_context* ctx) { mode10_vblank_region(ctx); }

// ---------------------------------------------------------------------------
// Region raster_install_region: bank 0x02, 5 instruction(s) in 1 routine(s):
//   install_raster_stat_handler  0x791F-0x7929  reconstructed
// ---------------------------------------------------------------------------
void func_02_791f(gb_context* ctx) { raster_install_region(ctx); }
static void raster_install_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x791F: L_791F: {
        // LD HL,0x3775
        GBRT_COUNT_NATIVE(481);
        ctx->hl = 0x3775;
        ctx->pc = 0x7922;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7922: L_7922: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(481);
        gbrt_timed_call(ctx, 0x0B1F, 0x7925);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x7925: L_7925: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(481);
        ctx->a = 0xFF;
        ctx->pc = 0x7927;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7927: L_7927: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(481);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7929: L_7929: {
        // RET
        GBRT_COUNT_NATIVE(481);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7922(gb_context* ctx) { raster_install_region(ctx); }

// ---------------------------------------------------------------------------
// Region parallax_region: bank 0x02, 27 instruction(s) in 1 routine(s):
//   scroll_parallax_layers       0x792A-0x795D  reconstructed
// ---------------------------------------------------------------------------
void func_02_792a(gb_context* ctx) { parallax_region(ctx); }
static void parallax_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x792A: L_792A: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x792D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792D: L_792D: {
        // ADD A,0xBD
        GBRT_COUNT_NATIVE(482);
        gb_add8(ctx, 0xBD);
        ctx->pc = 0x792F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792F: L_792F: {
        // LD L,A
        GBRT_COUNT_NATIVE(482);
        ctx->l = ctx->a;
        ctx->pc = 0x7930;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7930: L_7930: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x7933;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7933: L_7933: {
        // ADC A,0xD1
        GBRT_COUNT_NATIVE(482);
        gb_adc8(ctx, 0xD1);
        ctx->pc = 0x7935;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7935: L_7935: {
        // LD H,A
        GBRT_COUNT_NATIVE(482);
        ctx->h = ctx->a;
        ctx->pc = 0x7936;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7936: L_7936: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(482);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7937;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7937: L_7937: {
        // ADD A,A
        GBRT_COUNT_NATIVE(482);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7938;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7938: L_7938: {
        // ADD A,0x64
        GBRT_COUNT_NATIVE(482);
        gb_add8(ctx, 0x64);
        ctx->pc = 0x793A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793A: L_793A: {
        // LD E,A
        GBRT_COUNT_NATIVE(482);
        ctx->e = ctx->a;
        ctx->pc = 0x793B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793B: L_793B: {
        // ADC A,0x71
        GBRT_COUNT_NATIVE(482);
        gb_adc8(ctx, 0x71);
        ctx->pc = 0x793D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793D: L_793D: {
        // SUB E
        GBRT_COUNT_NATIVE(482);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x793E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793E: L_793E: {
        // LD D,A
        GBRT_COUNT_NATIVE(482);
        ctx->d = ctx->a;
        ctx->pc = 0x793F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793F: L_793F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(482);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7940;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7940: L_7940: {
        // LD B,A
        GBRT_COUNT_NATIVE(482);
        ctx->b = ctx->a;
        ctx->pc = 0x7941;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7941: L_7941: {
        // INC DE
        GBRT_COUNT_NATIVE(482);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7942;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7942: L_7942: {
        // LD HL,0xDCE2
        GBRT_COUNT_NATIVE(482);
        ctx->hl = 0xDCE2;
        ctx->pc = 0x7945;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7945: L_7945: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x7948;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7948: L_7948: {
        // CALL 0x795E
        GBRT_COUNT_NATIVE(482);
        gbrt_timed_call(ctx, 0x795E, 0x794B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[483] && gb_rom_bank_of(ctx, 0x795E) == 0x02) return func_02_795e(ctx);
        return;
    }
    case 0x794B: L_794B: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x794E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794E: L_794E: {
        // SRL A
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7950;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7950: L_7950: {
        // CALL 0x795E
        GBRT_COUNT_NATIVE(482);
        gbrt_timed_call(ctx, 0x795E, 0x7953);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[483] && gb_rom_bank_of(ctx, 0x795E) == 0x02) return func_02_795e(ctx);
        return;
    }
    case 0x7953: L_7953: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x7956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7956: L_7956: {
        // SRL A
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7958;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7958: L_7958: {
        // SRL A
        GBRT_COUNT_NATIVE(482);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x795A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795A: L_795A: {
        // CALL 0x795E
        GBRT_COUNT_NATIVE(482);
        gbrt_timed_call(ctx, 0x795E, 0x795D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[483] && gb_rom_bank_of(ctx, 0x795E) == 0x02) return func_02_795e(ctx);
        return;
    }
    case 0x795D: L_795D: {
        // RET
        GBRT_COUNT_NATIVE(482);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7938(gb_context* ctx) { parallax_region(ctx); }
void func_02_794e(gb_context* ctx) { parallax_region(ctx); }

// ---------------------------------------------------------------------------
// Region layer_step_region: bank 0x02, 20 instruction(s) in 1 routine(s):
//   advance_layer_scroll         0x795E-0x7978  reconstructed
// ---------------------------------------------------------------------------
void func_02_795e(gb_context* ctx) { layer_step_region(ctx); }
static void layer_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x795E: L_795E: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(483);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x795F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795F: L_795F: {
        // LD C,A
        GBRT_COUNT_NATIVE(483);
        ctx->c = ctx->a;
        ctx->pc = 0x7960;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7960: L_7960: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(483);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7962;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7962: L_7962: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(483);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7963;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7963: L_7963: {
        // INC HL
        GBRT_COUNT_NATIVE(483);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7964;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7964: L_7964: {
        // LD A,C
        GBRT_COUNT_NATIVE(483);
        ctx->a = ctx->c;
        ctx->pc = 0x7965;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7965: L_7965: {
        // SRL A
        GBRT_COUNT_NATIVE(483);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7967;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7967: L_7967: {
        // SRL A
        GBRT_COUNT_NATIVE(483);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7969;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7969: L_7969: {
        // SRL A
        GBRT_COUNT_NATIVE(483);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x796B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796B: L_796B: {
        // SRL A
        GBRT_COUNT_NATIVE(483);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x796D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796D: L_796D: {
        // LD C,A
        GBRT_COUNT_NATIVE(483);
        ctx->c = ctx->a;
        ctx->pc = 0x796E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796E: L_796E: {
        // BIT 4,B
        GBRT_COUNT_NATIVE(483);
        gb_bit(ctx, 4, ctx->b);
        ctx->pc = 0x7970;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7970: L_7970: {
        // JR Z,3
        GBRT_COUNT_NATIVE(483);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7975, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[483] && gb_rom_bank_of(ctx, 0x7975) == 0x02) goto L_7975;
            return;
        }
        gbrt_timed_jump(ctx, 0x7972, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7972: L_7972: {
        // XOR A
        GBRT_COUNT_NATIVE(483);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7973;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7973: L_7973: {
        // SUB C
        GBRT_COUNT_NATIVE(483);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x7974;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7974: L_7974: {
        // LD C,A
        GBRT_COUNT_NATIVE(483);
        ctx->c = ctx->a;
        ctx->pc = 0x7975;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7975: L_7975: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(483);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7976;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7976: L_7976: {
        // ADD A,C
        GBRT_COUNT_NATIVE(483);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x7977;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7977: L_7977: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(483);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7978: L_7978: {
        // RET
        GBRT_COUNT_NATIVE(483);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7967(gb_context* ctx) { layer_step_region(ctx); }
void func_02_7970(gb_context* ctx) { layer_step_region(ctx); }
void func_02_7975(gb_context* ctx) { layer_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode3_timer_region: bank 0x02, 23 instruction(s) in 1 routine(s):
//   mode3_timer_step             0x7979-0x799F  reconstructed
// ---------------------------------------------------------------------------
void func_02_7979(gb_context* ctx) { mode3_timer_region(ctx); }
static void mode3_timer_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7979: L_7979: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(484);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x797C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797C: L_797C: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(484);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x797E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797E: L_797E: {
        // RET Z
        GBRT_COUNT_NATIVE(484);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x797F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797F: L_797F: {
        // LD A,(0xDCF9)
        GBRT_COUNT_NATIVE(484);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF9, 16);
        ctx->pc = 0x7982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7982: L_7982: {
        // CP 0x01
        GBRT_COUNT_NATIVE(484);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x7984;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7984: L_7984: {
        // RET NZ
        GBRT_COUNT_NATIVE(484);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7985, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7985: L_7985: {
        // LD HL,0xDCEA
        GBRT_COUNT_NATIVE(484);
        ctx->hl = 0xDCEA;
        ctx->pc = 0x7988;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7988: L_7988: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(484);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7989;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7989: L_7989: {
        // INC A
        GBRT_COUNT_NATIVE(484);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x798A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798A: L_798A: {
        // CP 0x2D
        GBRT_COUNT_NATIVE(484);
        gb_cp8(ctx, 0x2D);
        ctx->pc = 0x798C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798C: L_798C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(484);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7990, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[484] && gb_rom_bank_of(ctx, 0x7990) == 0x02) goto L_7990;
            return;
        }
        gbrt_timed_jump(ctx, 0x798E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798E: L_798E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(484);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x798F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798F: L_798F: {
        // RET
        GBRT_COUNT_NATIVE(484);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7990: L_7990: {
        // DEC HL
        GBRT_COUNT_NATIVE(484);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x7991;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7991: L_7991: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(484);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7992;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7992: L_7992: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(484);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7993;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7993: L_7993: {
        // CP 0x05
        GBRT_COUNT_NATIVE(484);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7995;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7995: L_7995: {
        // JR NC,3
        GBRT_COUNT_NATIVE(484);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x799A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[484] && gb_rom_bank_of(ctx, 0x799A) == 0x02) goto L_799A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7997, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7997: L_7997: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(484);
        ctx->a = 0x06;
        ctx->pc = 0x7999;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7999: L_7999: {
        // RST 10H
        GBRT_COUNT_NATIVE(484);
        gbrt_timed_rst(ctx, 0x0010, 0x799A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x799A: L_799A: {
        // LD HL,0xDCEA
        GBRT_COUNT_NATIVE(484);
        ctx->hl = 0xDCEA;
        ctx->pc = 0x799D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799D: L_799D: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(484);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x799F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799F: L_799F: {
        // RET
        GBRT_COUNT_NATIVE(484);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_7990(gb_context* ctx) { mode3_timer_region(ctx); }
void func_02_799a(gb_context* ctx) { mode3_timer_region(ctx); }

// ---------------------------------------------------------------------------
// Region speed_tone_region: bank 0x02, 11 instruction(s) in 1 routine(s):
//   set_speed_tone               0x79A0-0x79B1  reconstructed
// ---------------------------------------------------------------------------
void func_02_79a0(gb_context* ctx) { speed_tone_region(ctx); }
static void speed_tone_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79A0: L_79A0: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(485);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x79A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A3: L_79A3: {
        // LD L,A
        GBRT_COUNT_NATIVE(485);
        ctx->l = ctx->a;
        ctx->pc = 0x79A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A4: L_79A4: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(485);
        ctx->h = 0x00;
        ctx->pc = 0x79A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A6: L_79A6: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(485);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x79A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A7: L_79A7: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(485);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x79A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A8: L_79A8: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(485);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x79A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A9: L_79A9: {
        // LD A,L
        GBRT_COUNT_NATIVE(485);
        ctx->a = ctx->l;
        ctx->pc = 0x79AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AA: L_79AA: {
        // LD (0xC2F5),A
        GBRT_COUNT_NATIVE(485);
        gb_timed_fast_write8(ctx, 0xC2F5, ctx->a, 16);
        ctx->pc = 0x79AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AD: L_79AD: {
        // LD A,H
        GBRT_COUNT_NATIVE(485);
        ctx->a = ctx->h;
        ctx->pc = 0x79AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AE: L_79AE: {
        // LD (0xC2F6),A
        GBRT_COUNT_NATIVE(485);
        gb_timed_fast_write8(ctx, 0xC2F6, ctx->a, 16);
        ctx->pc = 0x79B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B1: L_79B1: {
        // RET
        GBRT_COUNT_NATIVE(485);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_79ad(gb_context* ctx) { speed_tone_region(ctx); }
void func_02_79ae(gb_context* ctx) { speed_tone_region(ctx); }

// ---------------------------------------------------------------------------
// Region pick_actor_anim: bank 0x03, 32 instruction(s) in 1 routine(s):
//   pick_actor_anim              0x6BCF-0x6C0D  reconstructed
// ---------------------------------------------------------------------------
void func_03_6bcf(gb_context* ctx) { pick_actor_anim(ctx); }
static void pick_actor_anim(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6BCF: L_6BCF: {
        // CP 0x01
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD1: L_6BD1: {
        // JR Z,49
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6C04) == 0x03) goto L_6C04;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD3: L_6BD3: {
        // CP 0x02
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD5: L_6BD5: {
        // JR Z,21
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BEC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6BEC) == 0x03) goto L_6BEC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BD7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD7: L_6BD7: {
        // CP 0x05
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6BD9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD9: L_6BD9: {
        // JR Z,35
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BFE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6BFE) == 0x03) goto L_6BFE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BDB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDB: L_6BDB: {
        // CP 0x03
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6BDD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDD: L_6BDD: {
        // JR Z,17
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BF0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6BF0) == 0x03) goto L_6BF0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BDF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDF: L_6BDF: {
        // CP 0x04
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6BE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE1: L_6BE1: {
        // RET NZ
        GBRT_COUNT_NATIVE(486);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6BE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE2: L_6BE2: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(486);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE4: L_6BE4: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x6BE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE6: L_6BE6: {
        // JR C,22
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6BFE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6BFE) == 0x03) goto L_6BFE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE8: L_6BE8: {
        // LD C,0x17
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x17;
        ctx->pc = 0x6BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEA: L_6BEA: {
        // JR 26
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[486] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BEC: L_6BEC: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x38;
        ctx->pc = 0x6BEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEE: L_6BEE: {
        // JR 22
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[486] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BF0: L_6BF0: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(486);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF2: L_6BF2: {
        // CP 0x50
        GBRT_COUNT_NATIVE(486);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x6BF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF4: L_6BF4: {
        // JR NC,4
        GBRT_COUNT_NATIVE(486);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[486] && gb_rom_bank_of(ctx, 0x6BFA) == 0x03) goto L_6BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF6: L_6BF6: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x38;
        ctx->pc = 0x6BF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF8: L_6BF8: {
        // JR 12
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[486] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BFA: L_6BFA: {
        // LD C,0x35
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x35;
        ctx->pc = 0x6BFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFC: L_6BFC: {
        // JR 2
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_jump(ctx, 0x6C00, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[486] && gb_rom_bank_of(ctx, 0x6C00) == 0x03) goto L_6C00;
        return;
    }
    case 0x6BFE: L_6BFE: {
        // LD C,0x36
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x36;
        ctx->pc = 0x6C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C00: L_6C00: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C03);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C03: L_6C03: {
        // RET
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C04: L_6C04: {
        // LD C,0x17
        GBRT_COUNT_NATIVE(486);
        ctx->c = 0x17;
        ctx->pc = 0x6C06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C06: L_6C06: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C09: L_6C09: {
        // RET C
        GBRT_COUNT_NATIVE(486);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6C0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0A: L_6C0A: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_call(ctx, 0x35B5, 0x6C0D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C0D: L_6C0D: {
        // RET
        GBRT_COUNT_NATIVE(486);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6bea(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bec(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bf0(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bfa(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bfe(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c00(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c04(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c06(gb_context* ctx) { pick_actor_anim(ctx); }

// ---------------------------------------------------------------------------
// Region patch_c838_block: bank 0x03, 47 instruction(s) in 1 routine(s):
//   patch_c838_block             0x5650-0x5686  reconstructed
// ---------------------------------------------------------------------------
void func_03_5650(gb_context* ctx) { patch_c838_block(ctx); }
static void patch_c838_block(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5650: L_5650: {
        // PUSH DE
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5651;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5651: L_5651: {
        // LD DE,0xC838
        GBRT_COUNT_NATIVE(487);
        ctx->de = 0xC838;
        ctx->pc = 0x5654;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5654: L_5654: {
        // LD A,B
        GBRT_COUNT_NATIVE(487);
        ctx->a = ctx->b;
        ctx->pc = 0x5655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5655: L_5655: {
        // CP D
        GBRT_COUNT_NATIVE(487);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5656;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5656: L_5656: {
        // JP NZ,0x565B
        GBRT_COUNT_NATIVE(487);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x565B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[487] && gb_rom_bank_of(ctx, 0x565B) == 0x03) goto L_565B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5659, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5659: L_5659: {
        // LD A,C
        GBRT_COUNT_NATIVE(487);
        ctx->a = ctx->c;
        ctx->pc = 0x565A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565A: L_565A: {
        // CP E
        GBRT_COUNT_NATIVE(487);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x565B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565B: L_565B: {
        // POP DE
        GBRT_COUNT_NATIVE(487);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x565C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565C: L_565C: {
        // RET NZ
        GBRT_COUNT_NATIVE(487);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x565D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565D: L_565D: {
        // LD HL,0x5648
        GBRT_COUNT_NATIVE(487);
        ctx->hl = 0x5648;
        ctx->pc = 0x5660;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5660: L_5660: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5661;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5661: L_5661: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5662;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5662: L_5662: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5663;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5663: L_5663: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5664;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5664: L_5664: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5665;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5665: L_5665: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5666;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5666: L_5666: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5667;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5667: L_5667: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5668;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5668: L_5668: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5669: L_5669: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x566A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566A: L_566A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x566B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566B: L_566B: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x566C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566C: L_566C: {
        // LD A,C
        GBRT_COUNT_NATIVE(487);
        ctx->a = ctx->c;
        ctx->pc = 0x566D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566D: L_566D: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(487);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x566F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566F: L_566F: {
        // LD C,A
        GBRT_COUNT_NATIVE(487);
        ctx->c = ctx->a;
        ctx->pc = 0x5670;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5670: L_5670: {
        // ADC A,B
        GBRT_COUNT_NATIVE(487);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5671;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5671: L_5671: {
        // SUB C
        GBRT_COUNT_NATIVE(487);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5672;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5672: L_5672: {
        // LD B,A
        GBRT_COUNT_NATIVE(487);
        ctx->b = ctx->a;
        ctx->pc = 0x5673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5673: L_5673: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5674: L_5674: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5675;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5675: L_5675: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5676: L_5676: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5677;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5677: L_5677: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5678;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5678: L_5678: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5679: L_5679: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x567A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567A: L_567A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x567B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567B: L_567B: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x567C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567C: L_567C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(487);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x567D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567D: L_567D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(487);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x567E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567E: L_567E: {
        // INC BC
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x567F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567F: L_567F: {
        // LD A,C
        GBRT_COUNT_NATIVE(487);
        ctx->a = ctx->c;
        ctx->pc = 0x5680;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5680: L_5680: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(487);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5682;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5682: L_5682: {
        // LD C,A
        GBRT_COUNT_NATIVE(487);
        ctx->c = ctx->a;
        ctx->pc = 0x5683;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5683: L_5683: {
        // ADC A,B
        GBRT_COUNT_NATIVE(487);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5684: L_5684: {
        // SUB C
        GBRT_COUNT_NATIVE(487);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5685;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5685: L_5685: {
        // LD B,A
        GBRT_COUNT_NATIVE(487);
        ctx->b = ctx->a;
        ctx->pc = 0x5686;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5686: L_5686: {
        // RET
        GBRT_COUNT_NATIVE(487);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_565b(gb_context* ctx) { patch_c838_block(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_slot_address: bank 0x03, 18 instruction(s) in 1 routine(s):
//   spawn_slot_address           0x5598-0x55B4  reconstructed
// ---------------------------------------------------------------------------
void func_03_5598(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5598: L_5598: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(488);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x559B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559B: L_559B: {
        // LD C,A
        GBRT_COUNT_NATIVE(488);
        ctx->c = ctx->a;
        ctx->pc = 0x559C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559C: L_559C: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(488);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x559F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559F: L_559F: {
        // LD B,A
        GBRT_COUNT_NATIVE(488);
        ctx->b = ctx->a;
        ctx->pc = 0x55A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A0: L_55A0: {
        // LD A,L
        GBRT_COUNT_NATIVE(488);
        ctx->a = ctx->l;
        ctx->pc = 0x55A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A1: L_55A1: {
        // SUB C
        GBRT_COUNT_NATIVE(488);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A2: L_55A2: {
        // LD C,A
        GBRT_COUNT_NATIVE(488);
        ctx->c = ctx->a;
        ctx->pc = 0x55A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A3: L_55A3: {
        // LD A,H
        GBRT_COUNT_NATIVE(488);
        ctx->a = ctx->h;
        ctx->pc = 0x55A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A4: L_55A4: {
        // SBC A,B
        GBRT_COUNT_NATIVE(488);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x55A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A5: L_55A5: {
        // SRL A
        GBRT_COUNT_NATIVE(488);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A7: L_55A7: {
        // RR C
        GBRT_COUNT_NATIVE(488);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A9: L_55A9: {
        // SRL A
        GBRT_COUNT_NATIVE(488);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AB: L_55AB: {
        // RR C
        GBRT_COUNT_NATIVE(488);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AD: L_55AD: {
        // SRL A
        GBRT_COUNT_NATIVE(488);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AF: L_55AF: {
        // RR C
        GBRT_COUNT_NATIVE(488);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B1: L_55B1: {
        // ADD A,0xC4
        GBRT_COUNT_NATIVE(488);
        gb_add8(ctx, 0xC4);
        ctx->pc = 0x55B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B3: L_55B3: {
        // LD B,A
        GBRT_COUNT_NATIVE(488);
        ctx->b = ctx->a;
        ctx->pc = 0x55B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B4: L_55B4: {
        // RET
        GBRT_COUNT_NATIVE(488);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region find_spawn_start_x: bank 0x03, 40 instruction(s) in 2 routine(s):
//   find_spawn_start_x           0x55B6-0x55D5  reconstructed
//   find_spawn_start_x_exit      0x55D7-0x55F8  reconstructed
// ---------------------------------------------------------------------------
void func_03_55b6(gb_context* ctx) { find_spawn_start_x(ctx); }
static void find_spawn_start_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x55B6: L_55B6: {
        // LD BC,0x0014
        GBRT_COUNT_NATIVE(489);
        ctx->bc = 0x0014;
        ctx->pc = 0x55B9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B9: L_55B9: {
        // INC HL
        GBRT_COUNT_NATIVE(489);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x55BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BA: L_55BA: {
        // INC HL
        GBRT_COUNT_NATIVE(489);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x55BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BB: L_55BB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(489);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BC: L_55BC: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(489);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x55BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BE: L_55BE: {
        // LD E,A
        GBRT_COUNT_NATIVE(489);
        ctx->e = ctx->a;
        ctx->pc = 0x55BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BF: L_55BF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(489);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C0: L_55C0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(489);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x55C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C2: L_55C2: {
        // LD D,A
        GBRT_COUNT_NATIVE(489);
        ctx->d = ctx->a;
        ctx->pc = 0x55C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C3: L_55C3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(489);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x55C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C4: L_55C4: {
        // INC A
        GBRT_COUNT_NATIVE(489);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x55C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C5: L_55C5: {
        // JR Z,16
        GBRT_COUNT_NATIVE(489);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[490] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C7: L_55C7: {
        // LD A,(0xDC7D)
        GBRT_COUNT_NATIVE(489);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7D, 16);
        ctx->pc = 0x55CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CA: L_55CA: {
        // CP D
        GBRT_COUNT_NATIVE(489);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x55CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CB: L_55CB: {
        // JR NZ,39
        GBRT_COUNT_NATIVE(489);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x55F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[490] && gb_rom_bank_of(ctx, 0x55F4) == 0x03) goto L_55F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x55CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CD: L_55CD: {
        // LD A,(0xDC7C)
        GBRT_COUNT_NATIVE(489);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7C, 16);
        ctx->pc = 0x55D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D0: L_55D0: {
        // CP E
        GBRT_COUNT_NATIVE(489);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x55D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D1: L_55D1: {
        // JR C,4
        GBRT_COUNT_NATIVE(489);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[490] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D3: L_55D3: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(489);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x55D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D4: L_55D4: {
        // JR -29
        GBRT_COUNT_NATIVE(489);
        gbrt_timed_jump(ctx, 0x55B9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[489] && gb_rom_bank_of(ctx, 0x55B9) == 0x03) goto L_55B9;
        return;
    }
    case 0x55D7: L_55D7: {
        // LD BC,0xFFE4
        GBRT_COUNT_NATIVE(490);
        ctx->bc = 0xFFE4;
        ctx->pc = 0x55DA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DA: L_55DA: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(490);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x55DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DB: L_55DB: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(490);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x55DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DE: L_55DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(490);
        ctx->c = ctx->a;
        ctx->pc = 0x55DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DF: L_55DF: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(490);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x55E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E2: L_55E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(490);
        ctx->b = ctx->a;
        ctx->pc = 0x55E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E3: L_55E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(490);
        ctx->a = ctx->l;
        ctx->pc = 0x55E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E4: L_55E4: {
        // SUB C
        GBRT_COUNT_NATIVE(490);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E5: L_55E5: {
        // LD A,H
        GBRT_COUNT_NATIVE(490);
        ctx->a = ctx->h;
        ctx->pc = 0x55E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E6: L_55E6: {
        // SBC A,B
        GBRT_COUNT_NATIVE(490);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x55E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E7: L_55E7: {
        // RLA
        GBRT_COUNT_NATIVE(490);
        gb_rla(ctx);
        ctx->pc = 0x55E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E8: L_55E8: {
        // JR C,4
        GBRT_COUNT_NATIVE(490);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[490] && gb_rom_bank_of(ctx, 0x55EE) == 0x03) goto L_55EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x55EA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EA: L_55EA: {
        // CALL 0x5598
        GBRT_COUNT_NATIVE(490);
        gbrt_timed_call(ctx, 0x5598, 0x55ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[488] && gb_rom_bank_of(ctx, 0x5598) == 0x03) return func_03_5598(ctx);
        return;
    }
    case 0x55ED: L_55ED: {
        // RET
        GBRT_COUNT_NATIVE(490);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x55EE: L_55EE: {
        // LD H,B
        GBRT_COUNT_NATIVE(490);
        ctx->h = ctx->b;
        ctx->pc = 0x55EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EF: L_55EF: {
        // LD L,C
        GBRT_COUNT_NATIVE(490);
        ctx->l = ctx->c;
        ctx->pc = 0x55F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F0: L_55F0: {
        // LD BC,0xC400
        GBRT_COUNT_NATIVE(490);
        ctx->bc = 0xC400;
        ctx->pc = 0x55F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F3: L_55F3: {
        // RET
        GBRT_COUNT_NATIVE(490);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x55F4: L_55F4: {
        // JR C,-31
        GBRT_COUNT_NATIVE(490);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[490] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F6: L_55F6: {
        // JP 0x55D3
        GBRT_COUNT_NATIVE(490);
        gbrt_timed_jump(ctx, 0x55D3, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[489] && gb_rom_bank_of(ctx, 0x55D3) == 0x03) goto L_55D3;
        return;
    }
    }
}
void func_03_55b9(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ca(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55cd(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55d3(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55d7(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ea(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ee(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55f4(gb_context* ctx) { find_spawn_start_x(ctx); }

// ---------------------------------------------------------------------------
// Region find_spawn_start_y: bank 0x03, 40 instruction(s) in 2 routine(s):
//   find_spawn_start_y           0x55FF-0x561E  reconstructed
//   find_spawn_start_y_exit      0x5620-0x5641  reconstructed
// ---------------------------------------------------------------------------
void func_03_55ff(gb_context* ctx) { find_spawn_start_y(ctx); }
static void find_spawn_start_y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x55FF: L_55FF: {
        // LD BC,0x0014
        GBRT_COUNT_NATIVE(491);
        ctx->bc = 0x0014;
        ctx->pc = 0x5602;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5602: L_5602: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(491);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5603;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5603: L_5603: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(491);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5605;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5605: L_5605: {
        // LD E,A
        GBRT_COUNT_NATIVE(491);
        ctx->e = ctx->a;
        ctx->pc = 0x5606;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5606: L_5606: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(491);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5607;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5607: L_5607: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(491);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5609;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5609: L_5609: {
        // LD D,A
        GBRT_COUNT_NATIVE(491);
        ctx->d = ctx->a;
        ctx->pc = 0x560A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560A: L_560A: {
        // INC HL
        GBRT_COUNT_NATIVE(491);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x560B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560B: L_560B: {
        // INC HL
        GBRT_COUNT_NATIVE(491);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x560C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560C: L_560C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(491);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x560D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560D: L_560D: {
        // INC A
        GBRT_COUNT_NATIVE(491);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x560E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560E: L_560E: {
        // JR Z,16
        GBRT_COUNT_NATIVE(491);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[492] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x5610, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5610: L_5610: {
        // LD A,(0xDC81)
        GBRT_COUNT_NATIVE(491);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC81, 16);
        ctx->pc = 0x5613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5613: L_5613: {
        // CP D
        GBRT_COUNT_NATIVE(491);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5614;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5614: L_5614: {
        // JR NZ,39
        GBRT_COUNT_NATIVE(491);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x563D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[492] && gb_rom_bank_of(ctx, 0x563D) == 0x03) goto L_563D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5616, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5616: L_5616: {
        // LD A,(0xDC80)
        GBRT_COUNT_NATIVE(491);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC80, 16);
        ctx->pc = 0x5619;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5619: L_5619: {
        // CP E
        GBRT_COUNT_NATIVE(491);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x561A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561A: L_561A: {
        // JR C,4
        GBRT_COUNT_NATIVE(491);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[492] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x561C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561C: L_561C: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(491);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x561D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561D: L_561D: {
        // JR -29
        GBRT_COUNT_NATIVE(491);
        gbrt_timed_jump(ctx, 0x5602, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[491] && gb_rom_bank_of(ctx, 0x5602) == 0x03) goto L_5602;
        return;
    }
    case 0x5620: L_5620: {
        // LD BC,0xFFE4
        GBRT_COUNT_NATIVE(492);
        ctx->bc = 0xFFE4;
        ctx->pc = 0x5623;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5623: L_5623: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(492);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5624;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5624: L_5624: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(492);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x5627;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5627: L_5627: {
        // LD C,A
        GBRT_COUNT_NATIVE(492);
        ctx->c = ctx->a;
        ctx->pc = 0x5628;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5628: L_5628: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(492);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x562B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562B: L_562B: {
        // LD B,A
        GBRT_COUNT_NATIVE(492);
        ctx->b = ctx->a;
        ctx->pc = 0x562C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562C: L_562C: {
        // LD A,L
        GBRT_COUNT_NATIVE(492);
        ctx->a = ctx->l;
        ctx->pc = 0x562D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562D: L_562D: {
        // SUB C
        GBRT_COUNT_NATIVE(492);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x562E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562E: L_562E: {
        // LD A,H
        GBRT_COUNT_NATIVE(492);
        ctx->a = ctx->h;
        ctx->pc = 0x562F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562F: L_562F: {
        // SBC A,B
        GBRT_COUNT_NATIVE(492);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x5630;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5630: L_5630: {
        // RLA
        GBRT_COUNT_NATIVE(492);
        gb_rla(ctx);
        ctx->pc = 0x5631;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5631: L_5631: {
        // JR C,4
        GBRT_COUNT_NATIVE(492);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5637, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[492] && gb_rom_bank_of(ctx, 0x5637) == 0x03) goto L_5637;
            return;
        }
        gbrt_timed_jump(ctx, 0x5633, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5633: L_5633: {
        // CALL 0x5598
        GBRT_COUNT_NATIVE(492);
        gbrt_timed_call(ctx, 0x5598, 0x5636);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[488] && gb_rom_bank_of(ctx, 0x5598) == 0x03) return func_03_5598(ctx);
        return;
    }
    case 0x5636: L_5636: {
        // RET
        GBRT_COUNT_NATIVE(492);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5637: L_5637: {
        // LD H,B
        GBRT_COUNT_NATIVE(492);
        ctx->h = ctx->b;
        ctx->pc = 0x5638;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5638: L_5638: {
        // LD L,C
        GBRT_COUNT_NATIVE(492);
        ctx->l = ctx->c;
        ctx->pc = 0x5639;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5639: L_5639: {
        // LD BC,0xC400
        GBRT_COUNT_NATIVE(492);
        ctx->bc = 0xC400;
        ctx->pc = 0x563C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563C: L_563C: {
        // RET
        GBRT_COUNT_NATIVE(492);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x563D: L_563D: {
        // JR C,-31
        GBRT_COUNT_NATIVE(492);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[492] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x563F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563F: L_563F: {
        // JP 0x561C
        GBRT_COUNT_NATIVE(492);
        gbrt_timed_jump(ctx, 0x561C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[491] && gb_rom_bank_of(ctx, 0x561C) == 0x03) goto L_561C;
        return;
    }
    }
}
void func_03_5602(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_561c(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5620(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5628(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5637(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_563d(gb_context* ctx) { find_spawn_start_y(ctx); }
