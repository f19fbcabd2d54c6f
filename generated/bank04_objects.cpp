// Translated guest code, unit bank04_objects. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void object_behaviour_logic(gb_context* ctx);
static void test_object_near_player_x_region(gb_context* ctx);
static void difficulty_speed_region(gb_context* ctx);
static void stop_at_blocking_object_region(gb_context* ctx);
static void patrol_object_handler_region(gb_context* ctx);
static void set_patrol_position_region(gb_context* ctx);
static void flag_relocate_region(gb_context* ctx);
static void attribute_behaviour_region(gb_context* ctx);
static void flag_state_region(gb_context* ctx);
static void spawner_behaviour_region(gb_context* ctx);
void func_04_423c(gb_context* ctx);
void func_04_4316(gb_context* ctx);
void func_04_548c(gb_context* ctx);
void func_04_553b(gb_context* ctx);
void func_04_56dd(gb_context* ctx);
void func_04_58d0(gb_context* ctx);
void func_04_58f7(gb_context* ctx);
void func_04_5930(gb_context* ctx);
void func_04_5b76(gb_context* ctx);
void func_04_5bab(gb_context* ctx);
void func_04_5ccb(gb_context* ctx);
void func_04_5e1b(gb_context* ctx);
void func_04_5e2d(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_2f46(gb_context* ctx);
void func_2f51(gb_context* ctx);
void func_301f(gb_context* ctx);
void func_3320(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region object_behaviour_logic: bank 0x04, 1402 instruction(s) in 19 routine(s):
//   drift_left_expire_handler    0x5124-0x5180  reconstructed
//   bounce_drift_handler         0x5198-0x523D  reconstructed
//   timed_spawner_a_handler      0x523E-0x52B4  reconstructed
//   timed_spawner_b_handler      0x52B5-0x531B  reconstructed
//   drop_object_handler          0x531C-0x53D0  reconstructed
//   drop_object_release_fall     0x53E8-0x548B  reconstructed
//   walk_right_faller_handler    0x54AC-0x54BD  reconstructed
//   walk_left_faller_handler     0x54BE-0x54CC  reconstructed
//   walker_fall_step             0x54CD-0x553A  reconstructed
//   herald_charger_handler       0x5556-0x55E6  reconstructed
//   follower_walker_handler      0x55E7-0x56DC  reconstructed
//   follower_walker_idle         0x5764-0x579F  reconstructed
//   store_and_despawn_tail       0x57A0-0x57A6  exact
//   drift_left_expire_handler_copy 0x7124-0x7180  reconstructed
//   bounce_spawner_drop_copy     0x7198-0x73D0  reconstructed
//   drop_object_release_fall_copy 0x73E8-0x748B  reconstructed
//   walking_fallers_copy         0x74AC-0x753A  reconstructed
//   herald_follower_copy         0x7556-0x76DC  reconstructed
//   follower_idle_tail_copy      0x7764-0x77A6  reconstructed
// ---------------------------------------------------------------------------
void func_04_5124(gb_context* ctx) { object_behaviour_logic(ctx); }
static void object_behaviour_logic(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5124: L_5124: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_call(ctx, 0x423C, 0x5127);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5127: L_5127: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_call(ctx, 0x3416, 0x512A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x512A: L_512A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_call(ctx, 0x5B76, 0x512D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x512D: L_512D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x512F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x512F: L_512F: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(864);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x5131;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5131: L_5131: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5133: L_5133: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5135;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5135: L_5135: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(864);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5137;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5137: L_5137: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5139;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5139: L_5139: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x513B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513B: L_513B: {
        // INC A
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x513C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513C: L_513C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x513E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513E: L_513E: {
        // CP 0x32
        GBRT_COUNT_NATIVE(864);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x5140;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5140: L_5140: {
        // JR C,35
        GBRT_COUNT_NATIVE(864);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5165, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[864] && gb_rom_bank_of(ctx, 0x5165) == 0x04) goto L_5165;
            return;
        }
        gbrt_timed_jump(ctx, 0x5142, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5142: L_5142: {
        // CP 0x64
        GBRT_COUNT_NATIVE(864);
        gb_cp8(ctx, 0x64);
        ctx->pc = 0x5144;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5144: L_5144: {
        // JR NC,15
        GBRT_COUNT_NATIVE(864);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5155, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[864] && gb_rom_bank_of(ctx, 0x5155) == 0x04) goto L_5155;
            return;
        }
        gbrt_timed_jump(ctx, 0x5146, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5146: L_5146: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(864);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5149;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5149: L_5149: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(864);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x514B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514B: L_514B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x514D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514D: L_514D: {
        // AND 0x03
        GBRT_COUNT_NATIVE(864);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x514F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514F: L_514F: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(864);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5165, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[864] && gb_rom_bank_of(ctx, 0x5165) == 0x04) goto L_5165;
            return;
        }
        gbrt_timed_jump(ctx, 0x5151, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5151: L_5151: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(864);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5153;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5153: L_5153: {
        // JR 16
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_jump(ctx, 0x5165, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[864] && gb_rom_bank_of(ctx, 0x5165) == 0x04) goto L_5165;
        return;
    }
    case 0x5155: L_5155: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(864);
        ctx->a = 0x7F;
        ctx->pc = 0x5157;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5157: L_5157: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5159: L_5159: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x515B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515B: L_515B: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x515E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515E: L_515E: {
        // DEC A
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x515F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515F: L_515F: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x5162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5162: L_5162: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5165: L_5165: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_call(ctx, 0x5BAB, 0x5168);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5168: L_5168: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_call(ctx, 0x3457, 0x516B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x516B: L_516B: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x516D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516D: L_516D: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(864);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x516F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516F: L_516F: {
        // LD L,A
        GBRT_COUNT_NATIVE(864);
        ctx->l = ctx->a;
        ctx->pc = 0x5170;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5170: L_5170: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5172;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5172: L_5172: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(864);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5174: L_5174: {
        // LD H,A
        GBRT_COUNT_NATIVE(864);
        ctx->h = ctx->a;
        ctx->pc = 0x5175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5175: L_5175: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(864);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5176: L_5176: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(864);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x5178;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5178: L_5178: {
        // RET NZ
        GBRT_COUNT_NATIVE(864);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5179, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5179: L_5179: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x517C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517C: L_517C: {
        // DEC A
        GBRT_COUNT_NATIVE(864);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x517D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517D: L_517D: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(864);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x5180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5180: L_5180: {
        // RET
        GBRT_COUNT_NATIVE(864);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5198: L_5198: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x519A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519A: L_519A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(865);
        ctx->a = 0x01;
        ctx->pc = 0x519C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519C: L_519C: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x519E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519E: L_519E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x51A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A0: L_51A0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x51A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A2: L_51A2: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x51A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A4: L_51A4: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x51A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A6: L_51A6: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x51A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A8: L_51A8: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x51AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AA: L_51AA: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(865);
        ctx->a = 0x05;
        ctx->pc = 0x51AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AC: L_51AC: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x51AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AE: L_51AE: {
        // RST 08H
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_rst(ctx, 0x0008, 0x51AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x51B4: L_51B4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(865);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x51B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B5: L_51B5: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_call(ctx, 0x4316, 0x51B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x51B8: L_51B8: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x51BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BB: L_51BB: {
        // DEC A
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x51BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BC: L_51BC: {
        // CP (HL)
        GBRT_COUNT_NATIVE(865);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x51BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BD: L_51BD: {
        // JR NC,9
        GBRT_COUNT_NATIVE(865);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x51C8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x51C8) == 0x04) goto L_51C8;
            return;
        }
        gbrt_timed_jump(ctx, 0x51BF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BF: L_51BF: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x51C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C2: L_51C2: {
        // CP (HL)
        GBRT_COUNT_NATIVE(865);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x51C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C3: L_51C3: {
        // JR C,3
        GBRT_COUNT_NATIVE(865);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x51C8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x51C8) == 0x04) goto L_51C8;
            return;
        }
        gbrt_timed_jump(ctx, 0x51C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C5: L_51C5: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_call(ctx, 0x5E1B, 0x51C8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x51C8: L_51C8: {
        // POP BC
        GBRT_COUNT_NATIVE(865);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x51C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C9: L_51C9: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x51CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CB: L_51CB: {
        // AND A
        GBRT_COUNT_NATIVE(865);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x51CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CC: L_51CC: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(865);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x51E0) == 0x04) goto L_51E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x51CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CE: L_51CE: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(865);
        ctx->a = 0x10;
        ctx->pc = 0x51D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D0: L_51D0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x51D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D2: L_51D2: {
        // LD A,B
        GBRT_COUNT_NATIVE(865);
        ctx->a = ctx->b;
        ctx->pc = 0x51D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D3: L_51D3: {
        // SUB 0x1A
        GBRT_COUNT_NATIVE(865);
        gb_sub8(ctx, 0x1A);
        ctx->pc = 0x51D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D5: L_51D5: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x51D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D7: L_51D7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(865);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x51D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D9: L_51D9: {
        // JR Z,5
        GBRT_COUNT_NATIVE(865);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x51E0) == 0x04) goto L_51E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x51DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DB: L_51DB: {
        // XOR A
        GBRT_COUNT_NATIVE(865);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x51DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DC: L_51DC: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x51DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DE: L_51DE: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x51E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E0: L_51E0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x51E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E2: L_51E2: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x51E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E4: L_51E4: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x51E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E6: L_51E6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x51E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E8: L_51E8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x51EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EA: L_51EA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x51EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EC: L_51EC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x51EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EE: L_51EE: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(865);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x51F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F0: L_51F0: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x51F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F2: L_51F2: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x51F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F4: L_51F4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(865);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x51F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F6: L_51F6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x51F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F8: L_51F8: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x51FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FA: L_51FA: {
        // INC A
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x51FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FB: L_51FB: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x51FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FD: L_51FD: {
        // CP 0x64
        GBRT_COUNT_NATIVE(865);
        gb_cp8(ctx, 0x64);
        ctx->pc = 0x51FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FF: L_51FF: {
        // JR C,33
        GBRT_COUNT_NATIVE(865);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5222, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x5222) == 0x04) goto L_5222;
            return;
        }
        gbrt_timed_jump(ctx, 0x5201, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5201: L_5201: {
        // CP 0x96
        GBRT_COUNT_NATIVE(865);
        gb_cp8(ctx, 0x96);
        ctx->pc = 0x5203;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5203: L_5203: {
        // JR C,16
        GBRT_COUNT_NATIVE(865);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5215, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x5215) == 0x04) goto L_5215;
            return;
        }
        gbrt_timed_jump(ctx, 0x5205, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5205: L_5205: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(865);
        ctx->a = 0x7F;
        ctx->pc = 0x5207;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5207: L_5207: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5209: L_5209: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x520B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520B: L_520B: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x520E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520E: L_520E: {
        // DEC A
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x520F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520F: L_520F: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x5212;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5212: L_5212: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5215: L_5215: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(865);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5218;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5218: L_5218: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(865);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x521A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521A: L_521A: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x521C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521C: L_521C: {
        // AND 0x03
        GBRT_COUNT_NATIVE(865);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x521E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521E: L_521E: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(865);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5222, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[865] && gb_rom_bank_of(ctx, 0x5222) == 0x04) goto L_5222;
            return;
        }
        gbrt_timed_jump(ctx, 0x5220, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5220: L_5220: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(865);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5222;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5222: L_5222: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_call(ctx, 0x5BAB, 0x5225);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5225: L_5225: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_call(ctx, 0x3457, 0x5228);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5228: L_5228: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x522A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522A: L_522A: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(865);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x522C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522C: L_522C: {
        // LD L,A
        GBRT_COUNT_NATIVE(865);
        ctx->l = ctx->a;
        ctx->pc = 0x522D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522D: L_522D: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x522F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522F: L_522F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(865);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5231;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5231: L_5231: {
        // LD H,A
        GBRT_COUNT_NATIVE(865);
        ctx->h = ctx->a;
        ctx->pc = 0x5232;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5232: L_5232: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(865);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5233: L_5233: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(865);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x5235;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5235: L_5235: {
        // RET NZ
        GBRT_COUNT_NATIVE(865);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5236, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5236: L_5236: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x5239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5239: L_5239: {
        // DEC A
        GBRT_COUNT_NATIVE(865);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x523A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523A: L_523A: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(865);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x523D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523D: L_523D: {
        // RET
        GBRT_COUNT_NATIVE(865);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5246: L_5246: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_call(ctx, 0x5B76, 0x5249);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5249: L_5249: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x524B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524B: L_524B: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(866);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x524D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524D: L_524D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x524F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524F: L_524F: {
        // JP NC,0x57A0
        GBRT_COUNT_NATIVE(866);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5252, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5252: L_5252: {
        // LD HL,0x523E
        GBRT_COUNT_NATIVE(866);
        ctx->hl = 0x523E;
        ctx->pc = 0x5255;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5255: L_5255: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_call(ctx, 0x3320, 0x5258);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x5258: L_5258: {
        // LD C,0x28
        GBRT_COUNT_NATIVE(866);
        ctx->c = 0x28;
        ctx->pc = 0x525A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525A: L_525A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(866);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x525B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525B: L_525B: {
        // CP 0x01
        GBRT_COUNT_NATIVE(866);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x525D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525D: L_525D: {
        // JR Z,56
        GBRT_COUNT_NATIVE(866);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5297, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x5297) == 0x04) goto L_5297;
            return;
        }
        gbrt_timed_jump(ctx, 0x525F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525F: L_525F: {
        // CP 0x02
        GBRT_COUNT_NATIVE(866);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5261: L_5261: {
        // JR NZ,46
        GBRT_COUNT_NATIVE(866);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x5291) == 0x04) goto L_5291;
            return;
        }
        gbrt_timed_jump(ctx, 0x5263, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5263: L_5263: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(866);
        ctx->c = 0x0A;
        ctx->pc = 0x5265;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5265: L_5265: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x5268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5268: L_5268: {
        // CP 0x01
        GBRT_COUNT_NATIVE(866);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x526A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526A: L_526A: {
        // JR Z,37
        GBRT_COUNT_NATIVE(866);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x5291) == 0x04) goto L_5291;
            return;
        }
        gbrt_timed_jump(ctx, 0x526C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526C: L_526C: {
        // INC A
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x526D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526D: L_526D: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x5270;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5270: L_5270: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5272: L_5272: {
        // ADD A,0xF6
        GBRT_COUNT_NATIVE(866);
        gb_add8(ctx, 0xF6);
        ctx->pc = 0x5274;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5274: L_5274: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5276: L_5276: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5278;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5278: L_5278: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(866);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x527A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527A: L_527A: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x527C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527C: L_527C: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x527E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527E: L_527E: {
        // ADD A,0xF8
        GBRT_COUNT_NATIVE(866);
        gb_add8(ctx, 0xF8);
        ctx->pc = 0x5280;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5280: L_5280: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5282: L_5282: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5284: L_5284: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(866);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5286;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5286: L_5286: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5288;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5288: L_5288: {
        // PUSH BC
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5289: L_5289: {
        // LD HL,0x0608
        GBRT_COUNT_NATIVE(866);
        ctx->hl = 0x0608;
        ctx->pc = 0x528C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528C: L_528C: {
        // RST 08H
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_rst(ctx, 0x0008, 0x528D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5291: L_5291: {
        // LD A,C
        GBRT_COUNT_NATIVE(866);
        ctx->a = ctx->c;
        ctx->pc = 0x5292;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5292: L_5292: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5294: L_5294: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5297: L_5297: {
        // LD HL,0xFFF7
        GBRT_COUNT_NATIVE(866);
        ctx->hl = 0xFFF7;
        ctx->pc = 0x529A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529A: L_529A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x529C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529C: L_529C: {
        // CP (HL)
        GBRT_COUNT_NATIVE(866);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x529D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529D: L_529D: {
        // JR C,14
        GBRT_COUNT_NATIVE(866);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x52AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x52AD) == 0x04) goto L_52AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x529F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529F: L_529F: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(866);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x52A7) == 0x04) goto L_52A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x52A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A1: L_52A1: {
        // DEC HL
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x52A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A2: L_52A2: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x52A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A4: L_52A4: {
        // CP (HL)
        GBRT_COUNT_NATIVE(866);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x52A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A5: L_52A5: {
        // JR C,6
        GBRT_COUNT_NATIVE(866);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x52AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x52AD) == 0x04) goto L_52AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x52A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A7: L_52A7: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x52AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AA: L_52AA: {
        // AND A
        GBRT_COUNT_NATIVE(866);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x52AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AB: L_52AB: {
        // JR Z,-28
        GBRT_COUNT_NATIVE(866);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[866] && gb_rom_bank_of(ctx, 0x5291) == 0x04) goto L_5291;
            return;
        }
        gbrt_timed_jump(ctx, 0x52AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AD: L_52AD: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(866);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x52AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AF: L_52AF: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(866);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x52B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B1: L_52B1: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(866);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x52B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B3: L_52B3: {
        // JR -36
        GBRT_COUNT_NATIVE(866);
        gbrt_timed_jump(ctx, 0x5291, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[866] && gb_rom_bank_of(ctx, 0x5291) == 0x04) goto L_5291;
        return;
    }
    case 0x52B5: L_52B5: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_call(ctx, 0x5B76, 0x52B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x52B8: L_52B8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x52BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BA: L_52BA: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(867);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x52BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BC: L_52BC: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x52BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BE: L_52BE: {
        // JP NC,0x57A0
        GBRT_COUNT_NATIVE(867);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x52C1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C1: L_52C1: {
        // LD HL,0x5242
        GBRT_COUNT_NATIVE(867);
        ctx->hl = 0x5242;
        ctx->pc = 0x52C4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C4: L_52C4: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_call(ctx, 0x3320, 0x52C7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x52C7: L_52C7: {
        // LD C,0x28
        GBRT_COUNT_NATIVE(867);
        ctx->c = 0x28;
        ctx->pc = 0x52C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C9: L_52C9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(867);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x52CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CA: L_52CA: {
        // CP 0x03
        GBRT_COUNT_NATIVE(867);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x52CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CC: L_52CC: {
        // JR Z,48
        GBRT_COUNT_NATIVE(867);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x52FE) == 0x04) goto L_52FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x52CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CE: L_52CE: {
        // CP 0x02
        GBRT_COUNT_NATIVE(867);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x52D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D0: L_52D0: {
        // JR NZ,38
        GBRT_COUNT_NATIVE(867);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x52F8) == 0x04) goto L_52F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x52D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D2: L_52D2: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(867);
        ctx->c = 0x0A;
        ctx->pc = 0x52D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D4: L_52D4: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x52D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D7: L_52D7: {
        // CP 0x01
        GBRT_COUNT_NATIVE(867);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x52D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D9: L_52D9: {
        // JR Z,29
        GBRT_COUNT_NATIVE(867);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x52F8) == 0x04) goto L_52F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x52DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52DB: L_52DB: {
        // INC A
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x52DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52DC: L_52DC: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x52DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52DF: L_52DF: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x52E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E1: L_52E1: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x52E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E3: L_52E3: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x52E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E5: L_52E5: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x52E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E7: L_52E7: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x52E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E9: L_52E9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x52EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52EB: L_52EB: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x52ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52ED: L_52ED: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x52EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52EF: L_52EF: {
        // PUSH BC
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x52F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F0: L_52F0: {
        // LD HL,0x0507
        GBRT_COUNT_NATIVE(867);
        ctx->hl = 0x0507;
        ctx->pc = 0x52F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F3: L_52F3: {
        // RST 08H
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_rst(ctx, 0x0008, 0x52F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x52F8: L_52F8: {
        // LD A,C
        GBRT_COUNT_NATIVE(867);
        ctx->a = ctx->c;
        ctx->pc = 0x52F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F9: L_52F9: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x52FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52FB: L_52FB: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x52FE: L_52FE: {
        // LD HL,0xFFF7
        GBRT_COUNT_NATIVE(867);
        ctx->hl = 0xFFF7;
        ctx->pc = 0x5301;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5301: L_5301: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5303: L_5303: {
        // CP (HL)
        GBRT_COUNT_NATIVE(867);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5304: L_5304: {
        // JR C,14
        GBRT_COUNT_NATIVE(867);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5314, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x5314) == 0x04) goto L_5314;
            return;
        }
        gbrt_timed_jump(ctx, 0x5306, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5306: L_5306: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(867);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x530E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x530E) == 0x04) goto L_530E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5308, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5308: L_5308: {
        // DEC HL
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x5309;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5309: L_5309: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x530B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530B: L_530B: {
        // CP (HL)
        GBRT_COUNT_NATIVE(867);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x530C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530C: L_530C: {
        // JR C,6
        GBRT_COUNT_NATIVE(867);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5314, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x5314) == 0x04) goto L_5314;
            return;
        }
        gbrt_timed_jump(ctx, 0x530E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530E: L_530E: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x5311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5311: L_5311: {
        // AND A
        GBRT_COUNT_NATIVE(867);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5312;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5312: L_5312: {
        // JR Z,-28
        GBRT_COUNT_NATIVE(867);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[867] && gb_rom_bank_of(ctx, 0x52F8) == 0x04) goto L_52F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5314, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5314: L_5314: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(867);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5316;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5316: L_5316: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(867);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x5318;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5318: L_5318: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(867);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x531A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531A: L_531A: {
        // JR -36
        GBRT_COUNT_NATIVE(867);
        gbrt_timed_jump(ctx, 0x52F8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[867] && gb_rom_bank_of(ctx, 0x52F8) == 0x04) goto L_52F8;
        return;
    }
    case 0x5321: L_5321: {
        // LD A,L
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->l;
        ctx->pc = 0x5322;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5322: L_5322: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x5324;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5324: L_5324: {
        // LD A,H
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->h;
        ctx->pc = 0x5325;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5325: L_5325: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x5327;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5327: L_5327: {
        // JP 0x5345
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x5345, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x5345) == 0x04) goto L_5345;
        return;
    }
    case 0x5331: L_5331: {
        // LD A,L
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->l;
        ctx->pc = 0x5332;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5332: L_5332: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x5334;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5334: L_5334: {
        // LD A,H
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->h;
        ctx->pc = 0x5335;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5335: L_5335: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x5337;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5337: L_5337: {
        // JR 12
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x5345, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x5345) == 0x04) goto L_5345;
        return;
    }
    case 0x533C: L_533C: {
        // LD HL,0x5339
        GBRT_COUNT_NATIVE(868);
        ctx->hl = 0x5339;
        ctx->pc = 0x533F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533F: L_533F: {
        // LD A,L
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->l;
        ctx->pc = 0x5340;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5340: L_5340: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x5342;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5342: L_5342: {
        // LD A,H
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->h;
        ctx->pc = 0x5343;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5343: L_5343: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x5345;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5345: L_5345: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_call(ctx, 0x5B76, 0x5348);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5348: L_5348: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x534A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534A: L_534A: {
        // DEC A
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x534B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534B: L_534B: {
        // JP Z,0x540C
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x540C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x540C) == 0x04) goto L_540C;
            return;
        }
        gbrt_timed_jump(ctx, 0x534E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534E: L_534E: {
        // DEC A
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x534F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534F: L_534F: {
        // JP Z,0x544F
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x544F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x544F) == 0x04) goto L_544F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5352, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5352: L_5352: {
        // DEC A
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5353;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5353: L_5353: {
        // JP Z,0x546D
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x546D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x546D) == 0x04) goto L_546D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5356, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5356: L_5356: {
        // DEC A
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5357;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5357: L_5357: {
        // JP Z,0x53B8
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53B8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x53B8) == 0x04) goto L_53B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x535A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535A: L_535A: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x535C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535C: L_535C: {
        // SUB 0x17
        GBRT_COUNT_NATIVE(868);
        gb_sub8(ctx, 0x17);
        ctx->pc = 0x535E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535E: L_535E: {
        // JR Z,3
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5363, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x5363) == 0x04) goto L_5363;
            return;
        }
        gbrt_timed_jump(ctx, 0x5360, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5360: L_5360: {
        // INC A
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5361;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5361: L_5361: {
        // JR NZ,37
        GBRT_COUNT_NATIVE(868);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5388, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x5388) == 0x04) goto L_5388;
            return;
        }
        gbrt_timed_jump(ctx, 0x5363, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5363: L_5363: {
        // LD HL,0xFFF9
        GBRT_COUNT_NATIVE(868);
        ctx->hl = 0xFFF9;
        ctx->pc = 0x5366;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5366: L_5366: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5368: L_5368: {
        // CP (HL)
        GBRT_COUNT_NATIVE(868);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5369;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5369: L_5369: {
        // JR C,17
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x537C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x537C) == 0x04) goto L_537C;
            return;
        }
        gbrt_timed_jump(ctx, 0x536B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536B: L_536B: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(868);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5373, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x5373) == 0x04) goto L_5373;
            return;
        }
        gbrt_timed_jump(ctx, 0x536D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536D: L_536D: {
        // DEC HL
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x536E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536E: L_536E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5370;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5370: L_5370: {
        // CP (HL)
        GBRT_COUNT_NATIVE(868);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5371: L_5371: {
        // JR C,9
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x537C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x537C) == 0x04) goto L_537C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5373, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5373: L_5373: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x7F;
        ctx->pc = 0x5375;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5375: L_5375: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5377: L_5377: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5379: L_5379: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x537C: L_537C: {
        // CALL 0x548C
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_call(ctx, 0x548C, 0x537F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[883] && gb_rom_bank_of(ctx, 0x548C) == 0x04) return func_04_548c(ctx);
        return;
    }
    case 0x537F: L_537F: {
        // JR C,25
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x539A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x539A) == 0x04) goto L_539A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5381, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5381: L_5381: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x04;
        ctx->pc = 0x5383;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5383: L_5383: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5385: L_5385: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x5388: L_5388: {
        // CALL 0x548C
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_call(ctx, 0x548C, 0x538B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[883] && gb_rom_bank_of(ctx, 0x548C) == 0x04) return func_04_548c(ctx);
        return;
    }
    case 0x538B: L_538B: {
        // JP NC,0x5489
        GBRT_COUNT_NATIVE(868);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x538E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538E: L_538E: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x5390;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5390: L_5390: {
        // CP 0x05
        GBRT_COUNT_NATIVE(868);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x5392;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5392: L_5392: {
        // JR NZ,99
        GBRT_COUNT_NATIVE(868);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x53F7) == 0x04) goto L_53F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5394, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5394: L_5394: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x04;
        ctx->pc = 0x5396;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5396: L_5396: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5398: L_5398: {
        // JR 26
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x53B4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x53B4) == 0x04) goto L_53B4;
        return;
    }
    case 0x539A: L_539A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x00;
        ctx->pc = 0x539C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539C: L_539C: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x539E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539E: L_539E: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x53A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A1: L_53A1: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(868);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x53A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A3: L_53A3: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x53A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A5: L_53A5: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x53A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A8: L_53A8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(868);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x53AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AA: L_53AA: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x53AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AC: L_53AC: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x50;
        ctx->pc = 0x53AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AE: L_53AE: {
        // JR 2
        GBRT_COUNT_NATIVE(868);
        gbrt_timed_jump(ctx, 0x53B2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x53B2) == 0x04) goto L_53B2;
        return;
    }
    case 0x53B0: L_53B0: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x3C;
        ctx->pc = 0x53B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B2: L_53B2: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x53B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B4: L_53B4: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(868);
        ctx->a = 0x04;
        ctx->pc = 0x53B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B6: L_53B6: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x53B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B8: L_53B8: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x53BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BA: L_53BA: {
        // AND A
        GBRT_COUNT_NATIVE(868);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x53BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BB: L_53BB: {
        // JP Z,0x53F7
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53F7, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x53F7) == 0x04) goto L_53F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x53BE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BE: L_53BE: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(868);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x53C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C0: L_53C0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(868);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x53C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C2: L_53C2: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(868);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x53C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C4: L_53C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(868);
        ctx->b = ctx->a;
        ctx->pc = 0x53C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C5: L_53C5: {
        // AND 0x01
        GBRT_COUNT_NATIVE(868);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x53C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C7: L_53C7: {
        // JP NZ,0x5489
        GBRT_COUNT_NATIVE(868);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x53CA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CA: L_53CA: {
        // LD A,B
        GBRT_COUNT_NATIVE(868);
        ctx->a = ctx->b;
        ctx->pc = 0x53CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CB: L_53CB: {
        // AND 0x07
        GBRT_COUNT_NATIVE(868);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x53CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CD: L_53CD: {
        // CP 0x03
        GBRT_COUNT_NATIVE(868);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x53CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CF: L_53CF: {
        // JR C,23
        GBRT_COUNT_NATIVE(868);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x53E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x53E8) == 0x04) goto L_53E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x53D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x53E8: L_53E8: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x53EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EA: L_53EA: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(869);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x53EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EC: L_53EC: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x53EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EE: L_53EE: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x53F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F0: L_53F0: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(869);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x53F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F2: L_53F2: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x53F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F4: L_53F4: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x53F7: L_53F7: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x20;
        ctx->pc = 0x53F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F9: L_53F9: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x53FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FB: L_53FB: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x10;
        ctx->pc = 0x53FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FD: L_53FD: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x53FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FF: L_53FF: {
        // XOR A
        GBRT_COUNT_NATIVE(869);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5400;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5400: L_5400: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5402;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5402: L_5402: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x01;
        ctx->pc = 0x5404;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5404: L_5404: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5406;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5406: L_5406: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x0D;
        ctx->pc = 0x5408;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5408: L_5408: {
        // RST 10H
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_rst(ctx, 0x0010, 0x5409);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x5409: L_5409: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x540C: L_540C: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x03;
        ctx->pc = 0x540E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540E: L_540E: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x5410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5410: L_5410: {
        // RST 08H
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_rst(ctx, 0x0008, 0x5411);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5417: L_5417: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_call(ctx, 0x4316, 0x541A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x541A: L_541A: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x541D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541D: L_541D: {
        // DEC A
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x541E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541E: L_541E: {
        // CP (HL)
        GBRT_COUNT_NATIVE(869);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x541F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541F: L_541F: {
        // JR NC,9
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x542A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x542A) == 0x04) goto L_542A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5421, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5421: L_5421: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x5424;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5424: L_5424: {
        // CP (HL)
        GBRT_COUNT_NATIVE(869);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5425: L_5425: {
        // JR C,3
        GBRT_COUNT_NATIVE(869);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x542A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x542A) == 0x04) goto L_542A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5427, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5427: L_5427: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_call(ctx, 0x5E1B, 0x542A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x542A: L_542A: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x542C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542C: L_542C: {
        // AND A
        GBRT_COUNT_NATIVE(869);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x542D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542D: L_542D: {
        // JP NZ,0x5489
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x5430, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5430: L_5430: {
        // XOR A
        GBRT_COUNT_NATIVE(869);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5431;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5431: L_5431: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5433;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5433: L_5433: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5435;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5435: L_5435: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x02;
        ctx->pc = 0x5437;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5437: L_5437: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5439: L_5439: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x11;
        ctx->pc = 0x543B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543B: L_543B: {
        // RST 10H
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_rst(ctx, 0x0010, 0x543C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x543C: L_543C: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x543E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543E: L_543E: {
        // CP 0x05
        GBRT_COUNT_NATIVE(869);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x5440;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5440: L_5440: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x544F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x544F) == 0x04) goto L_544F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5442, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5442: L_5442: {
        // XOR A
        GBRT_COUNT_NATIVE(869);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5443: L_5443: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5445;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5445: L_5445: {
        // JP 0x53B0
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_jump(ctx, 0x53B0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x53B0) == 0x04) goto L_53B0;
        return;
    }
    case 0x5448: L_5448: {
        // XOR A
        GBRT_COUNT_NATIVE(869);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5449;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5449: L_5449: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x544B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544B: L_544B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x544D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544D: L_544D: {
        // JR 58
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_jump(ctx, 0x5489, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x544F: L_544F: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5451: L_5451: {
        // INC A
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5452: L_5452: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5454;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5454: L_5454: {
        // CP 0x03
        GBRT_COUNT_NATIVE(869);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x5456;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5456: L_5456: {
        // JR NZ,49
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x5458, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5458: L_5458: {
        // XOR A
        GBRT_COUNT_NATIVE(869);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5459;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5459: L_5459: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x545B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545B: L_545B: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x545D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545D: L_545D: {
        // LD L,A
        GBRT_COUNT_NATIVE(869);
        ctx->l = ctx->a;
        ctx->pc = 0x545E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545E: L_545E: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x5460;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5460: L_5460: {
        // LD H,A
        GBRT_COUNT_NATIVE(869);
        ctx->h = ctx->a;
        ctx->pc = 0x5461;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5461: L_5461: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_call(ctx, 0x3320, 0x5464);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x5464: L_5464: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5466: L_5466: {
        // AND A
        GBRT_COUNT_NATIVE(869);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5467: L_5467: {
        // JR Z,32
        GBRT_COUNT_NATIVE(869);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x5469, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5469: L_5469: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x03;
        ctx->pc = 0x546B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546B: L_546B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x546D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546D: L_546D: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(869);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5470;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5470: L_5470: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(869);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5472;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5472: L_5472: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5474: L_5474: {
        // AND 0x03
        GBRT_COUNT_NATIVE(869);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5476;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5476: L_5476: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x5478, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5478: L_5478: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(869);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x547A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547A: L_547A: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x547C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547C: L_547C: {
        // INC A
        GBRT_COUNT_NATIVE(869);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x547D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547D: L_547D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x547F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547F: L_547F: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(869);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x5481;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5481: L_5481: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(869);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x5483, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5483: L_5483: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(869);
        ctx->a = 0x7F;
        ctx->pc = 0x5485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5485: L_5485: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5487;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5487: L_5487: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(869);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5489: L_5489: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(869);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x54AC: L_54AC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_call(ctx, 0x423C, 0x54AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x54AF: L_54AF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_call(ctx, 0x3416, 0x54B2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x54B2: L_54B2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_call(ctx, 0x5B76, 0x54B5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x54B5: L_54B5: {
        // CALL 0x553B
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_call(ctx, 0x553B, 0x54B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[884] && gb_rom_bank_of(ctx, 0x553B) == 0x04) return func_04_553b(ctx);
        return;
    }
    case 0x54B8: L_54B8: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_call(ctx, 0x2F46, 0x54BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x54BB: L_54BB: {
        // JP 0x54CD
        GBRT_COUNT_NATIVE(870);
        gbrt_timed_jump(ctx, 0x54CD, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[872] && gb_rom_bank_of(ctx, 0x54CD) == 0x04) goto L_54CD;
        return;
    }
    case 0x54BE: L_54BE: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(871);
        gbrt_timed_call(ctx, 0x423C, 0x54C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x54C1: L_54C1: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(871);
        gbrt_timed_call(ctx, 0x3416, 0x54C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x54C4: L_54C4: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(871);
        gbrt_timed_call(ctx, 0x5B76, 0x54C7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x54C7: L_54C7: {
        // CALL 0x553B
        GBRT_COUNT_NATIVE(871);
        gbrt_timed_call(ctx, 0x553B, 0x54CA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[884] && gb_rom_bank_of(ctx, 0x553B) == 0x04) return func_04_553b(ctx);
        return;
    }
    case 0x54CA: L_54CA: {
        // CALL 0x2F51
        GBRT_COUNT_NATIVE(871);
        gbrt_timed_call(ctx, 0x2F51, 0x54CD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[235] && gb_rom_bank_of(ctx, 0x2F51) == 0x00) return func_2f51(ctx);
        return;
    }
    case 0x54CD: L_54CD: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x54CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CF: L_54CF: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(872);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x54D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D1: L_54D1: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(872);
        ctx->a = 0x03;
        ctx->pc = 0x54D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D3: L_54D3: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(872);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x54D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D5: L_54D5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x54D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D7: L_54D7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(872);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x54D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D9: L_54D9: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x54DC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DC: L_54DC: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x54DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DF: L_54DF: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(872);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x54E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E1: L_54E1: {
        // LD C,A
        GBRT_COUNT_NATIVE(872);
        ctx->c = ctx->a;
        ctx->pc = 0x54E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E2: L_54E2: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x54E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E5: L_54E5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(872);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x54E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E7: L_54E7: {
        // LD B,A
        GBRT_COUNT_NATIVE(872);
        ctx->b = ctx->a;
        ctx->pc = 0x54E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E8: L_54E8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x54EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EA: L_54EA: {
        // CP B
        GBRT_COUNT_NATIVE(872);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x54EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EB: L_54EB: {
        // JR C,10
        GBRT_COUNT_NATIVE(872);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x54F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x54F7) == 0x04) goto L_54F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x54ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54ED: L_54ED: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x54F0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F0: L_54F0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x54F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F2: L_54F2: {
        // CP C
        GBRT_COUNT_NATIVE(872);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x54F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F3: L_54F3: {
        // JR Z,2
        GBRT_COUNT_NATIVE(872);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x54F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x54F7) == 0x04) goto L_54F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x54F5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F5: L_54F5: {
        // JR NC,56
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x552F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x552F) == 0x04) goto L_552F;
            return;
        }
        gbrt_timed_jump(ctx, 0x54F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F7: L_54F7: {
        // RST 08H
        GBRT_COUNT_NATIVE(872);
        gbrt_timed_rst(ctx, 0x0008, 0x54F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x54FE: L_54FE: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5501;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5501: L_5501: {
        // DEC A
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5502;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5502: L_5502: {
        // CP (HL)
        GBRT_COUNT_NATIVE(872);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5503;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5503: L_5503: {
        // JR NC,9
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x550E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x550E) == 0x04) goto L_550E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5505, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5505: L_5505: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x5508;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5508: L_5508: {
        // CP (HL)
        GBRT_COUNT_NATIVE(872);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5509;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5509: L_5509: {
        // JR C,3
        GBRT_COUNT_NATIVE(872);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x550E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x550E) == 0x04) goto L_550E;
            return;
        }
        gbrt_timed_jump(ctx, 0x550B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550B: L_550B: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(872);
        gbrt_timed_call(ctx, 0x5E1B, 0x550E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x550E: L_550E: {
        // CALL 0x301F
        GBRT_COUNT_NATIVE(872);
        gbrt_timed_call(ctx, 0x301F, 0x5511);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[229] && gb_rom_bank_of(ctx, 0x301F) == 0x00) return func_301f(ctx);
        return;
    }
    case 0x5511: L_5511: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(872);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5514;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5514: L_5514: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(872);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5516: L_5516: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5518;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5518: L_5518: {
        // INC A
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5519: L_5519: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(872);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x551B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551B: L_551B: {
        // CP 0x3C
        GBRT_COUNT_NATIVE(872);
        gb_cp8(ctx, 0x3C);
        ctx->pc = 0x551D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551D: L_551D: {
        // JP C,0x57A0
        GBRT_COUNT_NATIVE(872);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5520, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5520: L_5520: {
        // CP 0x6E
        GBRT_COUNT_NATIVE(872);
        gb_cp8(ctx, 0x6E);
        ctx->pc = 0x5522;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5522: L_5522: {
        // JR NC,14
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5532, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[872] && gb_rom_bank_of(ctx, 0x5532) == 0x04) goto L_5532;
            return;
        }
        gbrt_timed_jump(ctx, 0x5524, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5524: L_5524: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(872);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5526;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5526: L_5526: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(872);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5528;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5528: L_5528: {
        // AND 0x03
        GBRT_COUNT_NATIVE(872);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x552A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552A: L_552A: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(872);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x552D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552D: L_552D: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(872);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x552F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552F: L_552F: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(872);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5532: L_5532: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(872);
        ctx->a = 0x7F;
        ctx->pc = 0x5534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5534: L_5534: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(872);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5536;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5536: L_5536: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(872);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5538: L_5538: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(872);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5556: L_5556: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_call(ctx, 0x423C, 0x5559);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5559: L_5559: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_call(ctx, 0x5B76, 0x555C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x555C: L_555C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x555E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555E: L_555E: {
        // AND A
        GBRT_COUNT_NATIVE(873);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x555F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555F: L_555F: {
        // JR NZ,27
        GBRT_COUNT_NATIVE(873);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x557C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x557C) == 0x04) goto L_557C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5561, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5561: L_5561: {
        // LD HL,0xFFF6
        GBRT_COUNT_NATIVE(873);
        ctx->hl = 0xFFF6;
        ctx->pc = 0x5564;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5564: L_5564: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5566;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5566: L_5566: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(873);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x5567;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5567: L_5567: {
        // INC HL
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5568;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5568: L_5568: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x556A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556A: L_556A: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(873);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x556B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556B: L_556B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(873);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x556D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556D: L_556D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(873);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5578, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x5578) == 0x04) goto L_5578;
            return;
        }
        gbrt_timed_jump(ctx, 0x556F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556F: L_556F: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(873);
        ctx->a = 0x7F;
        ctx->pc = 0x5571;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5571: L_5571: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5573;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5573: L_5573: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5575;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5575: L_5575: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5578: L_5578: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(873);
        ctx->a = 0x01;
        ctx->pc = 0x557A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557A: L_557A: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x557C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557C: L_557C: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x557E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557E: L_557E: {
        // AND A
        GBRT_COUNT_NATIVE(873);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x557F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557F: L_557F: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(873);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x55B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x55B7) == 0x04) goto L_55B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5581, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5581: L_5581: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 16);
        ctx->pc = 0x5584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5584: L_5584: {
        // LD L,A
        GBRT_COUNT_NATIVE(873);
        ctx->l = ctx->a;
        ctx->pc = 0x5585;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5585: L_5585: {
        // LD A,(0xFFCE)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 16);
        ctx->pc = 0x5588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5588: L_5588: {
        // LD H,A
        GBRT_COUNT_NATIVE(873);
        ctx->h = ctx->a;
        ctx->pc = 0x5589;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5589: L_5589: {
        // PUSH HL
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x558A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558A: L_558A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x558C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558C: L_558C: {
        // ADD A,0x55
        GBRT_COUNT_NATIVE(873);
        gb_add8(ctx, 0x55);
        ctx->pc = 0x558E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558E: L_558E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5590: L_5590: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5592;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5592: L_5592: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(873);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5594;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5594: L_5594: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5596;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5596: L_5596: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5598: L_5598: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x559A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559A: L_559A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x559C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559C: L_559C: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x559E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559E: L_559E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x55A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A0: L_55A0: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x55A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A2: L_55A2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x55A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A4: L_55A4: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x55A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A6: L_55A6: {
        // LD HL,0x2A27
        GBRT_COUNT_NATIVE(873);
        ctx->hl = 0x2A27;
        ctx->pc = 0x55A9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A9: L_55A9: {
        // RST 08H
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_rst(ctx, 0x0008, 0x55AA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x55AF: L_55AF: {
        // RST 10H
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_rst(ctx, 0x0010, 0x55B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x55B0: L_55B0: {
        // POP HL
        GBRT_COUNT_NATIVE(873);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x55B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B1: L_55B1: {
        // LD A,L
        GBRT_COUNT_NATIVE(873);
        ctx->a = ctx->l;
        ctx->pc = 0x55B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B2: L_55B2: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x55B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B4: L_55B4: {
        // LD A,H
        GBRT_COUNT_NATIVE(873);
        ctx->a = ctx->h;
        ctx->pc = 0x55B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B5: L_55B5: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x55B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B7: L_55B7: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x55B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B9: L_55B9: {
        // INC A
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x55BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BA: L_55BA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x55BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BC: L_55BC: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(873);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x55BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BE: L_55BE: {
        // JR C,35
        GBRT_COUNT_NATIVE(873);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x55E3) == 0x04) goto L_55E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x55C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C0: L_55C0: {
        // LD A,0x1D
        GBRT_COUNT_NATIVE(873);
        ctx->a = 0x1D;
        ctx->pc = 0x55C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C2: L_55C2: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x55C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C4: L_55C4: {
        // LD B,0x01
        GBRT_COUNT_NATIVE(873);
        ctx->b = 0x01;
        ctx->pc = 0x55C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C6: L_55C6: {
        // CALL 0x5CCB
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_call(ctx, 0x5CCB, 0x55C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[838] && gb_rom_bank_of(ctx, 0x5CCB) == 0x04) return func_04_5ccb(ctx);
        return;
    }
    case 0x55C9: L_55C9: {
        // CP 0x07
        GBRT_COUNT_NATIVE(873);
        gb_cp8(ctx, 0x07);
        ctx->pc = 0x55CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CB: L_55CB: {
        // JP C,0x55D0
        GBRT_COUNT_NATIVE(873);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x55D0) == 0x04) goto L_55D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x55CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CE: L_55CE: {
        // LD C,0x06
        GBRT_COUNT_NATIVE(873);
        ctx->c = 0x06;
        ctx->pc = 0x55D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D0: L_55D0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x55D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D2: L_55D2: {
        // SUB C
        GBRT_COUNT_NATIVE(873);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D3: L_55D3: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x55D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D5: L_55D5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(873);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x55D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D7: L_55D7: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(873);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x55D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D9: L_55D9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(873);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x55DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DB: L_55DB: {
        // LD A,C
        GBRT_COUNT_NATIVE(873);
        ctx->a = ctx->c;
        ctx->pc = 0x55DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DC: L_55DC: {
        // CP 0x05
        GBRT_COUNT_NATIVE(873);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x55DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DE: L_55DE: {
        // JR C,3
        GBRT_COUNT_NATIVE(873);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x55E3) == 0x04) goto L_55E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x55E0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E0: L_55E0: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x55E3: L_55E3: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_call(ctx, 0x5BAB, 0x55E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x55E6: L_55E6: {
        // RET
        GBRT_COUNT_NATIVE(873);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x55F5: L_55F5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x423C, 0x55F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x55F8: L_55F8: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x5B76, 0x55FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x55FB: L_55FB: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x55FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FD: L_55FD: {
        // AND A
        GBRT_COUNT_NATIVE(874);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x55FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FE: L_55FE: {
        // JP Z,0x5764
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5764, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[875] && gb_rom_bank_of(ctx, 0x5764) == 0x04) goto L_5764;
            return;
        }
        gbrt_timed_jump(ctx, 0x5601, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5601: L_5601: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5604;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5604: L_5604: {
        // RES 0,(HL)
        GBRT_COUNT_NATIVE(874);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x01);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5606;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5606: L_5606: {
        // LD BC,0x0002
        GBRT_COUNT_NATIVE(874);
        ctx->bc = 0x0002;
        ctx->pc = 0x5609;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5609: L_5609: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x560C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560C: L_560C: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x560E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560E: L_560E: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x560F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560F: L_560F: {
        // LD E,A
        GBRT_COUNT_NATIVE(874);
        ctx->e = ctx->a;
        ctx->pc = 0x5610;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5610: L_5610: {
        // INC HL
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5611;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5611: L_5611: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5613: L_5613: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x5614;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5614: L_5614: {
        // LD D,A
        GBRT_COUNT_NATIVE(874);
        ctx->d = ctx->a;
        ctx->pc = 0x5615;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5615: L_5615: {
        // LD H,A
        GBRT_COUNT_NATIVE(874);
        ctx->h = ctx->a;
        ctx->pc = 0x5616;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5616: L_5616: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(874);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5618;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5618: L_5618: {
        // JR Z,7
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5621, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x5621) == 0x04) goto L_5621;
            return;
        }
        gbrt_timed_jump(ctx, 0x561A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561A: L_561A: {
        // LD A,E
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->e;
        ctx->pc = 0x561B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561B: L_561B: {
        // CPL
        GBRT_COUNT_NATIVE(874);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x561C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561C: L_561C: {
        // LD E,A
        GBRT_COUNT_NATIVE(874);
        ctx->e = ctx->a;
        ctx->pc = 0x561D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561D: L_561D: {
        // LD A,D
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->d;
        ctx->pc = 0x561E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561E: L_561E: {
        // CPL
        GBRT_COUNT_NATIVE(874);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x561F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561F: L_561F: {
        // LD D,A
        GBRT_COUNT_NATIVE(874);
        ctx->d = ctx->a;
        ctx->pc = 0x5620;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5620: L_5620: {
        // INC DE
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5621: L_5621: {
        // LD A,D
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->d;
        ctx->pc = 0x5622;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5622: L_5622: {
        // AND A
        GBRT_COUNT_NATIVE(874);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5623;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5623: L_5623: {
        // JR NZ,37
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x564A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x564A) == 0x04) goto L_564A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5625, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5625: L_5625: {
        // LD A,E
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->e;
        ctx->pc = 0x5626;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5626: L_5626: {
        // CP 0x02
        GBRT_COUNT_NATIVE(874);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5628: L_5628: {
        // JR NC,32
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x564A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x564A) == 0x04) goto L_564A;
            return;
        }
        gbrt_timed_jump(ctx, 0x562A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562A: L_562A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(874);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x562C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562C: L_562C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x5632) == 0x04) goto L_5632;
            return;
        }
        gbrt_timed_jump(ctx, 0x562E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562E: L_562E: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(874);
        ctx->c = 0x01;
        ctx->pc = 0x5630;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5630: L_5630: {
        // JR 24
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_jump(ctx, 0x564A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[874] && gb_rom_bank_of(ctx, 0x564A) == 0x04) goto L_564A;
        return;
    }
    case 0x5632: L_5632: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x5635;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5635: L_5635: {
        // AND A
        GBRT_COUNT_NATIVE(874);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5636;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5636: L_5636: {
        // JR Z,5
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x563D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x563D) == 0x04) goto L_563D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5638, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5638: L_5638: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x563B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563B: L_563B: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(874);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x563D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563D: L_563D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(874);
        ctx->a = 0x01;
        ctx->pc = 0x563F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563F: L_563F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5641;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5641: L_5641: {
        // LD HL,0x55F3
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0x55F3;
        ctx->pc = 0x5644;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5644: L_5644: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x3320, 0x5647);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x5647: L_5647: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x564A: L_564A: {
        // LD A,H
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->h;
        ctx->pc = 0x564B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564B: L_564B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(874);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x564D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564D: L_564D: {
        // JR Z,12
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x565B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x565B) == 0x04) goto L_565B;
            return;
        }
        gbrt_timed_jump(ctx, 0x564F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564F: L_564F: {
        // LD A,C
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->c;
        ctx->pc = 0x5650;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5650: L_5650: {
        // CPL
        GBRT_COUNT_NATIVE(874);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5651;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5651: L_5651: {
        // LD C,A
        GBRT_COUNT_NATIVE(874);
        ctx->c = ctx->a;
        ctx->pc = 0x5652;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5652: L_5652: {
        // LD A,B
        GBRT_COUNT_NATIVE(874);
        ctx->a = ctx->b;
        ctx->pc = 0x5653;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5653: L_5653: {
        // CPL
        GBRT_COUNT_NATIVE(874);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5654: L_5654: {
        // LD B,A
        GBRT_COUNT_NATIVE(874);
        ctx->b = ctx->a;
        ctx->pc = 0x5655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5655: L_5655: {
        // INC BC
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5656;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5656: L_5656: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x5659;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5659: L_5659: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(874);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x565B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565B: L_565B: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x565D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565D: L_565D: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(874);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x565F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565F: L_565F: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5661;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5661: L_5661: {
        // CP 0x10
        GBRT_COUNT_NATIVE(874);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5663;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5663: L_5663: {
        // JR C,11
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5670, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x5670) == 0x04) goto L_5670;
            return;
        }
        gbrt_timed_jump(ctx, 0x5665, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5665: L_5665: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(874);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5667;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5667: L_5667: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5669: L_5669: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(874);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x566B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566B: L_566B: {
        // JR Z,2
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x566F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x566F) == 0x04) goto L_566F;
            return;
        }
        gbrt_timed_jump(ctx, 0x566D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566D: L_566D: {
        // DEC BC
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x566E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566E: L_566E: {
        // DEC BC
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x566F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566F: L_566F: {
        // INC BC
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5670;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5670: L_5670: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5672: L_5672: {
        // ADD A,C
        GBRT_COUNT_NATIVE(874);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5673: L_5673: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5675;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5675: L_5675: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5677;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5677: L_5677: {
        // ADC A,B
        GBRT_COUNT_NATIVE(874);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5678;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5678: L_5678: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x567A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567A: L_567A: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x4316, 0x567D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x567D: L_567D: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5680;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5680: L_5680: {
        // DEC A
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5681;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5681: L_5681: {
        // CP (HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5682;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5682: L_5682: {
        // JR NC,15
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5693, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x5693) == 0x04) goto L_5693;
            return;
        }
        gbrt_timed_jump(ctx, 0x5684, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5684: L_5684: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x5687;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5687: L_5687: {
        // CP (HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5688: L_5688: {
        // JR C,9
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5693, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x5693) == 0x04) goto L_5693;
            return;
        }
        gbrt_timed_jump(ctx, 0x568A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568A: L_568A: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(874);
        ctx->de = 0xFFFF;
        ctx->pc = 0x568D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568D: L_568D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(874);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x568E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568E: L_568E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x568F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568F: L_568F: {
        // CP 0x28
        GBRT_COUNT_NATIVE(874);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x5691;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5691: L_5691: {
        // JR NC,20
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x56A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56A7) == 0x04) goto L_56A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5693, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5693: L_5693: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5695;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5695: L_5695: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5697;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5697: L_5697: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5699;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5699: L_5699: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x569B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569B: L_569B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(874);
        ctx->a = 0x01;
        ctx->pc = 0x569D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569D: L_569D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(874);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x569F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569F: L_569F: {
        // LD HL,0x55EA
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0x55EA;
        ctx->pc = 0x56A2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A2: L_56A2: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x3320, 0x56A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x56A5: L_56A5: {
        // JR 12
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_jump(ctx, 0x56B3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[874] && gb_rom_bank_of(ctx, 0x56B3) == 0x04) goto L_56B3;
        return;
    }
    case 0x56A7: L_56A7: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(874);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x56A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A9: L_56A9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(874);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x56AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AB: L_56AB: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56B3) == 0x04) goto L_56B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x56AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AD: L_56AD: {
        // LD HL,0x55EA
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0x55EA;
        ctx->pc = 0x56B0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B0: L_56B0: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x3320, 0x56B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x56B3: L_56B3: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(874);
        ctx->hl = 0xDD46;
        ctx->pc = 0x56B6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B6: L_56B6: {
        // LD B,0x08
        GBRT_COUNT_NATIVE(874);
        ctx->b = 0x08;
        ctx->pc = 0x56B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B8: L_56B8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x56B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B9: L_56B9: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(874);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x56BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BB: L_56BB: {
        // JR Z,22
        GBRT_COUNT_NATIVE(874);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56D3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56D3) == 0x04) goto L_56D3;
            return;
        }
        gbrt_timed_jump(ctx, 0x56BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BD: L_56BD: {
        // INC HL
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x56BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BE: L_56BE: {
        // INC HL
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x56BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BF: L_56BF: {
        // INC HL
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x56C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C0: L_56C0: {
        // INC HL
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x56C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C1: L_56C1: {
        // LD A,0x24
        GBRT_COUNT_NATIVE(874);
        ctx->a = 0x24;
        ctx->pc = 0x56C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C3: L_56C3: {
        // CP (HL)
        GBRT_COUNT_NATIVE(874);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x56C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C4: L_56C4: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56C9) == 0x04) goto L_56C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x56C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C6: L_56C6: {
        // CALL 0x56DD
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_call(ctx, 0x56DD, 0x56C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[885] && gb_rom_bank_of(ctx, 0x56DD) == 0x04) return func_04_56dd(ctx);
        return;
    }
    case 0x56C9: L_56C9: {
        // LD DE,0x000C
        GBRT_COUNT_NATIVE(874);
        ctx->de = 0x000C;
        ctx->pc = 0x56CC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CC: L_56CC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(874);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x56CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CD: L_56CD: {
        // DEC B
        GBRT_COUNT_NATIVE(874);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x56CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CE: L_56CE: {
        // JR NZ,-24
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56B8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56B8) == 0x04) goto L_56B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x56D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D0: L_56D0: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x56D3: L_56D3: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(874);
        ctx->de = 0x0010;
        ctx->pc = 0x56D6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D6: L_56D6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(874);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x56D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D7: L_56D7: {
        // DEC B
        GBRT_COUNT_NATIVE(874);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x56D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D8: L_56D8: {
        // JR NZ,-34
        GBRT_COUNT_NATIVE(874);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56B8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[874] && gb_rom_bank_of(ctx, 0x56B8) == 0x04) goto L_56B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x56DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DA: L_56DA: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(874);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x5764: L_5764: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(875);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5766: L_5766: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(875);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x5769;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5769: L_5769: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(875);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x576A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576A: L_576A: {
        // LD E,A
        GBRT_COUNT_NATIVE(875);
        ctx->e = ctx->a;
        ctx->pc = 0x576B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576B: L_576B: {
        // INC HL
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x576C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576C: L_576C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(875);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x576E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576E: L_576E: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(875);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x576F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576F: L_576F: {
        // LD H,A
        GBRT_COUNT_NATIVE(875);
        ctx->h = ctx->a;
        ctx->pc = 0x5770;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5770: L_5770: {
        // LD L,E
        GBRT_COUNT_NATIVE(875);
        ctx->l = ctx->e;
        ctx->pc = 0x5771;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5771: L_5771: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(875);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5773;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5773: L_5773: {
        // JR Z,6
        GBRT_COUNT_NATIVE(875);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x577B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[875] && gb_rom_bank_of(ctx, 0x577B) == 0x04) goto L_577B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5775, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5775: L_5775: {
        // CPL
        GBRT_COUNT_NATIVE(875);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5776;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5776: L_5776: {
        // LD H,A
        GBRT_COUNT_NATIVE(875);
        ctx->h = ctx->a;
        ctx->pc = 0x5777;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5777: L_5777: {
        // LD A,L
        GBRT_COUNT_NATIVE(875);
        ctx->a = ctx->l;
        ctx->pc = 0x5778;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5778: L_5778: {
        // CPL
        GBRT_COUNT_NATIVE(875);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5779;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5779: L_5779: {
        // LD L,A
        GBRT_COUNT_NATIVE(875);
        ctx->l = ctx->a;
        ctx->pc = 0x577A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577A: L_577A: {
        // INC HL
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x577B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577B: L_577B: {
        // LD A,L
        GBRT_COUNT_NATIVE(875);
        ctx->a = ctx->l;
        ctx->pc = 0x577C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577C: L_577C: {
        // SUB 0x50
        GBRT_COUNT_NATIVE(875);
        gb_sub8(ctx, 0x50);
        ctx->pc = 0x577E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577E: L_577E: {
        // LD A,H
        GBRT_COUNT_NATIVE(875);
        ctx->a = ctx->h;
        ctx->pc = 0x577F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577F: L_577F: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(875);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5781;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5781: L_5781: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(875);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5783;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5783: L_5783: {
        // JR Z,4
        GBRT_COUNT_NATIVE(875);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5789, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[875] && gb_rom_bank_of(ctx, 0x5789) == 0x04) goto L_5789;
            return;
        }
        gbrt_timed_jump(ctx, 0x5785, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5785: L_5785: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(875);
        ctx->a = 0x01;
        ctx->pc = 0x5787;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5787: L_5787: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(875);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5789;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5789: L_5789: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(875);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x578B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578B: L_578B: {
        // DEC A
        GBRT_COUNT_NATIVE(875);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x578C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578C: L_578C: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(875);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x578E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578E: L_578E: {
        // JR Z,2
        GBRT_COUNT_NATIVE(875);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5792, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[875] && gb_rom_bank_of(ctx, 0x5792) == 0x04) goto L_5792;
            return;
        }
        gbrt_timed_jump(ctx, 0x5790, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5790: L_5790: {
        // JR 11
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_jump(ctx, 0x579D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[875] && gb_rom_bank_of(ctx, 0x579D) == 0x04) goto L_579D;
        return;
    }
    case 0x5792: L_5792: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_call(ctx, 0x1497, 0x5795);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5795: L_5795: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(875);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5797;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5797: L_5797: {
        // LD HL,0x55E7
        GBRT_COUNT_NATIVE(875);
        ctx->hl = 0x55E7;
        ctx->pc = 0x579A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579A: L_579A: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_call(ctx, 0x3320, 0x579D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x579D: L_579D: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(875);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x57A0: L_57A0: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(876);
        gbrt_timed_call(ctx, 0x5BAB, 0x57A3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x57A3: L_57A3: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(876);
        gbrt_timed_call(ctx, 0x3457, 0x57A6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x57A6: L_57A6: {
        // RET
        GBRT_COUNT_NATIVE(876);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7124: L_7124: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_call(ctx, 0x423C, 0x7127);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7127: L_7127: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_call(ctx, 0x3416, 0x712A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x712A: L_712A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_call(ctx, 0x5B76, 0x712D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x712D: L_712D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x712F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712F: L_712F: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(877);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x7131;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7131: L_7131: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7133: L_7133: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7135;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7135: L_7135: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(877);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7137;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7137: L_7137: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7139;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7139: L_7139: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x713B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713B: L_713B: {
        // INC A
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x713C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713C: L_713C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x713E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713E: L_713E: {
        // CP 0x32
        GBRT_COUNT_NATIVE(877);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x7140;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7140: L_7140: {
        // JR C,35
        GBRT_COUNT_NATIVE(877);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7165, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[877] && gb_rom_bank_of(ctx, 0x7165) == 0x04) goto L_7165;
            return;
        }
        gbrt_timed_jump(ctx, 0x7142, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7142: L_7142: {
        // CP 0x64
        GBRT_COUNT_NATIVE(877);
        gb_cp8(ctx, 0x64);
        ctx->pc = 0x7144;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7144: L_7144: {
        // JR NC,15
        GBRT_COUNT_NATIVE(877);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7155, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[877] && gb_rom_bank_of(ctx, 0x7155) == 0x04) goto L_7155;
            return;
        }
        gbrt_timed_jump(ctx, 0x7146, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7146: L_7146: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(877);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7149;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7149: L_7149: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(877);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x714B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714B: L_714B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x714D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714D: L_714D: {
        // AND 0x03
        GBRT_COUNT_NATIVE(877);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x714F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714F: L_714F: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(877);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7165, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[877] && gb_rom_bank_of(ctx, 0x7165) == 0x04) goto L_7165;
            return;
        }
        gbrt_timed_jump(ctx, 0x7151, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7151: L_7151: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(877);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7153;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7153: L_7153: {
        // JR 16
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_jump(ctx, 0x7165, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[877] && gb_rom_bank_of(ctx, 0x7165) == 0x04) goto L_7165;
        return;
    }
    case 0x7155: L_7155: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(877);
        ctx->a = 0x7F;
        ctx->pc = 0x7157;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7157: L_7157: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7159: L_7159: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x715B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715B: L_715B: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x715E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715E: L_715E: {
        // DEC A
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x715F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715F: L_715F: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x7162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7162: L_7162: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7165: L_7165: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_call(ctx, 0x5BAB, 0x7168);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7168: L_7168: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_call(ctx, 0x3457, 0x716B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x716B: L_716B: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x716D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716D: L_716D: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(877);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x716F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716F: L_716F: {
        // LD L,A
        GBRT_COUNT_NATIVE(877);
        ctx->l = ctx->a;
        ctx->pc = 0x7170;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7170: L_7170: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7172;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7172: L_7172: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(877);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7174: L_7174: {
        // LD H,A
        GBRT_COUNT_NATIVE(877);
        ctx->h = ctx->a;
        ctx->pc = 0x7175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7175: L_7175: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(877);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7176: L_7176: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(877);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x7178;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7178: L_7178: {
        // RET NZ
        GBRT_COUNT_NATIVE(877);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7179, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7179: L_7179: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x717C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717C: L_717C: {
        // DEC A
        GBRT_COUNT_NATIVE(877);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x717D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717D: L_717D: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(877);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x7180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7180: L_7180: {
        // RET
        GBRT_COUNT_NATIVE(877);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7198: L_7198: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x719A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719A: L_719A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x01;
        ctx->pc = 0x719C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719C: L_719C: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x719E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719E: L_719E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x71A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A0: L_71A0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x71A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A2: L_71A2: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x71A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A4: L_71A4: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x71A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A6: L_71A6: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x71A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A8: L_71A8: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x71AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AA: L_71AA: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x05;
        ctx->pc = 0x71AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AC: L_71AC: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x71AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AE: L_71AE: {
        // RST 08H
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_rst(ctx, 0x0008, 0x71AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x71B4: L_71B4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(878);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x71B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B5: L_71B5: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x4316, 0x71B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x71B8: L_71B8: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x71BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BB: L_71BB: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x71BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BC: L_71BC: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x71BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BD: L_71BD: {
        // JR NC,9
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x71C8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x71C8) == 0x04) goto L_71C8;
            return;
        }
        gbrt_timed_jump(ctx, 0x71BF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BF: L_71BF: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x71C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C2: L_71C2: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x71C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C3: L_71C3: {
        // JR C,3
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x71C8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x71C8) == 0x04) goto L_71C8;
            return;
        }
        gbrt_timed_jump(ctx, 0x71C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C5: L_71C5: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x5E1B, 0x71C8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x71C8: L_71C8: {
        // POP BC
        GBRT_COUNT_NATIVE(878);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x71C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C9: L_71C9: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x71CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CB: L_71CB: {
        // AND A
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CC: L_71CC: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x71E0) == 0x04) goto L_71E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x71CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CE: L_71CE: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x10;
        ctx->pc = 0x71D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D0: L_71D0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x71D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D2: L_71D2: {
        // LD A,B
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->b;
        ctx->pc = 0x71D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D3: L_71D3: {
        // SUB 0x1A
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x1A);
        ctx->pc = 0x71D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D5: L_71D5: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x71D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D7: L_71D7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(878);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x71D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D9: L_71D9: {
        // JR Z,5
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x71E0) == 0x04) goto L_71E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x71DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DB: L_71DB: {
        // XOR A
        GBRT_COUNT_NATIVE(878);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x71DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DC: L_71DC: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x71DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DE: L_71DE: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x71E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E0: L_71E0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x71E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E2: L_71E2: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x71E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E4: L_71E4: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x71E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E6: L_71E6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x71E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E8: L_71E8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x71EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71EA: L_71EA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x71EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71EC: L_71EC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x71EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71EE: L_71EE: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x71F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F0: L_71F0: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x71F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F2: L_71F2: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x71F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F4: L_71F4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(878);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x71F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F6: L_71F6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x71F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F8: L_71F8: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x71FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FA: L_71FA: {
        // INC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x71FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FB: L_71FB: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x71FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FD: L_71FD: {
        // CP 0x64
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x64);
        ctx->pc = 0x71FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FF: L_71FF: {
        // JR C,33
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7222, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7222) == 0x04) goto L_7222;
            return;
        }
        gbrt_timed_jump(ctx, 0x7201, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7201: L_7201: {
        // CP 0x96
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x96);
        ctx->pc = 0x7203;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7203: L_7203: {
        // JR C,16
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7215, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7215) == 0x04) goto L_7215;
            return;
        }
        gbrt_timed_jump(ctx, 0x7205, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7205: L_7205: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x7F;
        ctx->pc = 0x7207;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7207: L_7207: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7209: L_7209: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x720B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x720B: L_720B: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x720E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x720E: L_720E: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x720F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x720F: L_720F: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x7212;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7212: L_7212: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7215: L_7215: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7218;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7218: L_7218: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(878);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x721A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721A: L_721A: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x721C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721C: L_721C: {
        // AND 0x03
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x721E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721E: L_721E: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7222, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7222) == 0x04) goto L_7222;
            return;
        }
        gbrt_timed_jump(ctx, 0x7220, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7220: L_7220: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(878);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7222;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7222: L_7222: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x5BAB, 0x7225);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7225: L_7225: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x3457, 0x7228);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7228: L_7228: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x722A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722A: L_722A: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(878);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x722C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722C: L_722C: {
        // LD L,A
        GBRT_COUNT_NATIVE(878);
        ctx->l = ctx->a;
        ctx->pc = 0x722D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722D: L_722D: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x722F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722F: L_722F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(878);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7231;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7231: L_7231: {
        // LD H,A
        GBRT_COUNT_NATIVE(878);
        ctx->h = ctx->a;
        ctx->pc = 0x7232;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7232: L_7232: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7233: L_7233: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x7235;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7235: L_7235: {
        // RET NZ
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7236, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7236: L_7236: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x7239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7239: L_7239: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x723A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723A: L_723A: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x723D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723D: L_723D: {
        // RET
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7246: L_7246: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x5B76, 0x7249);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7249: L_7249: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x724B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724B: L_724B: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x724D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724D: L_724D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x724F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724F: L_724F: {
        // JP NC,0x57A0
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x7252, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7252: L_7252: {
        // LD HL,0x523E
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0x523E;
        ctx->pc = 0x7255;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7255: L_7255: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x3320, 0x7258);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x7258: L_7258: {
        // LD C,0x28
        GBRT_COUNT_NATIVE(878);
        ctx->c = 0x28;
        ctx->pc = 0x725A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725A: L_725A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x725B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725B: L_725B: {
        // CP 0x01
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x725D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725D: L_725D: {
        // JR Z,56
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7297, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7297) == 0x04) goto L_7297;
            return;
        }
        gbrt_timed_jump(ctx, 0x725F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725F: L_725F: {
        // CP 0x02
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7261: L_7261: {
        // JR NZ,46
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7291) == 0x04) goto L_7291;
            return;
        }
        gbrt_timed_jump(ctx, 0x7263, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7263: L_7263: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(878);
        ctx->c = 0x0A;
        ctx->pc = 0x7265;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7265: L_7265: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x7268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7268: L_7268: {
        // CP 0x01
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x726A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726A: L_726A: {
        // JR Z,37
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7291) == 0x04) goto L_7291;
            return;
        }
        gbrt_timed_jump(ctx, 0x726C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726C: L_726C: {
        // INC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x726D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726D: L_726D: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x7270;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7270: L_7270: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7272: L_7272: {
        // ADD A,0xF6
        GBRT_COUNT_NATIVE(878);
        gb_add8(ctx, 0xF6);
        ctx->pc = 0x7274;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7274: L_7274: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7276: L_7276: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7278;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7278: L_7278: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(878);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x727A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727A: L_727A: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x727C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727C: L_727C: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x727E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727E: L_727E: {
        // ADD A,0xF8
        GBRT_COUNT_NATIVE(878);
        gb_add8(ctx, 0xF8);
        ctx->pc = 0x7280;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7280: L_7280: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x7282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7282: L_7282: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7284: L_7284: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(878);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7286;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7286: L_7286: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7288;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7288: L_7288: {
        // PUSH BC
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7289: L_7289: {
        // LD HL,0x0608
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0x0608;
        ctx->pc = 0x728C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728C: L_728C: {
        // RST 08H
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_rst(ctx, 0x0008, 0x728D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7291: L_7291: {
        // LD A,C
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->c;
        ctx->pc = 0x7292;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7292: L_7292: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7294: L_7294: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7297: L_7297: {
        // LD HL,0xFFF7
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0xFFF7;
        ctx->pc = 0x729A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729A: L_729A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x729C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729C: L_729C: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x729D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729D: L_729D: {
        // JR C,14
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x72AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72AD) == 0x04) goto L_72AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x729F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729F: L_729F: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72A7) == 0x04) goto L_72A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x72A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A1: L_72A1: {
        // DEC HL
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x72A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A2: L_72A2: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x72A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A4: L_72A4: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x72A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A5: L_72A5: {
        // JR C,6
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x72AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72AD) == 0x04) goto L_72AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x72A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A7: L_72A7: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x72AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AA: L_72AA: {
        // AND A
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AB: L_72AB: {
        // JR Z,-28
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7291, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7291) == 0x04) goto L_7291;
            return;
        }
        gbrt_timed_jump(ctx, 0x72AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AD: L_72AD: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x72AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AF: L_72AF: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x72B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B1: L_72B1: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x72B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B3: L_72B3: {
        // JR -36
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x7291, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[878] && gb_rom_bank_of(ctx, 0x7291) == 0x04) goto L_7291;
        return;
    }
    case 0x72B5: L_72B5: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x5B76, 0x72B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x72B8: L_72B8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x72BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BA: L_72BA: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x72BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BC: L_72BC: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x72BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BE: L_72BE: {
        // JP NC,0x57A0
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x72C1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C1: L_72C1: {
        // LD HL,0x5242
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0x5242;
        ctx->pc = 0x72C4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C4: L_72C4: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x3320, 0x72C7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x72C7: L_72C7: {
        // LD C,0x28
        GBRT_COUNT_NATIVE(878);
        ctx->c = 0x28;
        ctx->pc = 0x72C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C9: L_72C9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x72CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CA: L_72CA: {
        // CP 0x03
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x72CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CC: L_72CC: {
        // JR Z,48
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72FE) == 0x04) goto L_72FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x72CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CE: L_72CE: {
        // CP 0x02
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x72D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D0: L_72D0: {
        // JR NZ,38
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72F8) == 0x04) goto L_72F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x72D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D2: L_72D2: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(878);
        ctx->c = 0x0A;
        ctx->pc = 0x72D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D4: L_72D4: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x72D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D7: L_72D7: {
        // CP 0x01
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x72D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D9: L_72D9: {
        // JR Z,29
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72F8) == 0x04) goto L_72F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x72DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DB: L_72DB: {
        // INC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x72DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DC: L_72DC: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x72DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DF: L_72DF: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x72E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E1: L_72E1: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x72E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E3: L_72E3: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x72E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E5: L_72E5: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x72E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E7: L_72E7: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x72E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E9: L_72E9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x72EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EB: L_72EB: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x72ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72ED: L_72ED: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x72EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EF: L_72EF: {
        // PUSH BC
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x72F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F0: L_72F0: {
        // LD HL,0x0507
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0x0507;
        ctx->pc = 0x72F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F3: L_72F3: {
        // RST 08H
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_rst(ctx, 0x0008, 0x72F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x72F8: L_72F8: {
        // LD A,C
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->c;
        ctx->pc = 0x72F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F9: L_72F9: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x72FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72FB: L_72FB: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x72FE: L_72FE: {
        // LD HL,0xFFF7
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0xFFF7;
        ctx->pc = 0x7301;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7301: L_7301: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7303: L_7303: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7304: L_7304: {
        // JR C,14
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7314, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7314) == 0x04) goto L_7314;
            return;
        }
        gbrt_timed_jump(ctx, 0x7306, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7306: L_7306: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x730E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x730E) == 0x04) goto L_730E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7308, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7308: L_7308: {
        // DEC HL
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x7309;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7309: L_7309: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x730B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730B: L_730B: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x730C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730C: L_730C: {
        // JR C,6
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7314, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7314) == 0x04) goto L_7314;
            return;
        }
        gbrt_timed_jump(ctx, 0x730E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730E: L_730E: {
        // LD A,(0xC2D9)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2D9, 16);
        ctx->pc = 0x7311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7311: L_7311: {
        // AND A
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7312;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7312: L_7312: {
        // JR Z,-28
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x72F8) == 0x04) goto L_72F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7314, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7314: L_7314: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7316;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7316: L_7316: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x7318;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7318: L_7318: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x731A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x731A: L_731A: {
        // JR -36
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x72F8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[878] && gb_rom_bank_of(ctx, 0x72F8) == 0x04) goto L_72F8;
        return;
    }
    case 0x7321: L_7321: {
        // LD A,L
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->l;
        ctx->pc = 0x7322;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7322: L_7322: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x7324;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7324: L_7324: {
        // LD A,H
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->h;
        ctx->pc = 0x7325;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7325: L_7325: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x7327;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7327: L_7327: {
        // JP 0x5345
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x5345, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x5345) == 0x04) goto L_5345;
        return;
    }
    case 0x7331: L_7331: {
        // LD A,L
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->l;
        ctx->pc = 0x7332;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7332: L_7332: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x7334;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7334: L_7334: {
        // LD A,H
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->h;
        ctx->pc = 0x7335;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7335: L_7335: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x7337;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7337: L_7337: {
        // JR 12
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x7345, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[878] && gb_rom_bank_of(ctx, 0x7345) == 0x04) goto L_7345;
        return;
    }
    case 0x733C: L_733C: {
        // LD HL,0x5339
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0x5339;
        ctx->pc = 0x733F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733F: L_733F: {
        // LD A,L
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->l;
        ctx->pc = 0x7340;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7340: L_7340: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x7342;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7342: L_7342: {
        // LD A,H
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->h;
        ctx->pc = 0x7343;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7343: L_7343: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x7345;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7345: L_7345: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x5B76, 0x7348);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7348: L_7348: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x734A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734A: L_734A: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x734B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734B: L_734B: {
        // JP Z,0x540C
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x540C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x540C) == 0x04) goto L_540C;
            return;
        }
        gbrt_timed_jump(ctx, 0x734E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734E: L_734E: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x734F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734F: L_734F: {
        // JP Z,0x544F
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x544F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x544F) == 0x04) goto L_544F;
            return;
        }
        gbrt_timed_jump(ctx, 0x7352, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7352: L_7352: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7353;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7353: L_7353: {
        // JP Z,0x546D
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x546D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x546D) == 0x04) goto L_546D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7356, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7356: L_7356: {
        // DEC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7357;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7357: L_7357: {
        // JP Z,0x53B8
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53B8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[868] && gb_rom_bank_of(ctx, 0x53B8) == 0x04) goto L_53B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x735A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735A: L_735A: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x735C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735C: L_735C: {
        // SUB 0x17
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x17);
        ctx->pc = 0x735E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735E: L_735E: {
        // JR Z,3
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7363, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7363) == 0x04) goto L_7363;
            return;
        }
        gbrt_timed_jump(ctx, 0x7360, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7360: L_7360: {
        // INC A
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7361;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7361: L_7361: {
        // JR NZ,37
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7388, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7388) == 0x04) goto L_7388;
            return;
        }
        gbrt_timed_jump(ctx, 0x7363, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7363: L_7363: {
        // LD HL,0xFFF9
        GBRT_COUNT_NATIVE(878);
        ctx->hl = 0xFFF9;
        ctx->pc = 0x7366;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7366: L_7366: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7368: L_7368: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7369;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7369: L_7369: {
        // JR C,17
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x737C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x737C) == 0x04) goto L_737C;
            return;
        }
        gbrt_timed_jump(ctx, 0x736B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736B: L_736B: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7373, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x7373) == 0x04) goto L_7373;
            return;
        }
        gbrt_timed_jump(ctx, 0x736D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736D: L_736D: {
        // DEC HL
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x736E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736E: L_736E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7370;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7370: L_7370: {
        // CP (HL)
        GBRT_COUNT_NATIVE(878);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7371: L_7371: {
        // JR C,9
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x737C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x737C) == 0x04) goto L_737C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7373, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7373: L_7373: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x7F;
        ctx->pc = 0x7375;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7375: L_7375: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7377: L_7377: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7379: L_7379: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x737C: L_737C: {
        // CALL 0x548C
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x548C, 0x737F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[883] && gb_rom_bank_of(ctx, 0x548C) == 0x04) return func_04_548c(ctx);
        return;
    }
    case 0x737F: L_737F: {
        // JR C,25
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x739A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[878] && gb_rom_bank_of(ctx, 0x739A) == 0x04) goto L_739A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7381, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7381: L_7381: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x04;
        ctx->pc = 0x7383;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7383: L_7383: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7385: L_7385: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x7388: L_7388: {
        // CALL 0x548C
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_call(ctx, 0x548C, 0x738B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[883] && gb_rom_bank_of(ctx, 0x548C) == 0x04) return func_04_548c(ctx);
        return;
    }
    case 0x738B: L_738B: {
        // JP NC,0x5489
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x738E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738E: L_738E: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x7390;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7390: L_7390: {
        // CP 0x05
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7392;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7392: L_7392: {
        // JR NZ,99
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x73F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x73F7) == 0x04) goto L_73F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x7394, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7394: L_7394: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x04;
        ctx->pc = 0x7396;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7396: L_7396: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7398: L_7398: {
        // JR 26
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x73B4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[878] && gb_rom_bank_of(ctx, 0x73B4) == 0x04) goto L_73B4;
        return;
    }
    case 0x739A: L_739A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x00;
        ctx->pc = 0x739C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739C: L_739C: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x739E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739E: L_739E: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x73A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A1: L_73A1: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(878);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x73A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A3: L_73A3: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x73A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A5: L_73A5: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x73A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A8: L_73A8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(878);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x73AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AA: L_73AA: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x73AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AC: L_73AC: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x50;
        ctx->pc = 0x73AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AE: L_73AE: {
        // JR 2
        GBRT_COUNT_NATIVE(878);
        gbrt_timed_jump(ctx, 0x73B2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[878] && gb_rom_bank_of(ctx, 0x73B2) == 0x04) goto L_73B2;
        return;
    }
    case 0x73B0: L_73B0: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x3C;
        ctx->pc = 0x73B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B2: L_73B2: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x73B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B4: L_73B4: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(878);
        ctx->a = 0x04;
        ctx->pc = 0x73B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B6: L_73B6: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x73B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B8: L_73B8: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x73BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BA: L_73BA: {
        // AND A
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x73BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BB: L_73BB: {
        // JP Z,0x53F7
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53F7, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x53F7) == 0x04) goto L_53F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x73BE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BE: L_73BE: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(878);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x73C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C0: L_73C0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(878);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x73C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C2: L_73C2: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(878);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x73C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C4: L_73C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(878);
        ctx->b = ctx->a;
        ctx->pc = 0x73C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C5: L_73C5: {
        // AND 0x01
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x73C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C7: L_73C7: {
        // JP NZ,0x5489
        GBRT_COUNT_NATIVE(878);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x73CA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CA: L_73CA: {
        // LD A,B
        GBRT_COUNT_NATIVE(878);
        ctx->a = ctx->b;
        ctx->pc = 0x73CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CB: L_73CB: {
        // AND 0x07
        GBRT_COUNT_NATIVE(878);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x73CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CD: L_73CD: {
        // CP 0x03
        GBRT_COUNT_NATIVE(878);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x73CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CF: L_73CF: {
        // JR C,23
        GBRT_COUNT_NATIVE(878);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x73E8) == 0x04) goto L_73E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x73D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x73E8: L_73E8: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x73EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EA: L_73EA: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(879);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x73EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EC: L_73EC: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x73EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EE: L_73EE: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x73F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F0: L_73F0: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(879);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x73F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F2: L_73F2: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x73F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F4: L_73F4: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x73F7: L_73F7: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x20;
        ctx->pc = 0x73F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F9: L_73F9: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x73FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FB: L_73FB: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x10;
        ctx->pc = 0x73FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FD: L_73FD: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x73FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FF: L_73FF: {
        // XOR A
        GBRT_COUNT_NATIVE(879);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7400;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7400: L_7400: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7402;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7402: L_7402: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x01;
        ctx->pc = 0x7404;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7404: L_7404: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7406;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7406: L_7406: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x0D;
        ctx->pc = 0x7408;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7408: L_7408: {
        // RST 10H
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_rst(ctx, 0x0010, 0x7409);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7409: L_7409: {
        // JP 0x5489
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_jump(ctx, 0x5489, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
        return;
    }
    case 0x740C: L_740C: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x03;
        ctx->pc = 0x740E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740E: L_740E: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x7410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7410: L_7410: {
        // RST 08H
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_rst(ctx, 0x0008, 0x7411);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7417: L_7417: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_call(ctx, 0x4316, 0x741A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x741A: L_741A: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x741D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741D: L_741D: {
        // DEC A
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x741E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741E: L_741E: {
        // CP (HL)
        GBRT_COUNT_NATIVE(879);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x741F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741F: L_741F: {
        // JR NC,9
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x742A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x742A) == 0x04) goto L_742A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7421, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7421: L_7421: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x7424;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7424: L_7424: {
        // CP (HL)
        GBRT_COUNT_NATIVE(879);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7425: L_7425: {
        // JR C,3
        GBRT_COUNT_NATIVE(879);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x742A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x742A) == 0x04) goto L_742A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7427, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7427: L_7427: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_call(ctx, 0x5E1B, 0x742A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x742A: L_742A: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x742C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742C: L_742C: {
        // AND A
        GBRT_COUNT_NATIVE(879);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x742D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742D: L_742D: {
        // JP NZ,0x5489
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5489, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[869] && gb_rom_bank_of(ctx, 0x5489) == 0x04) goto L_5489;
            return;
        }
        gbrt_timed_jump(ctx, 0x7430, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7430: L_7430: {
        // XOR A
        GBRT_COUNT_NATIVE(879);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7431;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7431: L_7431: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7433;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7433: L_7433: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7435;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7435: L_7435: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x02;
        ctx->pc = 0x7437;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7437: L_7437: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7439: L_7439: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x11;
        ctx->pc = 0x743B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743B: L_743B: {
        // RST 10H
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_rst(ctx, 0x0010, 0x743C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x743C: L_743C: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x743E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743E: L_743E: {
        // CP 0x05
        GBRT_COUNT_NATIVE(879);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7440;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7440: L_7440: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x744F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x744F) == 0x04) goto L_744F;
            return;
        }
        gbrt_timed_jump(ctx, 0x7442, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7442: L_7442: {
        // XOR A
        GBRT_COUNT_NATIVE(879);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7443: L_7443: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7445;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7445: L_7445: {
        // JP 0x53B0
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_jump(ctx, 0x53B0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[868] && gb_rom_bank_of(ctx, 0x53B0) == 0x04) goto L_53B0;
        return;
    }
    case 0x7448: L_7448: {
        // XOR A
        GBRT_COUNT_NATIVE(879);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7449;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7449: L_7449: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x744B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744B: L_744B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x744D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744D: L_744D: {
        // JR 58
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_jump(ctx, 0x7489, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[879] && gb_rom_bank_of(ctx, 0x7489) == 0x04) goto L_7489;
        return;
    }
    case 0x744F: L_744F: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7451: L_7451: {
        // INC A
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7452: L_7452: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7454;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7454: L_7454: {
        // CP 0x03
        GBRT_COUNT_NATIVE(879);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x7456;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7456: L_7456: {
        // JR NZ,49
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x7489) == 0x04) goto L_7489;
            return;
        }
        gbrt_timed_jump(ctx, 0x7458, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7458: L_7458: {
        // XOR A
        GBRT_COUNT_NATIVE(879);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7459;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7459: L_7459: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x745B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745B: L_745B: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x745D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745D: L_745D: {
        // LD L,A
        GBRT_COUNT_NATIVE(879);
        ctx->l = ctx->a;
        ctx->pc = 0x745E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745E: L_745E: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x7460;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7460: L_7460: {
        // LD H,A
        GBRT_COUNT_NATIVE(879);
        ctx->h = ctx->a;
        ctx->pc = 0x7461;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7461: L_7461: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_call(ctx, 0x3320, 0x7464);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x7464: L_7464: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7466: L_7466: {
        // AND A
        GBRT_COUNT_NATIVE(879);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7467: L_7467: {
        // JR Z,32
        GBRT_COUNT_NATIVE(879);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x7489) == 0x04) goto L_7489;
            return;
        }
        gbrt_timed_jump(ctx, 0x7469, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7469: L_7469: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x03;
        ctx->pc = 0x746B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746B: L_746B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x746D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746D: L_746D: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(879);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7470;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7470: L_7470: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(879);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7472;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7472: L_7472: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7474: L_7474: {
        // AND 0x03
        GBRT_COUNT_NATIVE(879);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7476;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7476: L_7476: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x7489) == 0x04) goto L_7489;
            return;
        }
        gbrt_timed_jump(ctx, 0x7478, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7478: L_7478: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(879);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x747A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747A: L_747A: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x747C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747C: L_747C: {
        // INC A
        GBRT_COUNT_NATIVE(879);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x747D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747D: L_747D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x747F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747F: L_747F: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(879);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x7481;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7481: L_7481: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(879);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7489, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[879] && gb_rom_bank_of(ctx, 0x7489) == 0x04) goto L_7489;
            return;
        }
        gbrt_timed_jump(ctx, 0x7483, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7483: L_7483: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(879);
        ctx->a = 0x7F;
        ctx->pc = 0x7485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7485: L_7485: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7487;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7487: L_7487: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(879);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7489: L_7489: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(879);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x74AC: L_74AC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x423C, 0x74AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x74AF: L_74AF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x3416, 0x74B2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x74B2: L_74B2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x5B76, 0x74B5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x74B5: L_74B5: {
        // CALL 0x553B
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x553B, 0x74B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[884] && gb_rom_bank_of(ctx, 0x553B) == 0x04) return func_04_553b(ctx);
        return;
    }
    case 0x74B8: L_74B8: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x2F46, 0x74BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x74BB: L_74BB: {
        // JP 0x54CD
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_jump(ctx, 0x54CD, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[872] && gb_rom_bank_of(ctx, 0x54CD) == 0x04) goto L_54CD;
        return;
    }
    case 0x74BE: L_74BE: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x423C, 0x74C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x74C1: L_74C1: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x3416, 0x74C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x74C4: L_74C4: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x5B76, 0x74C7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x74C7: L_74C7: {
        // CALL 0x553B
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x553B, 0x74CA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[884] && gb_rom_bank_of(ctx, 0x553B) == 0x04) return func_04_553b(ctx);
        return;
    }
    case 0x74CA: L_74CA: {
        // CALL 0x2F51
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x2F51, 0x74CD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[235] && gb_rom_bank_of(ctx, 0x2F51) == 0x00) return func_2f51(ctx);
        return;
    }
    case 0x74CD: L_74CD: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x74CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CF: L_74CF: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(880);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x74D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D1: L_74D1: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(880);
        ctx->a = 0x03;
        ctx->pc = 0x74D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D3: L_74D3: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(880);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x74D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D5: L_74D5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x74D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D7: L_74D7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(880);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x74D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D9: L_74D9: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x74DC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DC: L_74DC: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x74DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DF: L_74DF: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(880);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x74E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E1: L_74E1: {
        // LD C,A
        GBRT_COUNT_NATIVE(880);
        ctx->c = ctx->a;
        ctx->pc = 0x74E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E2: L_74E2: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x74E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E5: L_74E5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(880);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x74E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E7: L_74E7: {
        // LD B,A
        GBRT_COUNT_NATIVE(880);
        ctx->b = ctx->a;
        ctx->pc = 0x74E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E8: L_74E8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x74EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EA: L_74EA: {
        // CP B
        GBRT_COUNT_NATIVE(880);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x74EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EB: L_74EB: {
        // JR C,10
        GBRT_COUNT_NATIVE(880);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x74F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x74F7) == 0x04) goto L_74F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x74ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74ED: L_74ED: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x74F0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F0: L_74F0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x74F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F2: L_74F2: {
        // CP C
        GBRT_COUNT_NATIVE(880);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x74F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F3: L_74F3: {
        // JR Z,2
        GBRT_COUNT_NATIVE(880);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x74F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x74F7) == 0x04) goto L_74F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x74F5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F5: L_74F5: {
        // JR NC,56
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x752F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x752F) == 0x04) goto L_752F;
            return;
        }
        gbrt_timed_jump(ctx, 0x74F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F7: L_74F7: {
        // RST 08H
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_rst(ctx, 0x0008, 0x74F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x74FE: L_74FE: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x7501;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7501: L_7501: {
        // DEC A
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7502;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7502: L_7502: {
        // CP (HL)
        GBRT_COUNT_NATIVE(880);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7503;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7503: L_7503: {
        // JR NC,9
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x750E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x750E) == 0x04) goto L_750E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7505, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7505: L_7505: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x7508;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7508: L_7508: {
        // CP (HL)
        GBRT_COUNT_NATIVE(880);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7509;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7509: L_7509: {
        // JR C,3
        GBRT_COUNT_NATIVE(880);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x750E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x750E) == 0x04) goto L_750E;
            return;
        }
        gbrt_timed_jump(ctx, 0x750B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750B: L_750B: {
        // CALL 0x5E1B
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x5E1B, 0x750E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[807] && gb_rom_bank_of(ctx, 0x5E1B) == 0x04) return func_04_5e1b(ctx);
        return;
    }
    case 0x750E: L_750E: {
        // CALL 0x301F
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_call(ctx, 0x301F, 0x7511);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[229] && gb_rom_bank_of(ctx, 0x301F) == 0x00) return func_301f(ctx);
        return;
    }
    case 0x7511: L_7511: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(880);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7514;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7514: L_7514: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(880);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7516: L_7516: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7518;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7518: L_7518: {
        // INC A
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7519: L_7519: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(880);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x751B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751B: L_751B: {
        // CP 0x3C
        GBRT_COUNT_NATIVE(880);
        gb_cp8(ctx, 0x3C);
        ctx->pc = 0x751D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751D: L_751D: {
        // JP C,0x57A0
        GBRT_COUNT_NATIVE(880);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x7520, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7520: L_7520: {
        // CP 0x6E
        GBRT_COUNT_NATIVE(880);
        gb_cp8(ctx, 0x6E);
        ctx->pc = 0x7522;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7522: L_7522: {
        // JR NC,14
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7532, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[880] && gb_rom_bank_of(ctx, 0x7532) == 0x04) goto L_7532;
            return;
        }
        gbrt_timed_jump(ctx, 0x7524, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7524: L_7524: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(880);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7526;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7526: L_7526: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(880);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7528;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7528: L_7528: {
        // AND 0x03
        GBRT_COUNT_NATIVE(880);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x752A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752A: L_752A: {
        // JP NZ,0x57A0
        GBRT_COUNT_NATIVE(880);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x752D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752D: L_752D: {
        // SET 2,(HL)
        GBRT_COUNT_NATIVE(880);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x04;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x752F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752F: L_752F: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7532: L_7532: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(880);
        ctx->a = 0x7F;
        ctx->pc = 0x7534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7534: L_7534: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(880);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7536;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7536: L_7536: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(880);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7538: L_7538: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(880);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7556: L_7556: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x423C, 0x7559);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7559: L_7559: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x5B76, 0x755C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x755C: L_755C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x755E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755E: L_755E: {
        // AND A
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x755F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755F: L_755F: {
        // JR NZ,27
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x757C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x757C) == 0x04) goto L_757C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7561, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7561: L_7561: {
        // LD HL,0xFFF6
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xFFF6;
        ctx->pc = 0x7564;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7564: L_7564: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7566;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7566: L_7566: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x7567;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7567: L_7567: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7568;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7568: L_7568: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x756A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756A: L_756A: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x756B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756B: L_756B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(881);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x756D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756D: L_756D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7578, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7578) == 0x04) goto L_7578;
            return;
        }
        gbrt_timed_jump(ctx, 0x756F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756F: L_756F: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x7F;
        ctx->pc = 0x7571;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7571: L_7571: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7573;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7573: L_7573: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7575;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7575: L_7575: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7578: L_7578: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x01;
        ctx->pc = 0x757A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757A: L_757A: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x757C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757C: L_757C: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x757E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757E: L_757E: {
        // AND A
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x757F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757F: L_757F: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x75B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x75B7) == 0x04) goto L_75B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x7581, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7581: L_7581: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 16);
        ctx->pc = 0x7584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7584: L_7584: {
        // LD L,A
        GBRT_COUNT_NATIVE(881);
        ctx->l = ctx->a;
        ctx->pc = 0x7585;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7585: L_7585: {
        // LD A,(0xFFCE)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 16);
        ctx->pc = 0x7588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7588: L_7588: {
        // LD H,A
        GBRT_COUNT_NATIVE(881);
        ctx->h = ctx->a;
        ctx->pc = 0x7589;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7589: L_7589: {
        // PUSH HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x758A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758A: L_758A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x758C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758C: L_758C: {
        // ADD A,0x55
        GBRT_COUNT_NATIVE(881);
        gb_add8(ctx, 0x55);
        ctx->pc = 0x758E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758E: L_758E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7590: L_7590: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7592;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7592: L_7592: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(881);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7594;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7594: L_7594: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7596;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7596: L_7596: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7598: L_7598: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x759A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759A: L_759A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x759C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759C: L_759C: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x759E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759E: L_759E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x75A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A0: L_75A0: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x75A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A2: L_75A2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x75A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A4: L_75A4: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x75A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A6: L_75A6: {
        // LD HL,0x2A27
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0x2A27;
        ctx->pc = 0x75A9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A9: L_75A9: {
        // RST 08H
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_rst(ctx, 0x0008, 0x75AA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x75AF: L_75AF: {
        // RST 10H
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_rst(ctx, 0x0010, 0x75B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x75B0: L_75B0: {
        // POP HL
        GBRT_COUNT_NATIVE(881);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x75B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B1: L_75B1: {
        // LD A,L
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->l;
        ctx->pc = 0x75B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B2: L_75B2: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x75B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B4: L_75B4: {
        // LD A,H
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->h;
        ctx->pc = 0x75B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B5: L_75B5: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x75B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B7: L_75B7: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x75B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B9: L_75B9: {
        // INC A
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x75BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BA: L_75BA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x75BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BC: L_75BC: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x75BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BE: L_75BE: {
        // JR C,35
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x75E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x75E3) == 0x04) goto L_75E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x75C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C0: L_75C0: {
        // LD A,0x1D
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x1D;
        ctx->pc = 0x75C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C2: L_75C2: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x75C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C4: L_75C4: {
        // LD B,0x01
        GBRT_COUNT_NATIVE(881);
        ctx->b = 0x01;
        ctx->pc = 0x75C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C6: L_75C6: {
        // CALL 0x5CCB
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x5CCB, 0x75C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[838] && gb_rom_bank_of(ctx, 0x5CCB) == 0x04) return func_04_5ccb(ctx);
        return;
    }
    case 0x75C9: L_75C9: {
        // CP 0x07
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x07);
        ctx->pc = 0x75CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CB: L_75CB: {
        // JP C,0x55D0
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[873] && gb_rom_bank_of(ctx, 0x55D0) == 0x04) goto L_55D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x75CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CE: L_75CE: {
        // LD C,0x06
        GBRT_COUNT_NATIVE(881);
        ctx->c = 0x06;
        ctx->pc = 0x75D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D0: L_75D0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x75D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D2: L_75D2: {
        // SUB C
        GBRT_COUNT_NATIVE(881);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x75D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D3: L_75D3: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x75D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D5: L_75D5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x75D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D7: L_75D7: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(881);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x75D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D9: L_75D9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x75DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DB: L_75DB: {
        // LD A,C
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->c;
        ctx->pc = 0x75DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DC: L_75DC: {
        // CP 0x05
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x75DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DE: L_75DE: {
        // JR C,3
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x75E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x75E3) == 0x04) goto L_75E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x75E0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E0: L_75E0: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x75E3: L_75E3: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x5BAB, 0x75E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x75E6: L_75E6: {
        // RET
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x75F5: L_75F5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x423C, 0x75F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x75F8: L_75F8: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x5B76, 0x75FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x75FB: L_75FB: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x75FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FD: L_75FD: {
        // AND A
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x75FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FE: L_75FE: {
        // JP Z,0x5764
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5764, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[875] && gb_rom_bank_of(ctx, 0x5764) == 0x04) goto L_5764;
            return;
        }
        gbrt_timed_jump(ctx, 0x7601, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7601: L_7601: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7604;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7604: L_7604: {
        // RES 0,(HL)
        GBRT_COUNT_NATIVE(881);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x01);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7606;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7606: L_7606: {
        // LD BC,0x0002
        GBRT_COUNT_NATIVE(881);
        ctx->bc = 0x0002;
        ctx->pc = 0x7609;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7609: L_7609: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x760C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760C: L_760C: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x760E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760E: L_760E: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x760F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760F: L_760F: {
        // LD E,A
        GBRT_COUNT_NATIVE(881);
        ctx->e = ctx->a;
        ctx->pc = 0x7610;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7610: L_7610: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7611;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7611: L_7611: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7613: L_7613: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x7614;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7614: L_7614: {
        // LD D,A
        GBRT_COUNT_NATIVE(881);
        ctx->d = ctx->a;
        ctx->pc = 0x7615;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7615: L_7615: {
        // LD H,A
        GBRT_COUNT_NATIVE(881);
        ctx->h = ctx->a;
        ctx->pc = 0x7616;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7616: L_7616: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(881);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7618;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7618: L_7618: {
        // JR Z,7
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7621, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7621) == 0x04) goto L_7621;
            return;
        }
        gbrt_timed_jump(ctx, 0x761A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761A: L_761A: {
        // LD A,E
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->e;
        ctx->pc = 0x761B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761B: L_761B: {
        // CPL
        GBRT_COUNT_NATIVE(881);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x761C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761C: L_761C: {
        // LD E,A
        GBRT_COUNT_NATIVE(881);
        ctx->e = ctx->a;
        ctx->pc = 0x761D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761D: L_761D: {
        // LD A,D
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->d;
        ctx->pc = 0x761E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761E: L_761E: {
        // CPL
        GBRT_COUNT_NATIVE(881);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x761F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761F: L_761F: {
        // LD D,A
        GBRT_COUNT_NATIVE(881);
        ctx->d = ctx->a;
        ctx->pc = 0x7620;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7620: L_7620: {
        // INC DE
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7621: L_7621: {
        // LD A,D
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->d;
        ctx->pc = 0x7622;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7622: L_7622: {
        // AND A
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7623;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7623: L_7623: {
        // JR NZ,37
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x764A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x764A) == 0x04) goto L_764A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7625, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7625: L_7625: {
        // LD A,E
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->e;
        ctx->pc = 0x7626;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7626: L_7626: {
        // CP 0x02
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7628: L_7628: {
        // JR NC,32
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x764A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x764A) == 0x04) goto L_764A;
            return;
        }
        gbrt_timed_jump(ctx, 0x762A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762A: L_762A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x762C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762C: L_762C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7632) == 0x04) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x762E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762E: L_762E: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(881);
        ctx->c = 0x01;
        ctx->pc = 0x7630;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7630: L_7630: {
        // JR 24
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x764A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[881] && gb_rom_bank_of(ctx, 0x764A) == 0x04) goto L_764A;
        return;
    }
    case 0x7632: L_7632: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x7635;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7635: L_7635: {
        // AND A
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7636;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7636: L_7636: {
        // JR Z,5
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x763D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x763D) == 0x04) goto L_763D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7638, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7638: L_7638: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x763B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763B: L_763B: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(881);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x763D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763D: L_763D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x01;
        ctx->pc = 0x763F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763F: L_763F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7641;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7641: L_7641: {
        // LD HL,0x55F3
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0x55F3;
        ctx->pc = 0x7644;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7644: L_7644: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x3320, 0x7647);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x7647: L_7647: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x764A: L_764A: {
        // LD A,H
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->h;
        ctx->pc = 0x764B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764B: L_764B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(881);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x764D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764D: L_764D: {
        // JR Z,12
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x765B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x765B) == 0x04) goto L_765B;
            return;
        }
        gbrt_timed_jump(ctx, 0x764F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764F: L_764F: {
        // LD A,C
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->c;
        ctx->pc = 0x7650;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7650: L_7650: {
        // CPL
        GBRT_COUNT_NATIVE(881);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7651;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7651: L_7651: {
        // LD C,A
        GBRT_COUNT_NATIVE(881);
        ctx->c = ctx->a;
        ctx->pc = 0x7652;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7652: L_7652: {
        // LD A,B
        GBRT_COUNT_NATIVE(881);
        ctx->a = ctx->b;
        ctx->pc = 0x7653;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7653: L_7653: {
        // CPL
        GBRT_COUNT_NATIVE(881);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7654: L_7654: {
        // LD B,A
        GBRT_COUNT_NATIVE(881);
        ctx->b = ctx->a;
        ctx->pc = 0x7655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7655: L_7655: {
        // INC BC
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x7656;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7656: L_7656: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x7659;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7659: L_7659: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(881);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x765B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765B: L_765B: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x765D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765D: L_765D: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(881);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x765F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765F: L_765F: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7661;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7661: L_7661: {
        // CP 0x10
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x7663;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7663: L_7663: {
        // JR C,11
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7670, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7670) == 0x04) goto L_7670;
            return;
        }
        gbrt_timed_jump(ctx, 0x7665, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7665: L_7665: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7667;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7667: L_7667: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7669: L_7669: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(881);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x766B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766B: L_766B: {
        // JR Z,2
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x766F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x766F) == 0x04) goto L_766F;
            return;
        }
        gbrt_timed_jump(ctx, 0x766D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766D: L_766D: {
        // DEC BC
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x766E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766E: L_766E: {
        // DEC BC
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x766F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766F: L_766F: {
        // INC BC
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x7670;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7670: L_7670: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7672: L_7672: {
        // ADD A,C
        GBRT_COUNT_NATIVE(881);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x7673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7673: L_7673: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7675;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7675: L_7675: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7677;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7677: L_7677: {
        // ADC A,B
        GBRT_COUNT_NATIVE(881);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x7678;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7678: L_7678: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x767A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767A: L_767A: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x4316, 0x767D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x767D: L_767D: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x7680;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7680: L_7680: {
        // DEC A
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7681;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7681: L_7681: {
        // CP (HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7682;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7682: L_7682: {
        // JR NC,15
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7693, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7693) == 0x04) goto L_7693;
            return;
        }
        gbrt_timed_jump(ctx, 0x7684, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7684: L_7684: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x7687;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7687: L_7687: {
        // CP (HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7688: L_7688: {
        // JR C,9
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7693, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x7693) == 0x04) goto L_7693;
            return;
        }
        gbrt_timed_jump(ctx, 0x768A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768A: L_768A: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(881);
        ctx->de = 0xFFFF;
        ctx->pc = 0x768D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768D: L_768D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(881);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x768E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768E: L_768E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x768F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768F: L_768F: {
        // CP 0x28
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x7691;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7691: L_7691: {
        // JR NC,20
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x76A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76A7) == 0x04) goto L_76A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x7693, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7693: L_7693: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x7695;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7695: L_7695: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7697;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7697: L_7697: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x7699;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7699: L_7699: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x769B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769B: L_769B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x01;
        ctx->pc = 0x769D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769D: L_769D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(881);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x769F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769F: L_769F: {
        // LD HL,0x55EA
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0x55EA;
        ctx->pc = 0x76A2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A2: L_76A2: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x3320, 0x76A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x76A5: L_76A5: {
        // JR 12
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x76B3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[881] && gb_rom_bank_of(ctx, 0x76B3) == 0x04) goto L_76B3;
        return;
    }
    case 0x76A7: L_76A7: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(881);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x76A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A9: L_76A9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(881);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x76AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AB: L_76AB: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76B3) == 0x04) goto L_76B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x76AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AD: L_76AD: {
        // LD HL,0x55EA
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0x55EA;
        ctx->pc = 0x76B0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B0: L_76B0: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x3320, 0x76B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x76B3: L_76B3: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(881);
        ctx->hl = 0xDD46;
        ctx->pc = 0x76B6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B6: L_76B6: {
        // LD B,0x08
        GBRT_COUNT_NATIVE(881);
        ctx->b = 0x08;
        ctx->pc = 0x76B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B8: L_76B8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x76B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B9: L_76B9: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(881);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x76BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BB: L_76BB: {
        // JR Z,22
        GBRT_COUNT_NATIVE(881);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76D3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76D3) == 0x04) goto L_76D3;
            return;
        }
        gbrt_timed_jump(ctx, 0x76BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BD: L_76BD: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x76BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BE: L_76BE: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x76BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BF: L_76BF: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x76C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C0: L_76C0: {
        // INC HL
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x76C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C1: L_76C1: {
        // LD A,0x24
        GBRT_COUNT_NATIVE(881);
        ctx->a = 0x24;
        ctx->pc = 0x76C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C3: L_76C3: {
        // CP (HL)
        GBRT_COUNT_NATIVE(881);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x76C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C4: L_76C4: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76C9) == 0x04) goto L_76C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x76C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C6: L_76C6: {
        // CALL 0x56DD
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_call(ctx, 0x56DD, 0x76C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[885] && gb_rom_bank_of(ctx, 0x56DD) == 0x04) return func_04_56dd(ctx);
        return;
    }
    case 0x76C9: L_76C9: {
        // LD DE,0x000C
        GBRT_COUNT_NATIVE(881);
        ctx->de = 0x000C;
        ctx->pc = 0x76CC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CC: L_76CC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(881);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x76CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CD: L_76CD: {
        // DEC B
        GBRT_COUNT_NATIVE(881);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x76CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CE: L_76CE: {
        // JR NZ,-24
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76B8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76B8) == 0x04) goto L_76B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x76D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D0: L_76D0: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x76D3: L_76D3: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(881);
        ctx->de = 0x0010;
        ctx->pc = 0x76D6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D6: L_76D6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(881);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x76D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D7: L_76D7: {
        // DEC B
        GBRT_COUNT_NATIVE(881);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x76D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D8: L_76D8: {
        // JR NZ,-34
        GBRT_COUNT_NATIVE(881);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76B8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[881] && gb_rom_bank_of(ctx, 0x76B8) == 0x04) goto L_76B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x76DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DA: L_76DA: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(881);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x7764: L_7764: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(882);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7766: L_7766: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(882);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x7769;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7769: L_7769: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(882);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x776A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776A: L_776A: {
        // LD E,A
        GBRT_COUNT_NATIVE(882);
        ctx->e = ctx->a;
        ctx->pc = 0x776B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776B: L_776B: {
        // INC HL
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x776C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776C: L_776C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(882);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x776E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776E: L_776E: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(882);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x776F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776F: L_776F: {
        // LD H,A
        GBRT_COUNT_NATIVE(882);
        ctx->h = ctx->a;
        ctx->pc = 0x7770;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7770: L_7770: {
        // LD L,E
        GBRT_COUNT_NATIVE(882);
        ctx->l = ctx->e;
        ctx->pc = 0x7771;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7771: L_7771: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(882);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7773;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7773: L_7773: {
        // JR Z,6
        GBRT_COUNT_NATIVE(882);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x777B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[882] && gb_rom_bank_of(ctx, 0x777B) == 0x04) goto L_777B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7775, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7775: L_7775: {
        // CPL
        GBRT_COUNT_NATIVE(882);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7776;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7776: L_7776: {
        // LD H,A
        GBRT_COUNT_NATIVE(882);
        ctx->h = ctx->a;
        ctx->pc = 0x7777;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7777: L_7777: {
        // LD A,L
        GBRT_COUNT_NATIVE(882);
        ctx->a = ctx->l;
        ctx->pc = 0x7778;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7778: L_7778: {
        // CPL
        GBRT_COUNT_NATIVE(882);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7779;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7779: L_7779: {
        // LD L,A
        GBRT_COUNT_NATIVE(882);
        ctx->l = ctx->a;
        ctx->pc = 0x777A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777A: L_777A: {
        // INC HL
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x777B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777B: L_777B: {
        // LD A,L
        GBRT_COUNT_NATIVE(882);
        ctx->a = ctx->l;
        ctx->pc = 0x777C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777C: L_777C: {
        // SUB 0x50
        GBRT_COUNT_NATIVE(882);
        gb_sub8(ctx, 0x50);
        ctx->pc = 0x777E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777E: L_777E: {
        // LD A,H
        GBRT_COUNT_NATIVE(882);
        ctx->a = ctx->h;
        ctx->pc = 0x777F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777F: L_777F: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(882);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7781;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7781: L_7781: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(882);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7783;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7783: L_7783: {
        // JR Z,4
        GBRT_COUNT_NATIVE(882);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7789, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[882] && gb_rom_bank_of(ctx, 0x7789) == 0x04) goto L_7789;
            return;
        }
        gbrt_timed_jump(ctx, 0x7785, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7785: L_7785: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(882);
        ctx->a = 0x01;
        ctx->pc = 0x7787;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7787: L_7787: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(882);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7789;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7789: L_7789: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(882);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x778B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778B: L_778B: {
        // DEC A
        GBRT_COUNT_NATIVE(882);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x778C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778C: L_778C: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(882);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x778E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778E: L_778E: {
        // JR Z,2
        GBRT_COUNT_NATIVE(882);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7792, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[882] && gb_rom_bank_of(ctx, 0x7792) == 0x04) goto L_7792;
            return;
        }
        gbrt_timed_jump(ctx, 0x7790, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7790: L_7790: {
        // JR 11
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_jump(ctx, 0x779D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[882] && gb_rom_bank_of(ctx, 0x779D) == 0x04) goto L_779D;
        return;
    }
    case 0x7792: L_7792: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_call(ctx, 0x1497, 0x7795);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7795: L_7795: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(882);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7797;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7797: L_7797: {
        // LD HL,0x55E7
        GBRT_COUNT_NATIVE(882);
        ctx->hl = 0x55E7;
        ctx->pc = 0x779A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779A: L_779A: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_call(ctx, 0x3320, 0x779D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x779D: L_779D: {
        // JP 0x57A0
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_jump(ctx, 0x57A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[876] && gb_rom_bank_of(ctx, 0x57A0) == 0x04) goto L_57A0;
        return;
    }
    case 0x77A0: L_77A0: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_call(ctx, 0x5BAB, 0x77A3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x77A3: L_77A3: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_call(ctx, 0x3457, 0x77A6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x77A6: L_77A6: {
        // RET
        GBRT_COUNT_NATIVE(882);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_514f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5155(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5165(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5198(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_51c8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_51c9(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_51e0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5215(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5218(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5222(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5228(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5246(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5291(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5297(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52a7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52ad(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52b5(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52ca(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52ce(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52f8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_52fe(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_530e(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5311(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5314(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5321(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5345(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5360(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5363(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5373(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5379(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_537c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5388(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_539a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53b0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53b2(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53b4(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53b8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53c0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53e8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_53f7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5400(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_540c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_542a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5448(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_544f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5454(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_545d(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5461(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_546d(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_547a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5483(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5489(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54ac(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54be(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54cf(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54ea(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_54f7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5508(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_550e(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_552f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5532(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5556(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5578(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_557a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_557c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_55b7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_55c6(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_55d0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_55e3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_55f5(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5618(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5621(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5628(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5630(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5632(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_563d(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_564a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5656(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_565b(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_565f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_566f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5670(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5687(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5693(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56a7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56b3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56b8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56c9(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_56d3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5764(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_577b(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_577e(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5787(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5789(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5792(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_5797(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_579a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_579d(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_57a0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7124(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7155(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7165(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7198(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_71c8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_71e0(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_71ea(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7215(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7222(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7236(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7291(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7297(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_72a7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_72ad(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_72b5(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_72f8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_72fe(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_730e(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7314(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7345(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7363(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7373(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_737c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7388(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7394(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_739a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73b2(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73b4(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73ca(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73e8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73ea(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_73f7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_740c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_742a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7448(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_744f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7489(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_74ac(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_74be(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_74cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_74ea(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_74f7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7502(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_750e(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7520(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7522(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_752f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7532(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7556(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7564(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_756a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7578(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_757a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_757c(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_75b7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_75e3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7614(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7621(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7632(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_763d(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_764a(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_765b(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_766f(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7670(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7693(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76a7(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76b3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76b8(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76c3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76c9(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76cd(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_76d3(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7764(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_777b(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7789(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7792(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_7797(gb_context* ctx) { object_behaviour_logic(ctx); }
void func_04_779d(gb_context* ctx) { object_behaviour_logic(ctx); }

// ---------------------------------------------------------------------------
// Region test_object_near_player_x_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   test_object_near_player_x    0x548C-0x54AB  reconstructed
// ---------------------------------------------------------------------------
void func_04_548c(gb_context* ctx) { test_object_near_player_x_region(ctx); }
static void test_object_near_player_x_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x548C: L_548C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(883);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x548E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548E: L_548E: {
        // LD H,A
        GBRT_COUNT_NATIVE(883);
        ctx->h = ctx->a;
        ctx->pc = 0x548F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548F: L_548F: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(883);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5491: L_5491: {
        // LD L,A
        GBRT_COUNT_NATIVE(883);
        ctx->l = ctx->a;
        ctx->pc = 0x5492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5492: L_5492: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(883);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5494: L_5494: {
        // SUB L
        GBRT_COUNT_NATIVE(883);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5495: L_5495: {
        // LD L,A
        GBRT_COUNT_NATIVE(883);
        ctx->l = ctx->a;
        ctx->pc = 0x5496;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5496: L_5496: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(883);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5498: L_5498: {
        // SBC A,H
        GBRT_COUNT_NATIVE(883);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5499;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5499: L_5499: {
        // LD H,A
        GBRT_COUNT_NATIVE(883);
        ctx->h = ctx->a;
        ctx->pc = 0x549A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549A: L_549A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(883);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x549C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549C: L_549C: {
        // JR Z,7
        GBRT_COUNT_NATIVE(883);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x54A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[883] && gb_rom_bank_of(ctx, 0x54A5) == 0x04) goto L_54A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x549E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549E: L_549E: {
        // LD A,L
        GBRT_COUNT_NATIVE(883);
        ctx->a = ctx->l;
        ctx->pc = 0x549F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549F: L_549F: {
        // CPL
        GBRT_COUNT_NATIVE(883);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x54A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A0: L_54A0: {
        // LD L,A
        GBRT_COUNT_NATIVE(883);
        ctx->l = ctx->a;
        ctx->pc = 0x54A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A1: L_54A1: {
        // LD A,H
        GBRT_COUNT_NATIVE(883);
        ctx->a = ctx->h;
        ctx->pc = 0x54A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A2: L_54A2: {
        // CPL
        GBRT_COUNT_NATIVE(883);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x54A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A3: L_54A3: {
        // LD H,A
        GBRT_COUNT_NATIVE(883);
        ctx->h = ctx->a;
        ctx->pc = 0x54A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A4: L_54A4: {
        // INC HL
        GBRT_COUNT_NATIVE(883);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x54A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A5: L_54A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(883);
        ctx->a = ctx->l;
        ctx->pc = 0x54A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A6: L_54A6: {
        // SUB 0x23
        GBRT_COUNT_NATIVE(883);
        gb_sub8(ctx, 0x23);
        ctx->pc = 0x54A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A8: L_54A8: {
        // LD A,H
        GBRT_COUNT_NATIVE(883);
        ctx->a = ctx->h;
        ctx->pc = 0x54A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A9: L_54A9: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(883);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x54AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AB: L_54AB: {
        // RET
        GBRT_COUNT_NATIVE(883);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_54a5(gb_context* ctx) { test_object_near_player_x_region(ctx); }

// ---------------------------------------------------------------------------
// Region difficulty_speed_region: bank 0x04, 15 instruction(s) in 1 routine(s):
//   difficulty_speed             0x553B-0x5555  reconstructed
// ---------------------------------------------------------------------------
void func_04_553b(gb_context* ctx) { difficulty_speed_region(ctx); }
static void difficulty_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x553B: L_553B: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(884);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x553E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553E: L_553E: {
        // AND A
        GBRT_COUNT_NATIVE(884);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x553F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553F: L_553F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(884);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5545, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[884] && gb_rom_bank_of(ctx, 0x5545) == 0x04) goto L_5545;
            return;
        }
        gbrt_timed_jump(ctx, 0x5541, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5541: L_5541: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(884);
        ctx->de = 0x0001;
        ctx->pc = 0x5544;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5544: L_5544: {
        // RET
        GBRT_COUNT_NATIVE(884);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5545: L_5545: {
        // DEC A
        GBRT_COUNT_NATIVE(884);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5546: L_5546: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(884);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5552, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[884] && gb_rom_bank_of(ctx, 0x5552) == 0x04) goto L_5552;
            return;
        }
        gbrt_timed_jump(ctx, 0x5548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5548: L_5548: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(884);
        ctx->de = 0x0002;
        ctx->pc = 0x554B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554B: L_554B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(884);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x554D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554D: L_554D: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(884);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x554F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554F: L_554F: {
        // RET Z
        GBRT_COUNT_NATIVE(884);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5550, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5550: L_5550: {
        // DEC DE
        GBRT_COUNT_NATIVE(884);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5551;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5551: L_5551: {
        // RET
        GBRT_COUNT_NATIVE(884);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5552: L_5552: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(884);
        ctx->de = 0x0002;
        ctx->pc = 0x5555;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5555: L_5555: {
        // RET
        GBRT_COUNT_NATIVE(884);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5545(gb_context* ctx) { difficulty_speed_region(ctx); }
void func_04_5551(gb_context* ctx) { difficulty_speed_region(ctx); }
void func_04_5552(gb_context* ctx) { difficulty_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region stop_at_blocking_object_region: bank 0x04, 90 instruction(s) in 1 routine(s):
//   stop_at_blocking_object      0x56DD-0x5763  reconstructed
// ---------------------------------------------------------------------------
void func_04_56dd(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
static void stop_at_blocking_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x56DD: L_56DD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x56DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DE: L_56DE: {
        // PUSH BC
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x56DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DF: L_56DF: {
        // LD A,L
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->l;
        ctx->pc = 0x56E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E0: L_56E0: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x56E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E2: L_56E2: {
        // LD L,A
        GBRT_COUNT_NATIVE(885);
        ctx->l = ctx->a;
        ctx->pc = 0x56E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E3: L_56E3: {
        // LD A,H
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->h;
        ctx->pc = 0x56E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E4: L_56E4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x56E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E6: L_56E6: {
        // LD H,A
        GBRT_COUNT_NATIVE(885);
        ctx->h = ctx->a;
        ctx->pc = 0x56E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E7: L_56E7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E8: L_56E8: {
        // LD C,A
        GBRT_COUNT_NATIVE(885);
        ctx->c = ctx->a;
        ctx->pc = 0x56E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E9: L_56E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EA: L_56EA: {
        // LD B,A
        GBRT_COUNT_NATIVE(885);
        ctx->b = ctx->a;
        ctx->pc = 0x56EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EB: L_56EB: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x56ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56ED: L_56ED: {
        // SUB C
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EE: L_56EE: {
        // LD C,A
        GBRT_COUNT_NATIVE(885);
        ctx->c = ctx->a;
        ctx->pc = 0x56EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EF: L_56EF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x56F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F1: L_56F1: {
        // SBC A,B
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x56F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F2: L_56F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(885);
        ctx->b = ctx->a;
        ctx->pc = 0x56F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F3: L_56F3: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x56F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F5: L_56F5: {
        // JR Z,7
        GBRT_COUNT_NATIVE(885);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x56FE) == 0x04) goto L_56FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x56F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F7: L_56F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->c;
        ctx->pc = 0x56F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F8: L_56F8: {
        // CPL
        GBRT_COUNT_NATIVE(885);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x56F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F9: L_56F9: {
        // LD C,A
        GBRT_COUNT_NATIVE(885);
        ctx->c = ctx->a;
        ctx->pc = 0x56FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FA: L_56FA: {
        // LD A,B
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->b;
        ctx->pc = 0x56FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FB: L_56FB: {
        // CPL
        GBRT_COUNT_NATIVE(885);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x56FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FC: L_56FC: {
        // LD B,A
        GBRT_COUNT_NATIVE(885);
        ctx->b = ctx->a;
        ctx->pc = 0x56FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FD: L_56FD: {
        // INC BC
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x56FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FE: L_56FE: {
        // LD A,C
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->c;
        ctx->pc = 0x56FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FF: L_56FF: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x5701;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5701: L_5701: {
        // LD A,B
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->b;
        ctx->pc = 0x5702;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5702: L_5702: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5704;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5704: L_5704: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5706: L_5706: {
        // JR Z,89
        GBRT_COUNT_NATIVE(885);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x5708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5708: L_5708: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5709;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5709: L_5709: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(885);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x570A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570A: L_570A: {
        // LD L,A
        GBRT_COUNT_NATIVE(885);
        ctx->l = ctx->a;
        ctx->pc = 0x570B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570B: L_570B: {
        // LD B,H
        GBRT_COUNT_NATIVE(885);
        ctx->b = ctx->h;
        ctx->pc = 0x570C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570C: L_570C: {
        // LD C,L
        GBRT_COUNT_NATIVE(885);
        ctx->c = ctx->l;
        ctx->pc = 0x570D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570D: L_570D: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(885);
        ctx->de = 0x000A;
        ctx->pc = 0x5710;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5710: L_5710: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(885);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5711;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5711: L_5711: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5713: L_5713: {
        // SUB L
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5714;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5714: L_5714: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5716: L_5716: {
        // SBC A,H
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5717;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5717: L_5717: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5719;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5719: L_5719: {
        // JR Z,70
        GBRT_COUNT_NATIVE(885);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x571B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571B: L_571B: {
        // LD A,C
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->c;
        ctx->pc = 0x571C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571C: L_571C: {
        // SUB E
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x571D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571D: L_571D: {
        // LD L,A
        GBRT_COUNT_NATIVE(885);
        ctx->l = ctx->a;
        ctx->pc = 0x571E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571E: L_571E: {
        // LD A,B
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->b;
        ctx->pc = 0x571F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571F: L_571F: {
        // SBC A,D
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5720;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5720: L_5720: {
        // LD H,A
        GBRT_COUNT_NATIVE(885);
        ctx->h = ctx->a;
        ctx->pc = 0x5721;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5721: L_5721: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5723: L_5723: {
        // SUB L
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5724;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5724: L_5724: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5726: L_5726: {
        // SBC A,H
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5727;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5727: L_5727: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5729;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5729: L_5729: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(885);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x572B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572B: L_572B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x572D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572D: L_572D: {
        // SUB C
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x572E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572E: L_572E: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5730;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5730: L_5730: {
        // SBC A,B
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x5731;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5731: L_5731: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5733;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5733: L_5733: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(885);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5747, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5747) == 0x04) goto L_5747;
            return;
        }
        gbrt_timed_jump(ctx, 0x5735, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5735: L_5735: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5737: L_5737: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x5739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5739: L_5739: {
        // JR Z,38
        GBRT_COUNT_NATIVE(885);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x573B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573B: L_573B: {
        // LD A,C
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->c;
        ctx->pc = 0x573C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573C: L_573C: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(885);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x573E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573E: L_573E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(885);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5740;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5740: L_5740: {
        // LD A,B
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->b;
        ctx->pc = 0x5741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5741: L_5741: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(885);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5743: L_5743: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(885);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5745: L_5745: {
        // JR 16
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_jump(ctx, 0x5757, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[885] && gb_rom_bank_of(ctx, 0x5757) == 0x04) goto L_5757;
        return;
    }
    case 0x5747: L_5747: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(885);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5749;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5749: L_5749: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(885);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x574B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574B: L_574B: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(885);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[885] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x574D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574D: L_574D: {
        // LD A,C
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->c;
        ctx->pc = 0x574E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574E: L_574E: {
        // SUB 0x09
        GBRT_COUNT_NATIVE(885);
        gb_sub8(ctx, 0x09);
        ctx->pc = 0x5750;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5750: L_5750: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(885);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5752;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5752: L_5752: {
        // LD A,B
        GBRT_COUNT_NATIVE(885);
        ctx->a = ctx->b;
        ctx->pc = 0x5753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5753: L_5753: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(885);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5755;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5755: L_5755: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(885);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5757: L_5757: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(885);
        ctx->a = 0x01;
        ctx->pc = 0x5759;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5759: L_5759: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(885);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x575B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575B: L_575B: {
        // LD HL,0x55F3
        GBRT_COUNT_NATIVE(885);
        ctx->hl = 0x55F3;
        ctx->pc = 0x575E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575E: L_575E: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_call(ctx, 0x3320, 0x5761);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x5761: L_5761: {
        // POP BC
        GBRT_COUNT_NATIVE(885);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5762: L_5762: {
        // POP HL
        GBRT_COUNT_NATIVE(885);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5763: L_5763: {
        // RET
        GBRT_COUNT_NATIVE(885);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_56ea(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_56fe(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_570a(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_571b(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5720(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5721(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_573e(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5747(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5757(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5761(gb_context* ctx) { stop_at_blocking_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region patrol_object_handler_region: bank 0x04, 170 instruction(s) in 2 routine(s):
//   patrol_object_handler        0x5827-0x58CF  reconstructed
//   patrol_object_handler_copy   0x7827-0x78CF  reconstructed
// ---------------------------------------------------------------------------
void func_04_5827(gb_context* ctx) { patrol_object_handler_region(ctx); }
static void patrol_object_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5827: L_5827: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x3416, 0x582A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x582A: L_582A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x5B76, 0x582D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x582D: L_582D: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x5830;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // LD B,A
        GBRT_COUNT_NATIVE(886);
        ctx->b = ctx->a;
        ctx->pc = 0x5831;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5831: L_5831: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x5834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5834: L_5834: {
        // AND B
        GBRT_COUNT_NATIVE(886);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x5835;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(886);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x5837;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5837: L_5837: {
        // JR NZ,72
        GBRT_COUNT_NATIVE(886);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5881, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x5881) == 0x04) goto L_5881;
            return;
        }
        gbrt_timed_jump(ctx, 0x5839, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x583B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583B: L_583B: {
        // LD L,A
        GBRT_COUNT_NATIVE(886);
        ctx->l = ctx->a;
        ctx->pc = 0x583C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583C: L_583C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x583E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583E: L_583E: {
        // LD H,A
        GBRT_COUNT_NATIVE(886);
        ctx->h = ctx->a;
        ctx->pc = 0x583F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583F: L_583F: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(886);
        ctx->de = 0x0004;
        ctx->pc = 0x5842;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5842: L_5842: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(886);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5843;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5843: L_5843: {
        // LD A,L
        GBRT_COUNT_NATIVE(886);
        ctx->a = ctx->l;
        ctx->pc = 0x5844;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5844: L_5844: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5846;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5846: L_5846: {
        // LD A,H
        GBRT_COUNT_NATIVE(886);
        ctx->a = ctx->h;
        ctx->pc = 0x5847;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5847: L_5847: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5849;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5849: L_5849: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(886);
        ctx->a = 0x60;
        ctx->pc = 0x584B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584B: L_584B: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x584D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584D: L_584D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(886);
        ctx->a = 0x00;
        ctx->pc = 0x584F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584F: L_584F: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5851;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5851: L_5851: {
        // CALL 0x58D0
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x58D0, 0x5854);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[888] && gb_rom_bank_of(ctx, 0x58D0) == 0x04) return func_04_58d0(ctx);
        return;
    }
    case 0x5854: L_5854: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5857: L_5857: {
        // ADD A,0x88
        GBRT_COUNT_NATIVE(886);
        gb_add8(ctx, 0x88);
        ctx->pc = 0x5859;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5859: L_5859: {
        // LD E,A
        GBRT_COUNT_NATIVE(886);
        ctx->e = ctx->a;
        ctx->pc = 0x585A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585A: L_585A: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x585D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585D: L_585D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(886);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x585F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585F: L_585F: {
        // LD D,A
        GBRT_COUNT_NATIVE(886);
        ctx->d = ctx->a;
        ctx->pc = 0x5860;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5860: L_5860: {
        // LD A,H
        GBRT_COUNT_NATIVE(886);
        ctx->a = ctx->h;
        ctx->pc = 0x5861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5861: L_5861: {
        // CP D
        GBRT_COUNT_NATIVE(886);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5862;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5862: L_5862: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(886);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5866, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x5866) == 0x04) goto L_5866;
            return;
        }
        gbrt_timed_jump(ctx, 0x5864, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5864: L_5864: {
        // LD A,L
        GBRT_COUNT_NATIVE(886);
        ctx->a = ctx->l;
        ctx->pc = 0x5865;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5865: L_5865: {
        // CP E
        GBRT_COUNT_NATIVE(886);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5866;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5866: L_5866: {
        // JR C,100
        GBRT_COUNT_NATIVE(886);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x58CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58CC) == 0x04) goto L_58CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x5868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5868: L_5868: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x586B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586B: L_586B: {
        // AND A
        GBRT_COUNT_NATIVE(886);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x586C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586C: L_586C: {
        // JR NZ,94
        GBRT_COUNT_NATIVE(886);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58CC) == 0x04) goto L_58CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x586E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5870;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5870: L_5870: {
        // LD L,A
        GBRT_COUNT_NATIVE(886);
        ctx->l = ctx->a;
        ctx->pc = 0x5871;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5871: L_5871: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5873;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5873: L_5873: {
        // LD H,A
        GBRT_COUNT_NATIVE(886);
        ctx->h = ctx->a;
        ctx->pc = 0x5874;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5874: L_5874: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x3376, 0x5877);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x5877: L_5877: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(886);
        ctx->a = 0x01;
        ctx->pc = 0x5879;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5879: L_5879: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x587C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587C: L_587C: {
        // CALL 0x5E2D
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x5E2D, 0x587F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[808] && gb_rom_bank_of(ctx, 0x5E2D) == 0x04) return func_04_5e2d(ctx);
        return;
    }
    case 0x587F: L_587F: {
        // JR 75
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_jump(ctx, 0x58CC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[886] && gb_rom_bank_of(ctx, 0x58CC) == 0x04) goto L_58CC;
        return;
    }
    case 0x5881: L_5881: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5884;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5884: L_5884: {
        // LD C,A
        GBRT_COUNT_NATIVE(886);
        ctx->c = ctx->a;
        ctx->pc = 0x5885;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5885: L_5885: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x5888;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5888: L_5888: {
        // LD B,A
        GBRT_COUNT_NATIVE(886);
        ctx->b = ctx->a;
        ctx->pc = 0x5889;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5889: L_5889: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x588B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588B: L_588B: {
        // SUB C
        GBRT_COUNT_NATIVE(886);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x588C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588C: L_588C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x588E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588E: L_588E: {
        // SBC A,B
        GBRT_COUNT_NATIVE(886);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x588F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588F: L_588F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(886);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5891;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5891: L_5891: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(886);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58A4) == 0x04) goto L_58A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5893, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5893: L_5893: {
        // LD HL,0x00A0
        GBRT_COUNT_NATIVE(886);
        ctx->hl = 0x00A0;
        ctx->pc = 0x5896;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5896: L_5896: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(886);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5897;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5897: L_5897: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5899;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5899: L_5899: {
        // SUB L
        GBRT_COUNT_NATIVE(886);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x589A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589A: L_589A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x589C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589C: L_589C: {
        // SBC A,H
        GBRT_COUNT_NATIVE(886);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x589D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589D: L_589D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(886);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x589F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589F: L_589F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(886);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58A4) == 0x04) goto L_58A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x58A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A1: L_58A1: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x423C, 0x58A4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x58A4: L_58A4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x58A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A6: L_58A6: {
        // CP 0x78
        GBRT_COUNT_NATIVE(886);
        gb_cp8(ctx, 0x78);
        ctx->pc = 0x58A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A8: L_58A8: {
        // JR Z,25
        GBRT_COUNT_NATIVE(886);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58C3) == 0x04) goto L_58C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x58AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AA: L_58AA: {
        // INC A
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x58AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AB: L_58AB: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x58AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AD: L_58AD: {
        // CALL 0x58F7
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x58F7, 0x58B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[889] && gb_rom_bank_of(ctx, 0x58F7) == 0x04) return func_04_58f7(ctx);
        return;
    }
    case 0x58B0: L_58B0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(886);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x58B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B2: L_58B2: {
        // CP 0x78
        GBRT_COUNT_NATIVE(886);
        gb_cp8(ctx, 0x78);
        ctx->pc = 0x58B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B4: L_58B4: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(886);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[886] && gb_rom_bank_of(ctx, 0x58C0) == 0x04) goto L_58C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x58B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B6: L_58B6: {
        // LD A,0x48
        GBRT_COUNT_NATIVE(886);
        ctx->a = 0x48;
        ctx->pc = 0x58B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B8: L_58B8: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x58BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BB: L_58BB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(886);
        ctx->a = 0x00;
        ctx->pc = 0x58BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BD: L_58BD: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(886);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x58C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C0: L_58C0: {
        // JP 0x58CC
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_jump(ctx, 0x58CC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[886] && gb_rom_bank_of(ctx, 0x58CC) == 0x04) goto L_58CC;
        return;
    }
    case 0x58C3: L_58C3: {
        // CALL 0x58D0
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x58D0, 0x58C6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[888] && gb_rom_bank_of(ctx, 0x58D0) == 0x04) return func_04_58d0(ctx);
        return;
    }
    case 0x58C6: L_58C6: {
        // CALL 0x58F7
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x58F7, 0x58C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[889] && gb_rom_bank_of(ctx, 0x58F7) == 0x04) return func_04_58f7(ctx);
        return;
    }
    case 0x58C9: L_58C9: {
        // CALL 0x5930
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x5930, 0x58CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x5930) == 0x04) return func_04_5930(ctx);
        return;
    }
    case 0x58CC: L_58CC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_call(ctx, 0x5BAB, 0x58CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x58CF: L_58CF: {
        // RET
        GBRT_COUNT_NATIVE(886);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7827: L_7827: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x3416, 0x782A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x782A: L_782A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x5B76, 0x782D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x782D: L_782D: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x7830;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7830: L_7830: {
        // LD B,A
        GBRT_COUNT_NATIVE(887);
        ctx->b = ctx->a;
        ctx->pc = 0x7831;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7831: L_7831: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x7834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7834: L_7834: {
        // AND B
        GBRT_COUNT_NATIVE(887);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x7835;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7835: L_7835: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(887);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7837;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7837: L_7837: {
        // JR NZ,72
        GBRT_COUNT_NATIVE(887);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7881, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x7881) == 0x04) goto L_7881;
            return;
        }
        gbrt_timed_jump(ctx, 0x7839, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7839: L_7839: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x783B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783B: L_783B: {
        // LD L,A
        GBRT_COUNT_NATIVE(887);
        ctx->l = ctx->a;
        ctx->pc = 0x783C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783C: L_783C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x783E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783E: L_783E: {
        // LD H,A
        GBRT_COUNT_NATIVE(887);
        ctx->h = ctx->a;
        ctx->pc = 0x783F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783F: L_783F: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(887);
        ctx->de = 0x0004;
        ctx->pc = 0x7842;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7842: L_7842: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(887);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7843;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7843: L_7843: {
        // LD A,L
        GBRT_COUNT_NATIVE(887);
        ctx->a = ctx->l;
        ctx->pc = 0x7844;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7844: L_7844: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7846;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7846: L_7846: {
        // LD A,H
        GBRT_COUNT_NATIVE(887);
        ctx->a = ctx->h;
        ctx->pc = 0x7847;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7847: L_7847: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7849;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7849: L_7849: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(887);
        ctx->a = 0x60;
        ctx->pc = 0x784B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784B: L_784B: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x784D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784D: L_784D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(887);
        ctx->a = 0x00;
        ctx->pc = 0x784F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784F: L_784F: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x7851;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7851: L_7851: {
        // CALL 0x58D0
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x58D0, 0x7854);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[888] && gb_rom_bank_of(ctx, 0x58D0) == 0x04) return func_04_58d0(ctx);
        return;
    }
    case 0x7854: L_7854: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x7857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7857: L_7857: {
        // ADD A,0x88
        GBRT_COUNT_NATIVE(887);
        gb_add8(ctx, 0x88);
        ctx->pc = 0x7859;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7859: L_7859: {
        // LD E,A
        GBRT_COUNT_NATIVE(887);
        ctx->e = ctx->a;
        ctx->pc = 0x785A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785A: L_785A: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x785D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785D: L_785D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(887);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x785F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785F: L_785F: {
        // LD D,A
        GBRT_COUNT_NATIVE(887);
        ctx->d = ctx->a;
        ctx->pc = 0x7860;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7860: L_7860: {
        // LD A,H
        GBRT_COUNT_NATIVE(887);
        ctx->a = ctx->h;
        ctx->pc = 0x7861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7861: L_7861: {
        // CP D
        GBRT_COUNT_NATIVE(887);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7862;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7862: L_7862: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(887);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7866, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x7866) == 0x04) goto L_7866;
            return;
        }
        gbrt_timed_jump(ctx, 0x7864, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7864: L_7864: {
        // LD A,L
        GBRT_COUNT_NATIVE(887);
        ctx->a = ctx->l;
        ctx->pc = 0x7865;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7865: L_7865: {
        // CP E
        GBRT_COUNT_NATIVE(887);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7866;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7866: L_7866: {
        // JR C,100
        GBRT_COUNT_NATIVE(887);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x78CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78CC) == 0x04) goto L_78CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x7868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7868: L_7868: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x786B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786B: L_786B: {
        // AND A
        GBRT_COUNT_NATIVE(887);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x786C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786C: L_786C: {
        // JR NZ,94
        GBRT_COUNT_NATIVE(887);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78CC) == 0x04) goto L_78CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x786E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786E: L_786E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7870;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7870: L_7870: {
        // LD L,A
        GBRT_COUNT_NATIVE(887);
        ctx->l = ctx->a;
        ctx->pc = 0x7871;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7871: L_7871: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7873;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7873: L_7873: {
        // LD H,A
        GBRT_COUNT_NATIVE(887);
        ctx->h = ctx->a;
        ctx->pc = 0x7874;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7874: L_7874: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x3376, 0x7877);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x7877: L_7877: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(887);
        ctx->a = 0x01;
        ctx->pc = 0x7879;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7879: L_7879: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x787C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787C: L_787C: {
        // CALL 0x5E2D
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x5E2D, 0x787F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[808] && gb_rom_bank_of(ctx, 0x5E2D) == 0x04) return func_04_5e2d(ctx);
        return;
    }
    case 0x787F: L_787F: {
        // JR 75
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_jump(ctx, 0x78CC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[887] && gb_rom_bank_of(ctx, 0x78CC) == 0x04) goto L_78CC;
        return;
    }
    case 0x7881: L_7881: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x7884;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7884: L_7884: {
        // LD C,A
        GBRT_COUNT_NATIVE(887);
        ctx->c = ctx->a;
        ctx->pc = 0x7885;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7885: L_7885: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x7888;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7888: L_7888: {
        // LD B,A
        GBRT_COUNT_NATIVE(887);
        ctx->b = ctx->a;
        ctx->pc = 0x7889;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7889: L_7889: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x788B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788B: L_788B: {
        // SUB C
        GBRT_COUNT_NATIVE(887);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x788C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788C: L_788C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x788E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788E: L_788E: {
        // SBC A,B
        GBRT_COUNT_NATIVE(887);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x788F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788F: L_788F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(887);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7891;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7891: L_7891: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(887);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78A4) == 0x04) goto L_78A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7893, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7893: L_7893: {
        // LD HL,0x00A0
        GBRT_COUNT_NATIVE(887);
        ctx->hl = 0x00A0;
        ctx->pc = 0x7896;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7896: L_7896: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(887);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x7897;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7897: L_7897: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7899;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7899: L_7899: {
        // SUB L
        GBRT_COUNT_NATIVE(887);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x789A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789A: L_789A: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x789C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789C: L_789C: {
        // SBC A,H
        GBRT_COUNT_NATIVE(887);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x789D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789D: L_789D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(887);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x789F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789F: L_789F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(887);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78A4) == 0x04) goto L_78A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x78A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A1: L_78A1: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x423C, 0x78A4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x78A4: L_78A4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x78A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A6: L_78A6: {
        // CP 0x78
        GBRT_COUNT_NATIVE(887);
        gb_cp8(ctx, 0x78);
        ctx->pc = 0x78A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A8: L_78A8: {
        // JR Z,25
        GBRT_COUNT_NATIVE(887);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78C3) == 0x04) goto L_78C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x78AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AA: L_78AA: {
        // INC A
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x78AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AB: L_78AB: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x78AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AD: L_78AD: {
        // CALL 0x58F7
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x58F7, 0x78B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[889] && gb_rom_bank_of(ctx, 0x58F7) == 0x04) return func_04_58f7(ctx);
        return;
    }
    case 0x78B0: L_78B0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(887);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x78B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B2: L_78B2: {
        // CP 0x78
        GBRT_COUNT_NATIVE(887);
        gb_cp8(ctx, 0x78);
        ctx->pc = 0x78B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B4: L_78B4: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(887);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[887] && gb_rom_bank_of(ctx, 0x78C0) == 0x04) goto L_78C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x78B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B6: L_78B6: {
        // LD A,0x48
        GBRT_COUNT_NATIVE(887);
        ctx->a = 0x48;
        ctx->pc = 0x78B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B8: L_78B8: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x78BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BB: L_78BB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(887);
        ctx->a = 0x00;
        ctx->pc = 0x78BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BD: L_78BD: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(887);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x78C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C0: L_78C0: {
        // JP 0x58CC
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_jump(ctx, 0x58CC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[886] && gb_rom_bank_of(ctx, 0x58CC) == 0x04) goto L_58CC;
        return;
    }
    case 0x78C3: L_78C3: {
        // CALL 0x58D0
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x58D0, 0x78C6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[888] && gb_rom_bank_of(ctx, 0x58D0) == 0x04) return func_04_58d0(ctx);
        return;
    }
    case 0x78C6: L_78C6: {
        // CALL 0x58F7
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x58F7, 0x78C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[889] && gb_rom_bank_of(ctx, 0x58F7) == 0x04) return func_04_58f7(ctx);
        return;
    }
    case 0x78C9: L_78C9: {
        // CALL 0x5930
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x5930, 0x78CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x5930) == 0x04) return func_04_5930(ctx);
        return;
    }
    case 0x78CC: L_78CC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_call(ctx, 0x5BAB, 0x78CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x78CF: L_78CF: {
        // RET
        GBRT_COUNT_NATIVE(887);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_584f(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_5862(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_5866(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_5870(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_5879(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_5881(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_58a4(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_58c0(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_58c3(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_58cc(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7827(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_782a(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_782d(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7830(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_783e(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_783f(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_784f(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7866(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7868(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7871(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_7881(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_788b(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78a4(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78a8(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78b0(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78c0(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78c3(gb_context* ctx) { patrol_object_handler_region(ctx); }
void func_04_78cc(gb_context* ctx) { patrol_object_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region record_patrol_trail_region: bank 0x04, 25 instruction(s) in 1 routine(s):
//   record_patrol_trail          0x58D0-0x58F6  reconstructed
// ---------------------------------------------------------------------------
void func_04_58d0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x58D0: L_58D0: {
        // LD DE,0xD5FD
        GBRT_COUNT_NATIVE(888);
        ctx->de = 0xD5FD;
        ctx->pc = 0x58D3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D3: L_58D3: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x58D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D6: L_58D6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(888);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x58D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D7: L_58D7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(888);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x58D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D8: L_58D8: {
        // ADD A,E
        GBRT_COUNT_NATIVE(888);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x58D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D9: L_58D9: {
        // LD E,A
        GBRT_COUNT_NATIVE(888);
        ctx->e = ctx->a;
        ctx->pc = 0x58DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DA: L_58DA: {
        // LD A,D
        GBRT_COUNT_NATIVE(888);
        ctx->a = ctx->d;
        ctx->pc = 0x58DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DB: L_58DB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(888);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x58DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DD: L_58DD: {
        // LD D,A
        GBRT_COUNT_NATIVE(888);
        ctx->d = ctx->a;
        ctx->pc = 0x58DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DE: L_58DE: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x58E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E0: L_58E0: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(888);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E1: L_58E1: {
        // INC DE
        GBRT_COUNT_NATIVE(888);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x58E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E2: L_58E2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x58E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E4: L_58E4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(888);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E5: L_58E5: {
        // INC DE
        GBRT_COUNT_NATIVE(888);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x58E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E6: L_58E6: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x58E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E8: L_58E8: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(888);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E9: L_58E9: {
        // INC DE
        GBRT_COUNT_NATIVE(888);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x58EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EA: L_58EA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x58EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EC: L_58EC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(888);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58ED: L_58ED: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x58F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F0: L_58F0: {
        // INC A
        GBRT_COUNT_NATIVE(888);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x58F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F1: L_58F1: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(888);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x58F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F3: L_58F3: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(888);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x58F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F6: L_58F6: {
        // RET
        GBRT_COUNT_NATIVE(888);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_patrol_position_region: bank 0x04, 32 instruction(s) in 1 routine(s):
//   set_patrol_position          0x58F7-0x592F  reconstructed
// ---------------------------------------------------------------------------
void func_04_58f7(gb_context* ctx) { set_patrol_position_region(ctx); }
static void set_patrol_position_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x58F7: L_58F7: {
        // LD DE,0x57A7
        GBRT_COUNT_NATIVE(889);
        ctx->de = 0x57A7;
        ctx->pc = 0x58FA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FA: L_58FA: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x58FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FD: L_58FD: {
        // LD L,A
        GBRT_COUNT_NATIVE(889);
        ctx->l = ctx->a;
        ctx->pc = 0x58FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FE: L_58FE: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(889);
        ctx->h = 0x00;
        ctx->pc = 0x5900;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5900: L_5900: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(889);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5901;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5901: L_5901: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(889);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5902;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5902: L_5902: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5903: L_5903: {
        // XOR A
        GBRT_COUNT_NATIVE(889);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5904;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5904: L_5904: {
        // LD B,A
        GBRT_COUNT_NATIVE(889);
        ctx->b = ctx->a;
        ctx->pc = 0x5905;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5905: L_5905: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(889);
        ctx->c = 0x00;
        ctx->pc = 0x5907;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5907: L_5907: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(889);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5909: L_5909: {
        // JR Z,2
        GBRT_COUNT_NATIVE(889);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x590D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[889] && gb_rom_bank_of(ctx, 0x590D) == 0x04) goto L_590D;
            return;
        }
        gbrt_timed_jump(ctx, 0x590B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590B: L_590B: {
        // LD C,0xFF
        GBRT_COUNT_NATIVE(889);
        ctx->c = 0xFF;
        ctx->pc = 0x590D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590D: L_590D: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x5910;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5910: L_5910: {
        // ADD A,B
        GBRT_COUNT_NATIVE(889);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5911;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5911: L_5911: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(889);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5913: L_5913: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x5916;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5916: L_5916: {
        // ADC A,C
        GBRT_COUNT_NATIVE(889);
        gb_adc8(ctx, ctx->c);
        ctx->pc = 0x5917;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5917: L_5917: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(889);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5919;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5919: L_5919: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x591A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591A: L_591A: {
        // LD B,A
        GBRT_COUNT_NATIVE(889);
        ctx->b = ctx->a;
        ctx->pc = 0x591B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591B: L_591B: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(889);
        ctx->c = 0x00;
        ctx->pc = 0x591D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591D: L_591D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(889);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x591F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591F: L_591F: {
        // JR Z,2
        GBRT_COUNT_NATIVE(889);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5923, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[889] && gb_rom_bank_of(ctx, 0x5923) == 0x04) goto L_5923;
            return;
        }
        gbrt_timed_jump(ctx, 0x5921, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5921: L_5921: {
        // LD C,0xFF
        GBRT_COUNT_NATIVE(889);
        ctx->c = 0xFF;
        ctx->pc = 0x5923;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5923: L_5923: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x5926;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5926: L_5926: {
        // ADD A,B
        GBRT_COUNT_NATIVE(889);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5927;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5927: L_5927: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(889);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5929: L_5929: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(889);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x592C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592C: L_592C: {
        // ADC A,C
        GBRT_COUNT_NATIVE(889);
        gb_adc8(ctx, ctx->c);
        ctx->pc = 0x592D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592D: L_592D: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(889);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x592F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592F: L_592F: {
        // RET
        GBRT_COUNT_NATIVE(889);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_58fe(gb_context* ctx) { set_patrol_position_region(ctx); }
void func_04_590d(gb_context* ctx) { set_patrol_position_region(ctx); }
void func_04_5923(gb_context* ctx) { set_patrol_position_region(ctx); }

// ---------------------------------------------------------------------------
// Region flag_relocate_region: bank 0x04, 18 instruction(s) in 1 routine(s):
//   flag_relocate_behaviour      0x5017-0x503E  reconstructed
// ---------------------------------------------------------------------------
void func_04_5017(gb_context* ctx) { flag_relocate_region(ctx); }
static void flag_relocate_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5017: L_5017: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x423C, 0x501A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x501A: L_501A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x5B76, 0x501D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x501D: L_501D: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(890);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x5020;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5020: L_5020: {
        // JR 9
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_jump(ctx, 0x502B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[890] && gb_rom_bank_of(ctx, 0x502B) == 0x04) goto L_502B;
        return;
    }
    case 0x5022: L_5022: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x423C, 0x5025);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5025: L_5025: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x5B76, 0x5028);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5028: L_5028: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(890);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x502B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502B: L_502B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(890);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x502C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502C: L_502C: {
        // AND A
        GBRT_COUNT_NATIVE(890);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x502D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502D: L_502D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(890);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5038, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[890] && gb_rom_bank_of(ctx, 0x5038) == 0x04) goto L_5038;
            return;
        }
        gbrt_timed_jump(ctx, 0x502F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502F: L_502F: {
        // LD HL,0x0050
        GBRT_COUNT_NATIVE(890);
        ctx->hl = 0x0050;
        ctx->pc = 0x5032;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5032: L_5032: {
        // LD A,L
        GBRT_COUNT_NATIVE(890);
        ctx->a = ctx->l;
        ctx->pc = 0x5033;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5033: L_5033: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(890);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5035;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5035: L_5035: {
        // LD A,H
        GBRT_COUNT_NATIVE(890);
        ctx->a = ctx->h;
        ctx->pc = 0x5036;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5036: L_5036: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(890);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5038;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5038: L_5038: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x5BAB, 0x503B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x503B: L_503B: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_call(ctx, 0x3457, 0x503E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x503E: L_503E: {
        // RET
        GBRT_COUNT_NATIVE(890);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5020(gb_context* ctx) { flag_relocate_region(ctx); }
void func_04_5022(gb_context* ctx) { flag_relocate_region(ctx); }
void func_04_5028(gb_context* ctx) { flag_relocate_region(ctx); }
void func_04_502b(gb_context* ctx) { flag_relocate_region(ctx); }
void func_04_5038(gb_context* ctx) { flag_relocate_region(ctx); }
void func_04_503e(gb_context* ctx) { flag_relocate_region(ctx); }

// ---------------------------------------------------------------------------
// Region attribute_behaviour_region: bank 0x04, 9 instruction(s) in 1 routine(s):
//   attribute_object_behaviour   0x50CB-0x50DE  exact
// ---------------------------------------------------------------------------
void func_04_50cb(gb_context* ctx) { attribute_behaviour_region(ctx); }
static void attribute_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x50CB: L_50CB: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(891);
        ctx->a = 0x3C;
        ctx->pc = 0x50CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CD: L_50CD: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(891);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x50CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CF: L_50CF: {
        // JR 4
        GBRT_COUNT_NATIVE(891);
        gbrt_timed_jump(ctx, 0x50D5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[891] && gb_rom_bank_of(ctx, 0x50D5) == 0x04) goto L_50D5;
        return;
    }
    case 0x50D1: L_50D1: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(891);
        ctx->a = 0xF0;
        ctx->pc = 0x50D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D3: L_50D3: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(891);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x50D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D5: L_50D5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(891);
        gbrt_timed_call(ctx, 0x423C, 0x50D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x50D8: L_50D8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(891);
        gbrt_timed_call(ctx, 0x3416, 0x50DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x50DB: L_50DB: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(891);
        gbrt_timed_call(ctx, 0x3457, 0x50DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x50DE: L_50DE: {
        // RET
        GBRT_COUNT_NATIVE(891);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_50cd(gb_context* ctx) { attribute_behaviour_region(ctx); }
void func_04_50d1(gb_context* ctx) { attribute_behaviour_region(ctx); }
void func_04_50d5(gb_context* ctx) { attribute_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region flag_state_region: bank 0x04, 29 instruction(s) in 1 routine(s):
//   flag_state_behaviour         0x50DF-0x5123  exact
// ---------------------------------------------------------------------------
void func_04_50df(gb_context* ctx) { flag_state_region(ctx); }
static void flag_state_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x50DF: L_50DF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x423C, 0x50E2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x50E2: L_50E2: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3416, 0x50E5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x50E5: L_50E5: {
        // LD BC,0xDCCF
        GBRT_COUNT_NATIVE(892);
        ctx->bc = 0xDCCF;
        ctx->pc = 0x50E8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E8: L_50E8: {
        // JR 42
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_jump(ctx, 0x5114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[892] && gb_rom_bank_of(ctx, 0x5114) == 0x04) goto L_5114;
        return;
    }
    case 0x50EA: L_50EA: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x423C, 0x50ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x50ED: L_50ED: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3416, 0x50F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x50F0: L_50F0: {
        // LD BC,0xDCD0
        GBRT_COUNT_NATIVE(892);
        ctx->bc = 0xDCD0;
        ctx->pc = 0x50F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F3: L_50F3: {
        // JR 31
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_jump(ctx, 0x5114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[892] && gb_rom_bank_of(ctx, 0x5114) == 0x04) goto L_5114;
        return;
    }
    case 0x50F5: L_50F5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x423C, 0x50F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x50F8: L_50F8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3416, 0x50FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x50FB: L_50FB: {
        // LD BC,0xDCD1
        GBRT_COUNT_NATIVE(892);
        ctx->bc = 0xDCD1;
        ctx->pc = 0x50FE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FE: L_50FE: {
        // JR 20
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_jump(ctx, 0x5114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[892] && gb_rom_bank_of(ctx, 0x5114) == 0x04) goto L_5114;
        return;
    }
    case 0x5100: L_5100: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x423C, 0x5103);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5103: L_5103: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3416, 0x5106);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5106: L_5106: {
        // LD BC,0xDCD2
        GBRT_COUNT_NATIVE(892);
        ctx->bc = 0xDCD2;
        ctx->pc = 0x5109;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5109: L_5109: {
        // JR 9
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_jump(ctx, 0x5114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[892] && gb_rom_bank_of(ctx, 0x5114) == 0x04) goto L_5114;
        return;
    }
    case 0x510B: L_510B: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x423C, 0x510E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x510E: L_510E: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3416, 0x5111);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5111: L_5111: {
        // LD BC,0xDCD3
        GBRT_COUNT_NATIVE(892);
        ctx->bc = 0xDCD3;
        ctx->pc = 0x5114;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5114: L_5114: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(892);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5116;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5116: L_5116: {
        // LD H,A
        GBRT_COUNT_NATIVE(892);
        ctx->h = ctx->a;
        ctx->pc = 0x5117;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5117: L_5117: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(892);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5119;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5119: L_5119: {
        // LD L,A
        GBRT_COUNT_NATIVE(892);
        ctx->l = ctx->a;
        ctx->pc = 0x511A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511A: L_511A: {
        // LD DE,0x0009
        GBRT_COUNT_NATIVE(892);
        ctx->de = 0x0009;
        ctx->pc = 0x511D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511D: L_511D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(892);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x511E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511E: L_511E: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(892);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x511F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511F: L_511F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5120: L_5120: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_call(ctx, 0x3457, 0x5123);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5123: L_5123: {
        // RET
        GBRT_COUNT_NATIVE(892);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_50ea(gb_context* ctx) { flag_state_region(ctx); }
void func_04_50f5(gb_context* ctx) { flag_state_region(ctx); }
void func_04_50fe(gb_context* ctx) { flag_state_region(ctx); }
void func_04_5100(gb_context* ctx) { flag_state_region(ctx); }
void func_04_510b(gb_context* ctx) { flag_state_region(ctx); }
void func_04_5114(gb_context* ctx) { flag_state_region(ctx); }

// ---------------------------------------------------------------------------
// Region spawner_behaviour_region: bank 0x04, 136 instruction(s) in 2 routine(s):
//   spawner_object_behaviour     0x503F-0x50CA  reconstructed
//   spawner_object_behaviour_copy 0x703F-0x70CA  reconstructed
// ---------------------------------------------------------------------------
void func_04_503f(gb_context* ctx) { spawner_behaviour_region(ctx); }
static void spawner_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x503F: L_503F: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_call(ctx, 0x3416, 0x5042);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5042: L_5042: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_call(ctx, 0x5B76, 0x5045);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5045: L_5045: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5047;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5047: L_5047: {
        // AND A
        GBRT_COUNT_NATIVE(893);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5048;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5048: L_5048: {
        // JR Z,6
        GBRT_COUNT_NATIVE(893);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5050, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x5050) == 0x04) goto L_5050;
            return;
        }
        gbrt_timed_jump(ctx, 0x504A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504A: L_504A: {
        // DEC A
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x504B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504B: L_504B: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x504D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504D: L_504D: {
        // JP 0x50A9
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_jump(ctx, 0x50A9, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[893] && gb_rom_bank_of(ctx, 0x50A9) == 0x04) goto L_50A9;
        return;
    }
    case 0x5050: L_5050: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5052: L_5052: {
        // AND A
        GBRT_COUNT_NATIVE(893);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5053;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5053: L_5053: {
        // JR NZ,84
        GBRT_COUNT_NATIVE(893);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x50A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x50A9) == 0x04) goto L_50A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5055, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5055: L_5055: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5057;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5057: L_5057: {
        // SUB 0x1E
        GBRT_COUNT_NATIVE(893);
        gb_sub8(ctx, 0x1E);
        ctx->pc = 0x5059;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5059: L_5059: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(893);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x505C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505C: L_505C: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(893);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x505D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505D: L_505D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(893);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x505F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505F: L_505F: {
        // JR Z,2
        GBRT_COUNT_NATIVE(893);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5063, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x5063) == 0x04) goto L_5063;
            return;
        }
        gbrt_timed_jump(ctx, 0x5061, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5061: L_5061: {
        // CPL
        GBRT_COUNT_NATIVE(893);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5062;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5062: L_5062: {
        // INC A
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5063;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5063: L_5063: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(893);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x5065;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5065: L_5065: {
        // JR NC,66
        GBRT_COUNT_NATIVE(893);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x50A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x50A9) == 0x04) goto L_50A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5067, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5067: L_5067: {
        // LD A,(0xDFB6)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB6, 16);
        ctx->pc = 0x506A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506A: L_506A: {
        // AND A
        GBRT_COUNT_NATIVE(893);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x506B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506B: L_506B: {
        // JR NZ,60
        GBRT_COUNT_NATIVE(893);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x50A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x50A9) == 0x04) goto L_50A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x506D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506D: L_506D: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x506F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506F: L_506F: {
        // ADD A,0x9C
        GBRT_COUNT_NATIVE(893);
        gb_add8(ctx, 0x9C);
        ctx->pc = 0x5071;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5071: L_5071: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5073;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5073: L_5073: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5075: L_5075: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(893);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5077;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5077: L_5077: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5079: L_5079: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(893);
        ctx->a = 0x70;
        ctx->pc = 0x507B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507B: L_507B: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x507D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507D: L_507D: {
        // XOR A
        GBRT_COUNT_NATIVE(893);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x507E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507E: L_507E: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5080;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5080: L_5080: {
        // LD HL,0x211F
        GBRT_COUNT_NATIVE(893);
        ctx->hl = 0x211F;
        ctx->pc = 0x5083;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5083: L_5083: {
        // RST 08H
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_rst(ctx, 0x0008, 0x5084);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5087: L_5087: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5089: L_5089: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(893);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x508B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508B: L_508B: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x508D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508D: L_508D: {
        // LD A,(0xFFCE)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 16);
        ctx->pc = 0x5090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5090: L_5090: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(893);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5092;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5092: L_5092: {
        // LD (0xFFAF),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 16);
        ctx->pc = 0x5095;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5095: L_5095: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5097;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5097: L_5097: {
        // SUB 0x18
        GBRT_COUNT_NATIVE(893);
        gb_sub8(ctx, 0x18);
        ctx->pc = 0x5099;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5099: L_5099: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x509B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509B: L_509B: {
        // XOR A
        GBRT_COUNT_NATIVE(893);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x509C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509C: L_509C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x509E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509E: L_509E: {
        // LD HL,0x4F42
        GBRT_COUNT_NATIVE(893);
        ctx->hl = 0x4F42;
        ctx->pc = 0x50A1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A1: L_50A1: {
        // RST 08H
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_rst(ctx, 0x0008, 0x50A2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x50A5: L_50A5: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(893);
        ctx->a = 0xF0;
        ctx->pc = 0x50A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A7: L_50A7: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x50A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A9: L_50A9: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x50AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AB: L_50AB: {
        // DEC A
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x50AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AC: L_50AC: {
        // JR Z,9
        GBRT_COUNT_NATIVE(893);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x50B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x50B7) == 0x04) goto L_50B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x50AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AE: L_50AE: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x50B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B0: L_50B0: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_call(ctx, 0x5BAB, 0x50B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x50B3: L_50B3: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_call(ctx, 0x3457, 0x50B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x50B6: L_50B6: {
        // RET
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x50B7: L_50B7: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(893);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x50B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B9: L_50B9: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(893);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x50BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BB: L_50BB: {
        // AND 0x01
        GBRT_COUNT_NATIVE(893);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x50BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BD: L_50BD: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x50BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BF: L_50BF: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(893);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x50C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[893] && gb_rom_bank_of(ctx, 0x50C5) == 0x04) goto L_50C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x50C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C1: L_50C1: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(893);
        ctx->a = 0x3C;
        ctx->pc = 0x50C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C3: L_50C3: {
        // JR 2
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_jump(ctx, 0x50C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[893] && gb_rom_bank_of(ctx, 0x50C7) == 0x04) goto L_50C7;
        return;
    }
    case 0x50C5: L_50C5: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(893);
        ctx->a = 0xF0;
        ctx->pc = 0x50C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C7: L_50C7: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(893);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x50C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C9: L_50C9: {
        // JR -27
        GBRT_COUNT_NATIVE(893);
        gbrt_timed_jump(ctx, 0x50B0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[893] && gb_rom_bank_of(ctx, 0x50B0) == 0x04) goto L_50B0;
        return;
    }
    case 0x703F: L_703F: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_call(ctx, 0x3416, 0x7042);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7042: L_7042: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_call(ctx, 0x5B76, 0x7045);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7045: L_7045: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7047;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7047: L_7047: {
        // AND A
        GBRT_COUNT_NATIVE(894);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7048;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7048: L_7048: {
        // JR Z,6
        GBRT_COUNT_NATIVE(894);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7050, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x7050) == 0x04) goto L_7050;
            return;
        }
        gbrt_timed_jump(ctx, 0x704A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704A: L_704A: {
        // DEC A
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x704B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704B: L_704B: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x704D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704D: L_704D: {
        // JP 0x50A9
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_jump(ctx, 0x50A9, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[893] && gb_rom_bank_of(ctx, 0x50A9) == 0x04) goto L_50A9;
        return;
    }
    case 0x7050: L_7050: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7052: L_7052: {
        // AND A
        GBRT_COUNT_NATIVE(894);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7053;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7053: L_7053: {
        // JR NZ,84
        GBRT_COUNT_NATIVE(894);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x70A9) == 0x04) goto L_70A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x7055, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7055: L_7055: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7057;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7057: L_7057: {
        // SUB 0x1E
        GBRT_COUNT_NATIVE(894);
        gb_sub8(ctx, 0x1E);
        ctx->pc = 0x7059;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7059: L_7059: {
        // LD HL,0xFFCD
        GBRT_COUNT_NATIVE(894);
        ctx->hl = 0xFFCD;
        ctx->pc = 0x705C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705C: L_705C: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(894);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x705D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705D: L_705D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(894);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x705F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705F: L_705F: {
        // JR Z,2
        GBRT_COUNT_NATIVE(894);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7063, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x7063) == 0x04) goto L_7063;
            return;
        }
        gbrt_timed_jump(ctx, 0x7061, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7061: L_7061: {
        // CPL
        GBRT_COUNT_NATIVE(894);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7062;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7062: L_7062: {
        // INC A
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7063;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7063: L_7063: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(894);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x7065;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7065: L_7065: {
        // JR NC,66
        GBRT_COUNT_NATIVE(894);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x70A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x70A9) == 0x04) goto L_70A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x7067, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7067: L_7067: {
        // LD A,(0xDFB6)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB6, 16);
        ctx->pc = 0x706A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706A: L_706A: {
        // AND A
        GBRT_COUNT_NATIVE(894);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x706B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706B: L_706B: {
        // JR NZ,60
        GBRT_COUNT_NATIVE(894);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x70A9) == 0x04) goto L_70A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x706D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706D: L_706D: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x706F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706F: L_706F: {
        // ADD A,0x9C
        GBRT_COUNT_NATIVE(894);
        gb_add8(ctx, 0x9C);
        ctx->pc = 0x7071;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7071: L_7071: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7073;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7073: L_7073: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7075: L_7075: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(894);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7077;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7077: L_7077: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7079: L_7079: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(894);
        ctx->a = 0x70;
        ctx->pc = 0x707B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707B: L_707B: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x707D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707D: L_707D: {
        // XOR A
        GBRT_COUNT_NATIVE(894);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x707E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707E: L_707E: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7080;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7080: L_7080: {
        // LD HL,0x211F
        GBRT_COUNT_NATIVE(894);
        ctx->hl = 0x211F;
        ctx->pc = 0x7083;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7083: L_7083: {
        // RST 08H
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_rst(ctx, 0x0008, 0x7084);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7087: L_7087: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7089: L_7089: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(894);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x708B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708B: L_708B: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x708D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708D: L_708D: {
        // LD A,(0xFFCE)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 16);
        ctx->pc = 0x7090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7090: L_7090: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(894);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7092;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7092: L_7092: {
        // LD (0xFFAF),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 16);
        ctx->pc = 0x7095;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7095: L_7095: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7097;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7097: L_7097: {
        // SUB 0x18
        GBRT_COUNT_NATIVE(894);
        gb_sub8(ctx, 0x18);
        ctx->pc = 0x7099;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7099: L_7099: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x709B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709B: L_709B: {
        // XOR A
        GBRT_COUNT_NATIVE(894);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x709C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709C: L_709C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x709E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709E: L_709E: {
        // LD HL,0x4F42
        GBRT_COUNT_NATIVE(894);
        ctx->hl = 0x4F42;
        ctx->pc = 0x70A1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A1: L_70A1: {
        // RST 08H
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_rst(ctx, 0x0008, 0x70A2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x70A5: L_70A5: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(894);
        ctx->a = 0xF0;
        ctx->pc = 0x70A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A7: L_70A7: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x70A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A9: L_70A9: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x70AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AB: L_70AB: {
        // DEC A
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x70AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AC: L_70AC: {
        // JR Z,9
        GBRT_COUNT_NATIVE(894);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x70B7) == 0x04) goto L_70B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x70AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AE: L_70AE: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x70B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B0: L_70B0: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_call(ctx, 0x5BAB, 0x70B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x70B3: L_70B3: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_call(ctx, 0x3457, 0x70B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x70B6: L_70B6: {
        // RET
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x70B7: L_70B7: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(894);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x70B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B9: L_70B9: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(894);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x70BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BB: L_70BB: {
        // AND 0x01
        GBRT_COUNT_NATIVE(894);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x70BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BD: L_70BD: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x70BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BF: L_70BF: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(894);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[894] && gb_rom_bank_of(ctx, 0x70C5) == 0x04) goto L_70C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x70C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C1: L_70C1: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(894);
        ctx->a = 0x3C;
        ctx->pc = 0x70C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C3: L_70C3: {
        // JR 2
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_jump(ctx, 0x70C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[894] && gb_rom_bank_of(ctx, 0x70C7) == 0x04) goto L_70C7;
        return;
    }
    case 0x70C5: L_70C5: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(894);
        ctx->a = 0xF0;
        ctx->pc = 0x70C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C7: L_70C7: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(894);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x70C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C9: L_70C9: {
        // JR -27
        GBRT_COUNT_NATIVE(894);
        gbrt_timed_jump(ctx, 0x70B0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[894] && gb_rom_bank_of(ctx, 0x70B0) == 0x04) goto L_70B0;
        return;
    }
    }
}
void func_04_5050(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_505d(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_5063(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_5067(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50a9(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50b0(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50b7(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50c5(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50c7(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_50c9(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_703f(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_7050(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_7063(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_70a9(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_70b0(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_70b7(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_70c5(gb_context* ctx) { spawner_behaviour_region(ctx); }
void func_04_70c7(gb_context* ctx) { spawner_behaviour_region(ctx); }
