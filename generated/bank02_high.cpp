// Translated guest code, unit bank02_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void course_objects_region(gb_context* ctx);
static void drift_fraction_sub(gb_context* ctx);
static void drift_fraction_add(gb_context* ctx);
static void mode3_frame_step(gb_context* ctx);
static void course_speed_region(gb_context* ctx);
static void exchange_course_object_speeds(gb_context* ctx);
static void clear_course_objects(gb_context* ctx);
static void place_course_object(gb_context* ctx);
static void find_free_course_object(gb_context* ctx);
static void upload_course_rows(gb_context* ctx);
static void copy_bg_row_stat_wait(gb_context* ctx);
static void setup_game_mode_3(gb_context* ctx);
static void update_course_distance(gb_context* ctx);
static void clamp_course_x(gb_context* ctx);
static void draw_course_objects(gb_context* ctx);
static void draw_course_object(gb_context* ctx);
static void draw_course_markers(gb_context* ctx);
static void draw_course_marker(gb_context* ctx);
static void project_course_sprite(gb_context* ctx);
static void forced_run_cell_check(gb_context* ctx);
static void consume_hurt_flag(gb_context* ctx);
static void player_move_step(gb_context* ctx);
static void object_y_sub_c(gb_context* ctx);
static void object_y_add_c(gb_context* ctx);
static void horizontal_move_step(gb_context* ctx);
static void apply_horizontal_speed(gb_context* ctx);
static void move_object_region(gb_context* ctx);
static void hide_oam_entries(gb_context* ctx);
static void hide_oam_run(gb_context* ctx);
static void count_b_hold(gb_context* ctx);
static void reset_b_hold_count(gb_context* ctx);
static void update_scroll_target_y(gb_context* ctx);
void func_0185(gb_context* ctx);
void func_02_4614(gb_context* ctx);
void func_02_5c34(gb_context* ctx);
void func_02_5c98(gb_context* ctx);
void func_02_5d57(gb_context* ctx);
void func_02_5dc6(gb_context* ctx);
void func_02_5e33(gb_context* ctx);
void func_02_5e57(gb_context* ctx);
void func_02_5e63(gb_context* ctx);
void func_02_5ec2(gb_context* ctx);
void func_02_5ed3(gb_context* ctx);
void func_02_6831(gb_context* ctx);
void func_02_699c(gb_context* ctx);
void func_02_69b2(gb_context* ctx);
void func_02_6a0c(gb_context* ctx);
void func_02_6a18(gb_context* ctx);
void func_02_6a4f(gb_context* ctx);
void func_02_6a64(gb_context* ctx);
void func_02_6ab7(gb_context* ctx);
void func_02_6adb(gb_context* ctx);
void func_02_6af0(gb_context* ctx);
void func_02_6b04(gb_context* ctx);
void func_02_6b2f(gb_context* ctx);
void func_02_6bb5(gb_context* ctx);
void func_02_6bca(gb_context* ctx);
void func_02_6bd9(gb_context* ctx);
void func_02_6cd6(gb_context* ctx);
void func_02_6d46(gb_context* ctx);
void func_02_6dfe(gb_context* ctx);
void func_02_6e62(gb_context* ctx);
void func_02_6e71(gb_context* ctx);
void func_02_6f3a(gb_context* ctx);
void func_02_6f51(gb_context* ctx);
void func_02_6f86(gb_context* ctx);
void func_02_6fb0(gb_context* ctx);
void func_02_6fe1(gb_context* ctx);
void func_02_7005(gb_context* ctx);
void func_02_78b4(gb_context* ctx);
void func_02_791f(gb_context* ctx);
void func_02_792a(gb_context* ctx);
void func_02_7979(gb_context* ctx);
void func_02_79a0(gb_context* ctx);
void func_02_79b2(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0bfb(gb_context* ctx);
void func_1413(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14e7(gb_context* ctx);
void func_14f6(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1997(gb_context* ctx);
void func_225e(gb_context* ctx);
void func_2a19(gb_context* ctx);
void func_2a97(gb_context* ctx);
void func_2b75(gb_context* ctx);
void func_2d22(gb_context* ctx);
void func_37d2(gb_context* ctx);
void func_38d2(gb_context* ctx);
void func_38fd(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_18(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region course_objects_region: bank 0x02, 235 instruction(s) in 2 routine(s):
//   apply_course_drift           0x6B2F-0x6BB4  reconstructed
//   update_course_objects        0x6BD9-0x6CD5  reconstructed
// ---------------------------------------------------------------------------
void func_02_6b2f(gb_context* ctx) { course_objects_region(ctx); }
static void course_objects_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6B2F: L_6B2F: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x6B32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B32: L_6B32: {
        // ADD A,0xBD
        GBRT_COUNT_NATIVE(493);
        gb_add8(ctx, 0xBD);
        ctx->pc = 0x6B34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B34: L_6B34: {
        // LD L,A
        GBRT_COUNT_NATIVE(493);
        ctx->l = ctx->a;
        ctx->pc = 0x6B35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B35: L_6B35: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x6B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B38: L_6B38: {
        // ADC A,0xD1
        GBRT_COUNT_NATIVE(493);
        gb_adc8(ctx, 0xD1);
        ctx->pc = 0x6B3A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3A: L_6B3A: {
        // LD H,A
        GBRT_COUNT_NATIVE(493);
        ctx->h = ctx->a;
        ctx->pc = 0x6B3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3B: L_6B3B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(493);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3C: L_6B3C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(493);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6B3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3D: L_6B3D: {
        // ADD A,0x64
        GBRT_COUNT_NATIVE(493);
        gb_add8(ctx, 0x64);
        ctx->pc = 0x6B3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3F: L_6B3F: {
        // LD L,A
        GBRT_COUNT_NATIVE(493);
        ctx->l = ctx->a;
        ctx->pc = 0x6B40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B40: L_6B40: {
        // LD A,0x71
        GBRT_COUNT_NATIVE(493);
        ctx->a = 0x71;
        ctx->pc = 0x6B42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B42: L_6B42: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(493);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6B44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B44: L_6B44: {
        // LD H,A
        GBRT_COUNT_NATIVE(493);
        ctx->h = ctx->a;
        ctx->pc = 0x6B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B45: L_6B45: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(493);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6B46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B46: L_6B46: {
        // INC HL
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6B47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B47: L_6B47: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(493);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B48: L_6B48: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x6B4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4B: L_6B4B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(493);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6B4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4D: L_6B4D: {
        // JR Z,16
        GBRT_COUNT_NATIVE(493);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6B5F) == 0x02) goto L_6B5F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4F: L_6B4F: {
        // AND A
        GBRT_COUNT_NATIVE(493);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6B50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B50: L_6B50: {
        // JR Z,11
        GBRT_COUNT_NATIVE(493);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6B5D) == 0x02) goto L_6B5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B52, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B52: L_6B52: {
        // LD A,B
        GBRT_COUNT_NATIVE(493);
        ctx->a = ctx->b;
        ctx->pc = 0x6B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B53: L_6B53: {
        // SRL A
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6B55;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B55: L_6B55: {
        // SRL A
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6B57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B57: L_6B57: {
        // CPL
        GBRT_COUNT_NATIVE(493);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6B58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B58: L_6B58: {
        // INC A
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6B59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B59: L_6B59: {
        // ADD A,B
        GBRT_COUNT_NATIVE(493);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x6B5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5A: L_6B5A: {
        // LD B,A
        GBRT_COUNT_NATIVE(493);
        ctx->b = ctx->a;
        ctx->pc = 0x6B5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5B: L_6B5B: {
        // JR 2
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_jump(ctx, 0x6B5F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6B5F) == 0x02) goto L_6B5F;
        return;
    }
    case 0x6B5D: L_6B5D: {
        // SRL B
        GBRT_COUNT_NATIVE(493);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x6B5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5F: L_6B5F: {
        // LD A,C
        GBRT_COUNT_NATIVE(493);
        ctx->a = ctx->c;
        ctx->pc = 0x6B60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B60: L_6B60: {
        // AND A
        GBRT_COUNT_NATIVE(493);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6B61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B61: L_6B61: {
        // JP Z,0x6BB1
        GBRT_COUNT_NATIVE(493);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BB1, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6BB1) == 0x02) goto L_6BB1;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B64, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B64: L_6B64: {
        // PUSH BC
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6B65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B65: L_6B65: {
        // SRL B
        GBRT_COUNT_NATIVE(493);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x6B67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B67: L_6B67: {
        // LD C,B
        GBRT_COUNT_NATIVE(493);
        ctx->c = ctx->b;
        ctx->pc = 0x6B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B68: L_6B68: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x6B6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6B: L_6B6B: {
        // SRL A
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6B6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6D: L_6B6D: {
        // LD L,A
        GBRT_COUNT_NATIVE(493);
        ctx->l = ctx->a;
        ctx->pc = 0x6B6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6E: L_6B6E: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(493);
        ctx->h = 0x00;
        ctx->pc = 0x6B70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B70: L_6B70: {
        // LD D,H
        GBRT_COUNT_NATIVE(493);
        ctx->d = ctx->h;
        ctx->pc = 0x6B71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B71: L_6B71: {
        // LD E,L
        GBRT_COUNT_NATIVE(493);
        ctx->e = ctx->l;
        ctx->pc = 0x6B72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B72: L_6B72: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(493);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6B73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B73: L_6B73: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(493);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6B74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B74: L_6B74: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(493);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6B75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B75: L_6B75: {
        // CALL 0x14F6
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x14F6, 0x6B78);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[158] && gb_rom_bank_of(ctx, 0x14F6) == 0x00) return func_14f6(ctx);
        return;
    }
    case 0x6B78: L_6B78: {
        // LD C,0x70
        GBRT_COUNT_NATIVE(493);
        ctx->c = 0x70;
        ctx->pc = 0x6B7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7A: L_6B7A: {
        // CALL 0x14E7
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x14E7, 0x6B7D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[157] && gb_rom_bank_of(ctx, 0x14E7) == 0x00) return func_14e7(ctx);
        return;
    }
    case 0x6B7D: L_6B7D: {
        // LD A,B
        GBRT_COUNT_NATIVE(493);
        ctx->a = ctx->b;
        ctx->pc = 0x6B7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7E: L_6B7E: {
        // POP BC
        GBRT_COUNT_NATIVE(493);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7F: L_6B7F: {
        // LD B,A
        GBRT_COUNT_NATIVE(493);
        ctx->b = ctx->a;
        ctx->pc = 0x6B80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B80: L_6B80: {
        // BIT 4,C
        GBRT_COUNT_NATIVE(493);
        gb_bit(ctx, 4, ctx->c);
        ctx->pc = 0x6B82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B82: L_6B82: {
        // JR NZ,21
        GBRT_COUNT_NATIVE(493);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6B99) == 0x02) goto L_6B99;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B84: L_6B84: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B86: L_6B86: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(493);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x6B88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B88: L_6B88: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(493);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B8F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6B8F) == 0x02) goto L_6B8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8A: L_6B8A: {
        // CALL 0x6BB5
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x6BB5, 0x6B8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[495] && gb_rom_bank_of(ctx, 0x6BB5) == 0x02) return func_02_6bb5(ctx);
        return;
    }
    case 0x6B8D: L_6B8D: {
        // JR 3
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_jump(ctx, 0x6B92, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6B92) == 0x02) goto L_6B92;
        return;
    }
    case 0x6B8F: L_6B8F: {
        // CALL 0x6BCA
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x6BCA, 0x6B92);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[496] && gb_rom_bank_of(ctx, 0x6BCA) == 0x02) return func_02_6bca(ctx);
        return;
    }
    case 0x6B92: L_6B92: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B94: L_6B94: {
        // SUB E
        GBRT_COUNT_NATIVE(493);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6B95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B95: L_6B95: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(493);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B97: L_6B97: {
        // JR 19
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_jump(ctx, 0x6BAC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6BAC) == 0x02) goto L_6BAC;
        return;
    }
    case 0x6B99: L_6B99: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6B9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9B: L_6B9B: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(493);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x6B9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9D: L_6B9D: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(493);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[493] && gb_rom_bank_of(ctx, 0x6BA4) == 0x02) goto L_6BA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9F: L_6B9F: {
        // CALL 0x6BB5
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x6BB5, 0x6BA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[495] && gb_rom_bank_of(ctx, 0x6BB5) == 0x02) return func_02_6bb5(ctx);
        return;
    }
    case 0x6BA2: L_6BA2: {
        // JR 3
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_jump(ctx, 0x6BA7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6BA7) == 0x02) goto L_6BA7;
        return;
    }
    case 0x6BA4: L_6BA4: {
        // CALL 0x6BCA
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_call(ctx, 0x6BCA, 0x6BA7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[496] && gb_rom_bank_of(ctx, 0x6BCA) == 0x02) return func_02_6bca(ctx);
        return;
    }
    case 0x6BA7: L_6BA7: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(493);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA9: L_6BA9: {
        // ADD A,E
        GBRT_COUNT_NATIVE(493);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x6BAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAA: L_6BAA: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(493);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6BAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAC: L_6BAC: {
        // LD A,B
        GBRT_COUNT_NATIVE(493);
        ctx->a = ctx->b;
        ctx->pc = 0x6BAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAD: L_6BAD: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(493);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x6BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB0: L_6BB0: {
        // RET
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6BB1: L_6BB1: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(493);
        ctx->b = 0x00;
        ctx->pc = 0x6BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB3: L_6BB3: {
        // JR -9
        GBRT_COUNT_NATIVE(493);
        gbrt_timed_jump(ctx, 0x6BAC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6BAC) == 0x02) goto L_6BAC;
        return;
    }
    case 0x6BD9: L_6BD9: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(494);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6BDC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDC: L_6BDC: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(494);
        ctx->b = 0x03;
        ctx->pc = 0x6BDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDE: L_6BDE: {
        // LD A,L
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->l;
        ctx->pc = 0x6BDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDF: L_6BDF: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6BE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE1: L_6BE1: {
        // LD A,H
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->h;
        ctx->pc = 0x6BE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE2: L_6BE2: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE4: L_6BE4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE5: L_6BE5: {
        // PUSH BC
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6BE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE6: L_6BE6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE7: L_6BE7: {
        // AND A
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6BE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE8: L_6BE8: {
        // JP Z,0x6C98
        GBRT_COUNT_NATIVE(494);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C98, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C98) == 0x02) goto L_6C98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BEB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEB: L_6BEB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEC: L_6BEC: {
        // ADD A,0x42
        GBRT_COUNT_NATIVE(494);
        gb_add8(ctx, 0x42);
        ctx->pc = 0x6BEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEE: L_6BEE: {
        // LD L,A
        GBRT_COUNT_NATIVE(494);
        ctx->l = ctx->a;
        ctx->pc = 0x6BEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEF: L_6BEF: {
        // LD A,0x6D
        GBRT_COUNT_NATIVE(494);
        ctx->a = 0x6D;
        ctx->pc = 0x6BF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF1: L_6BF1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(494);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6BF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF3: L_6BF3: {
        // LD H,A
        GBRT_COUNT_NATIVE(494);
        ctx->h = ctx->a;
        ctx->pc = 0x6BF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF4: L_6BF4: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF5: L_6BF5: {
        // POP HL
        GBRT_COUNT_NATIVE(494);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF6: L_6BF6: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF7: L_6BF7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6BF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF8: L_6BF8: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6BFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFA: L_6BFA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6BFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFB: L_6BFB: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6BFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFD: L_6BFD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6BFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFE: L_6BFE: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6C00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C00: L_6C00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C01: L_6C01: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6C03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C03: L_6C03: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6C04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C04: L_6C04: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C06: L_6C06: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C07: L_6C07: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C09: L_6C09: {
        // LD HL,0xFFCF
        GBRT_COUNT_NATIVE(494);
        ctx->hl = 0xFFCF;
        ctx->pc = 0x6C0C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0C: L_6C0C: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0F: L_6C0F: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x6C10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C10: L_6C10: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C11: L_6C11: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6C12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C12: L_6C12: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C15: L_6C15: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x6C16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C16: L_6C16: {
        // LD B,A
        GBRT_COUNT_NATIVE(494);
        ctx->b = ctx->a;
        ctx->pc = 0x6C17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C17: L_6C17: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(494);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x6C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C19: L_6C19: {
        // JR Z,41
        GBRT_COUNT_NATIVE(494);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C44, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C44) == 0x02) goto L_6C44;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1B: L_6C1B: {
        // LD A,C
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->c;
        ctx->pc = 0x6C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1C: L_6C1C: {
        // CPL
        GBRT_COUNT_NATIVE(494);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6C1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1D: L_6C1D: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1E: L_6C1E: {
        // LD A,B
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->b;
        ctx->pc = 0x6C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1F: L_6C1F: {
        // CPL
        GBRT_COUNT_NATIVE(494);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6C20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C20: L_6C20: {
        // LD B,A
        GBRT_COUNT_NATIVE(494);
        ctx->b = ctx->a;
        ctx->pc = 0x6C21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C21: L_6C21: {
        // INC BC
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x6C22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C22: L_6C22: {
        // LD A,C
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->c;
        ctx->pc = 0x6C23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C23: L_6C23: {
        // CP 0x28
        GBRT_COUNT_NATIVE(494);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C25: L_6C25: {
        // JP NC,0x6C90
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C90, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C90) == 0x02) goto L_6C90;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C28, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C28: L_6C28: {
        // JP 0x6C59
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_jump(ctx, 0x6C59, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[494] && gb_rom_bank_of(ctx, 0x6C59) == 0x02) goto L_6C59;
        return;
    }
    case 0x6C2B: L_6C2B: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2D: L_6C2D: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2E: L_6C2E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C30: L_6C30: {
        // SUB C
        GBRT_COUNT_NATIVE(494);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6C31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C31: L_6C31: {
        // JP NC,0x6C36
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C36, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C36) == 0x02) goto L_6C36;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C34, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C34: L_6C34: {
        // CPL
        GBRT_COUNT_NATIVE(494);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6C35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C35: L_6C35: {
        // INC A
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6C36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C36: L_6C36: {
        // CP E
        GBRT_COUNT_NATIVE(494);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6C37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C37: L_6C37: {
        // JP NC,0x6C59
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C59, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C59) == 0x02) goto L_6C59;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C3A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3A: L_6C3A: {
        // XOR A
        GBRT_COUNT_NATIVE(494);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3B: L_6C3B: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x6C3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3E: L_6C3E: {
        // CALL 0x4614
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_call(ctx, 0x4614, 0x6C41);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[394] && gb_rom_bank_of(ctx, 0x4614) == 0x02) return func_02_4614(ctx);
        return;
    }
    case 0x6C41: L_6C41: {
        // JP 0x6C59
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_jump(ctx, 0x6C59, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[494] && gb_rom_bank_of(ctx, 0x6C59) == 0x02) goto L_6C59;
        return;
    }
    case 0x6C44: L_6C44: {
        // LD A,B
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->b;
        ctx->pc = 0x6C45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C45: L_6C45: {
        // AND A
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C46: L_6C46: {
        // JP NZ,0x6C90
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C90, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C90) == 0x02) goto L_6C90;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C49, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C49: L_6C49: {
        // LD A,C
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->c;
        ctx->pc = 0x6C4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4A: L_6C4A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(494);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x6C4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4C: L_6C4C: {
        // JP NC,0x6C90
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C90, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C90) == 0x02) goto L_6C90;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C4F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4F: L_6C4F: {
        // CP 0x20
        GBRT_COUNT_NATIVE(494);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6C51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C51: L_6C51: {
        // JP NC,0x6C59
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C59, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C59) == 0x02) goto L_6C59;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C54, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C54: L_6C54: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(494);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x6C56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C56: L_6C56: {
        // JP NC,0x6C2B
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C2B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6C2B) == 0x02) goto L_6C2B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C59, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C59: L_6C59: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5B: L_6C5B: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6C5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5D: L_6C5D: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5E: L_6C5E: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C60: L_6C60: {
        // ADD A,C
        GBRT_COUNT_NATIVE(494);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6C61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C61: L_6C61: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C62: L_6C62: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C64: L_6C64: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C66: L_6C66: {
        // LD A,C
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->c;
        ctx->pc = 0x6C67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C67: L_6C67: {
        // SWAP A
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x6C69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C69: L_6C69: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6C6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6B: L_6C6B: {
        // LD C,A
        GBRT_COUNT_NATIVE(494);
        ctx->c = ctx->a;
        ctx->pc = 0x6C6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6C: L_6C6C: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6E: L_6C6E: {
        // ADD A,C
        GBRT_COUNT_NATIVE(494);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6C6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6F: L_6C6F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6C71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C71: L_6C71: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C73: L_6C73: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(494);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6C75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C75: L_6C75: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6C77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C77: L_6C77: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C79: L_6C79: {
        // LD L,A
        GBRT_COUNT_NATIVE(494);
        ctx->l = ctx->a;
        ctx->pc = 0x6C7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7A: L_6C7A: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7C: L_6C7C: {
        // LD H,A
        GBRT_COUNT_NATIVE(494);
        ctx->h = ctx->a;
        ctx->pc = 0x6C7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7D: L_6C7D: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7E: L_6C7E: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6C7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7F: L_6C7F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6C81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C81: L_6C81: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C82: L_6C82: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C84: L_6C84: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C85: L_6C85: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6C87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C87: L_6C87: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C88: L_6C88: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8A: L_6C8A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6C8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8B: L_6C8B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6C8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8D: L_6C8D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8E: L_6C8E: {
        // JR 10
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_jump(ctx, 0x6C9A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[494] && gb_rom_bank_of(ctx, 0x6C9A) == 0x02) goto L_6C9A;
        return;
    }
    case 0x6C90: L_6C90: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C92: L_6C92: {
        // LD L,A
        GBRT_COUNT_NATIVE(494);
        ctx->l = ctx->a;
        ctx->pc = 0x6C93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C93: L_6C93: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C95: L_6C95: {
        // LD H,A
        GBRT_COUNT_NATIVE(494);
        ctx->h = ctx->a;
        ctx->pc = 0x6C96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C96: L_6C96: {
        // XOR A
        GBRT_COUNT_NATIVE(494);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C97: L_6C97: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C98: L_6C98: {
        // XOR A
        GBRT_COUNT_NATIVE(494);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C99: L_6C99: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9A: L_6C9A: {
        // POP BC
        GBRT_COUNT_NATIVE(494);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6C9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9B: L_6C9B: {
        // POP HL
        GBRT_COUNT_NATIVE(494);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9C: L_6C9C: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(494);
        ctx->de = 0x0007;
        ctx->pc = 0x6C9F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9F: L_6C9F: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(494);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA0: L_6CA0: {
        // DEC B
        GBRT_COUNT_NATIVE(494);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6CA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA1: L_6CA1: {
        // JP NZ,0x6BDE
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BDE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6BDE) == 0x02) goto L_6BDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA4: L_6CA4: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(494);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6CA7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA7: L_6CA7: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(494);
        ctx->b = 0x03;
        ctx->pc = 0x6CA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // XOR A
        GBRT_COUNT_NATIVE(494);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAA: L_6CAA: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x6CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // LD A,L
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->l;
        ctx->pc = 0x6CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAD: L_6CAD: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6CAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAF: L_6CAF: {
        // LD A,H
        GBRT_COUNT_NATIVE(494);
        ctx->a = ctx->h;
        ctx->pc = 0x6CB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB0: L_6CB0: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB2: L_6CB2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB3: L_6CB3: {
        // PUSH BC
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6CB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB4: L_6CB4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB5: L_6CB5: {
        // AND A
        GBRT_COUNT_NATIVE(494);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB6: L_6CB6: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6CB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB7: L_6CB7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB8: L_6CB8: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBA: L_6CBA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBB: L_6CBB: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6CBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBD: L_6CBD: {
        // INC HL
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6CBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBE: L_6CBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBF: L_6CBF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(494);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC2: L_6CC2: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC4: L_6CC4: {
        // CALL NZ,0x6CD6
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x6CD6, 0x6CC7);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6CD6) == 0x02) return func_02_6cd6(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CC7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC7: L_6CC7: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x6CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC9: L_6CC9: {
        // INC A
        GBRT_COUNT_NATIVE(494);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCA: L_6CCA: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(494);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x6CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCC: L_6CCC: {
        // POP BC
        GBRT_COUNT_NATIVE(494);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCD: L_6CCD: {
        // POP HL
        GBRT_COUNT_NATIVE(494);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCE: L_6CCE: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(494);
        ctx->de = 0x0007;
        ctx->pc = 0x6CD1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD1: L_6CD1: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(494);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD2: L_6CD2: {
        // DEC B
        GBRT_COUNT_NATIVE(494);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6CD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD3: L_6CD3: {
        // JR NZ,-41
        GBRT_COUNT_NATIVE(494);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CAC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[494] && gb_rom_bank_of(ctx, 0x6CAC) == 0x02) goto L_6CAC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // RET
        GBRT_COUNT_NATIVE(494);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6b47(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b5d(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b5f(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b67(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b8f(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b92(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6b99(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6ba4(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6ba7(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6bac(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6bb1(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6bd9(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6bde(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6bee(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c00(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c1b(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c2b(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c36(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c44(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c54(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c59(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c69(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c6c(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c6f(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c8a(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c90(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c98(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6c9a(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6cac(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6cb4(gb_context* ctx) { course_objects_region(ctx); }
void func_02_6ccd(gb_context* ctx) { course_objects_region(ctx); }

// ---------------------------------------------------------------------------
// Region drift_fraction_sub: bank 0x02, 14 instruction(s) in 1 routine(s):
//   drift_fraction_sub           0x6BB5-0x6BC9  reconstructed
// ---------------------------------------------------------------------------
void func_02_6bb5(gb_context* ctx) { drift_fraction_sub(ctx); }
static void drift_fraction_sub(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6BB5: L_6BB5: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(495);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB7: L_6BB7: {
        // SUB B
        GBRT_COUNT_NATIVE(495);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6BB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB8: L_6BB8: {
        // LD E,A
        GBRT_COUNT_NATIVE(495);
        ctx->e = ctx->a;
        ctx->pc = 0x6BB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB9: L_6BB9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(495);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6BBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBB: L_6BBB: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(495);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBD: L_6BBD: {
        // LD A,E
        GBRT_COUNT_NATIVE(495);
        ctx->a = ctx->e;
        ctx->pc = 0x6BBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBE: L_6BBE: {
        // SWAP A
        GBRT_COUNT_NATIVE(495);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x6BC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC0: L_6BC0: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(495);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6BC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC2: L_6BC2: {
        // CPL
        GBRT_COUNT_NATIVE(495);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6BC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC3: L_6BC3: {
        // INC A
        GBRT_COUNT_NATIVE(495);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC4: L_6BC4: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(495);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6BC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC6: L_6BC6: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(495);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6BC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC8: L_6BC8: {
        // LD E,A
        GBRT_COUNT_NATIVE(495);
        ctx->e = ctx->a;
        ctx->pc = 0x6BC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC9: L_6BC9: {
        // RET
        GBRT_COUNT_NATIVE(495);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6bc9(gb_context* ctx) { drift_fraction_sub(ctx); }

// ---------------------------------------------------------------------------
// Region drift_fraction_add: bank 0x02, 10 instruction(s) in 1 routine(s):
//   drift_fraction_add           0x6BCA-0x6BD8  reconstructed
// ---------------------------------------------------------------------------
void func_02_6bca(gb_context* ctx) { drift_fraction_add(ctx); }
static void drift_fraction_add(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6BCA: L_6BCA: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(496);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCC: L_6BCC: {
        // ADD A,B
        GBRT_COUNT_NATIVE(496);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x6BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCD: L_6BCD: {
        // LD E,A
        GBRT_COUNT_NATIVE(496);
        ctx->e = ctx->a;
        ctx->pc = 0x6BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCE: L_6BCE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(496);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6BD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD0: L_6BD0: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(496);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6BD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD2: L_6BD2: {
        // LD A,E
        GBRT_COUNT_NATIVE(496);
        ctx->a = ctx->e;
        ctx->pc = 0x6BD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD3: L_6BD3: {
        // SWAP A
        GBRT_COUNT_NATIVE(496);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x6BD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD5: L_6BD5: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(496);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6BD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD7: L_6BD7: {
        // LD E,A
        GBRT_COUNT_NATIVE(496);
        ctx->e = ctx->a;
        ctx->pc = 0x6BD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD8: L_6BD8: {
        // RET
        GBRT_COUNT_NATIVE(496);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6bcd(gb_context* ctx) { drift_fraction_add(ctx); }

// ---------------------------------------------------------------------------
// Region mode3_frame_step: bank 0x02, 38 instruction(s) in 1 routine(s):
//   mode3_frame_step             0x693E-0x699B  reconstructed
// ---------------------------------------------------------------------------
void func_02_693e(gb_context* ctx) { mode3_frame_step(ctx); }
static void mode3_frame_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x693E: L_693E: {
        // XOR A
        GBRT_COUNT_NATIVE(497);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x693F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x693F: L_693F: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(497);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 12);
        ctx->pc = 0x6941;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6941: L_6941: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(497);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6943: L_6943: {
        // INC A
        GBRT_COUNT_NATIVE(497);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6944;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6944: L_6944: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(497);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x6946;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6946: L_6946: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x0B3B, 0x6949);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x6949: L_6949: {
        // CALL 0x7979
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x7979, 0x694C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[484] && gb_rom_bank_of(ctx, 0x7979) == 0x02) return func_02_7979(ctx);
        return;
    }
    case 0x694C: L_694C: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(497);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x694F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x694F: L_694F: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(497);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6951;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6951: L_6951: {
        // JR Z,59
        GBRT_COUNT_NATIVE(497);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x698E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[497] && gb_rom_bank_of(ctx, 0x698E) == 0x02) goto L_698E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6953, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6953: L_6953: {
        // CALL 0x69B2
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x69B2, 0x6956);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[508] && gb_rom_bank_of(ctx, 0x69B2) == 0x02) return func_02_69b2(ctx);
        return;
    }
    case 0x6956: L_6956: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(497);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x6959;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6959: L_6959: {
        // AND A
        GBRT_COUNT_NATIVE(497);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x695A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x695A: L_695A: {
        // JR NZ,43
        GBRT_COUNT_NATIVE(497);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6987, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[497] && gb_rom_bank_of(ctx, 0x6987) == 0x02) goto L_6987;
            return;
        }
        gbrt_timed_jump(ctx, 0x695C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x695C: L_695C: {
        // RST 08H
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_rst(ctx, 0x0008, 0x695D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6960: L_6960: {
        // CALL 0x6A0C
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x6A0C, 0x6963);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[509] && gb_rom_bank_of(ctx, 0x6A0C) == 0x02) return func_02_6a0c(ctx);
        return;
    }
    case 0x6963: L_6963: {
        // RST 08H
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_rst(ctx, 0x0008, 0x6964);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6967: L_6967: {
        // CALL 0x792A
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x792A, 0x696A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[482] && gb_rom_bank_of(ctx, 0x792A) == 0x02) return func_02_792a(ctx);
        return;
    }
    case 0x696A: L_696A: {
        // CALL 0x6E71
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x6E71, 0x696D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[503] && gb_rom_bank_of(ctx, 0x6E71) == 0x02) return func_02_6e71(ctx);
        return;
    }
    case 0x696D: L_696D: {
        // CALL 0x6BD9
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x6BD9, 0x6970);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[494] && gb_rom_bank_of(ctx, 0x6BD9) == 0x02) return func_02_6bd9(ctx);
        return;
    }
    case 0x6970: L_6970: {
        // CALL 0x6D46
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x6D46, 0x6973);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[505] && gb_rom_bank_of(ctx, 0x6D46) == 0x02) return func_02_6d46(ctx);
        return;
    }
    case 0x6973: L_6973: {
        // CALL 0x699C
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x699C, 0x6976);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[498] && gb_rom_bank_of(ctx, 0x699C) == 0x02) return func_02_699c(ctx);
        return;
    }
    case 0x6976: L_6976: {
        // CALL 0x79A0
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x79A0, 0x6979);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[485] && gb_rom_bank_of(ctx, 0x79A0) == 0x02) return func_02_79a0(ctx);
        return;
    }
    case 0x6979: L_6979: {
        // CALL 0x78B4
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x78B4, 0x697C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[465] && gb_rom_bank_of(ctx, 0x78B4) == 0x02) return func_02_78b4(ctx);
        return;
    }
    case 0x697C: L_697C: {
        // CALL 0x2A19
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x2A19, 0x697F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[250] && gb_rom_bank_of(ctx, 0x2A19) == 0x00) return func_2a19(ctx);
        return;
    }
    case 0x697F: L_697F: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(497);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x6982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6982: L_6982: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(497);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6984;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6984: L_6984: {
        // JR Z,13
        GBRT_COUNT_NATIVE(497);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6993, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[497] && gb_rom_bank_of(ctx, 0x6993) == 0x02) goto L_6993;
            return;
        }
        gbrt_timed_jump(ctx, 0x6986, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6986: L_6986: {
        // RET
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6987: L_6987: {
        // CALL 0x38FD
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x38FD, 0x698A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[105] && gb_rom_bank_of(ctx, 0x38FD) == 0x00) return func_38fd(ctx);
        return;
    }
    case 0x698A: L_698A: {
        // CALL 0x2A97
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x2A97, 0x698D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[251] && gb_rom_bank_of(ctx, 0x2A97) == 0x00) return func_2a97(ctx);
        return;
    }
    case 0x698D: L_698D: {
        // RET
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x698E: L_698E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(497);
        ctx->a = 0x01;
        ctx->pc = 0x6990;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6990: L_6990: {
        // LD (0xC2EE),A
        GBRT_COUNT_NATIVE(497);
        gb_timed_fast_write8(ctx, 0xC2EE, ctx->a, 16);
        ctx->pc = 0x6993;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6993: L_6993: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(497);
        ctx->a = 0x01;
        ctx->pc = 0x6995;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6995: L_6995: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(497);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x6998;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6998: L_6998: {
        // CALL 0x38FD
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_call(ctx, 0x38FD, 0x699B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[105] && gb_rom_bank_of(ctx, 0x38FD) == 0x00) return func_38fd(ctx);
        return;
    }
    case 0x699B: L_699B: {
        // RET
        GBRT_COUNT_NATIVE(497);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6960(gb_context* ctx) { mode3_frame_step(ctx); }
void func_02_6967(gb_context* ctx) { mode3_frame_step(ctx); }
void func_02_6973(gb_context* ctx) { mode3_frame_step(ctx); }
void func_02_6987(gb_context* ctx) { mode3_frame_step(ctx); }
void func_02_698e(gb_context* ctx) { mode3_frame_step(ctx); }
void func_02_6993(gb_context* ctx) { mode3_frame_step(ctx); }

// ---------------------------------------------------------------------------
// Region mode3_sprite_pass: bank 0x02, 10 instruction(s) in 1 routine(s):
//   mode3_sprite_pass            0x699C-0x69B1  reconstructed
// ---------------------------------------------------------------------------
void func_02_699c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x699C: L_699C: {
        // LD DE,0xC000
        GBRT_COUNT_NATIVE(498);
        ctx->de = 0xC000;
        ctx->pc = 0x699F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699F: L_699F: {
        // LD A,D
        GBRT_COUNT_NATIVE(498);
        ctx->a = ctx->d;
        ctx->pc = 0x69A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A0: L_69A0: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(498);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x69A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A2: L_69A2: {
        // LD A,E
        GBRT_COUNT_NATIVE(498);
        ctx->a = ctx->e;
        ctx->pc = 0x69A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A3: L_69A3: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(498);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x69A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A5: L_69A5: {
        // CALL 0x38D2
        GBRT_COUNT_NATIVE(498);
        gbrt_timed_call(ctx, 0x38D2, 0x69A8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x38D2) == 0x00) return func_38d2(ctx);
        return;
    }
    case 0x69A8: L_69A8: {
        // CALL 0x6F51
        GBRT_COUNT_NATIVE(498);
        gbrt_timed_call(ctx, 0x6F51, 0x69AB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[511] && gb_rom_bank_of(ctx, 0x6F51) == 0x02) return func_02_6f51(ctx);
        return;
    }
    case 0x69AB: L_69AB: {
        // CALL 0x6FB0
        GBRT_COUNT_NATIVE(498);
        gbrt_timed_call(ctx, 0x6FB0, 0x69AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[513] && gb_rom_bank_of(ctx, 0x6FB0) == 0x02) return func_02_6fb0(ctx);
        return;
    }
    case 0x69AE: L_69AE: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(498);
        gbrt_timed_call(ctx, 0x1548, 0x69B1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x69B1: L_69B1: {
        // RET
        GBRT_COUNT_NATIVE(498);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region course_speed_region: bank 0x02, 74 instruction(s) in 2 routine(s):
//   update_course_speed          0x6A18-0x6A4E  reconstructed
//   update_horizontal_speed      0x6A64-0x6AB6  reconstructed
// ---------------------------------------------------------------------------
void func_02_6a18(gb_context* ctx) { course_speed_region(ctx); }
static void course_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6A18: L_6A18: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(499);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1A: L_6A1A: {
        // LD C,A
        GBRT_COUNT_NATIVE(499);
        ctx->c = ctx->a;
        ctx->pc = 0x6A1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1B: L_6A1B: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(499);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x6A1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1E: L_6A1E: {
        // BIT 0,C
        GBRT_COUNT_NATIVE(499);
        gb_bit(ctx, 0, ctx->c);
        ctx->pc = 0x6A20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A20: L_6A20: {
        // JP Z,0x6A28
        GBRT_COUNT_NATIVE(499);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A28, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[499] && gb_rom_bank_of(ctx, 0x6A28) == 0x02) goto L_6A28;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A23, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A23: L_6A23: {
        // LD B,0xFC
        GBRT_COUNT_NATIVE(499);
        ctx->b = 0xFC;
        ctx->pc = 0x6A25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A25: L_6A25: {
        // JP 0x6A3B
        GBRT_COUNT_NATIVE(499);
        gbrt_timed_jump(ctx, 0x6A3B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[499] && gb_rom_bank_of(ctx, 0x6A3B) == 0x02) goto L_6A3B;
        return;
    }
    case 0x6A28: L_6A28: {
        // BIT 1,C
        GBRT_COUNT_NATIVE(499);
        gb_bit(ctx, 1, ctx->c);
        ctx->pc = 0x6A2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2A: L_6A2A: {
        // JP Z,0x6A39
        GBRT_COUNT_NATIVE(499);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A39, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[499] && gb_rom_bank_of(ctx, 0x6A39) == 0x02) goto L_6A39;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A2D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2D: L_6A2D: {
        // PUSH AF
        GBRT_COUNT_NATIVE(499);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6A2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2E: L_6A2E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(499);
        ctx->a = 0x01;
        ctx->pc = 0x6A30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A30: L_6A30: {
        // LD (0xDCF9),A
        GBRT_COUNT_NATIVE(499);
        gb_timed_fast_write8(ctx, 0xDCF9, ctx->a, 16);
        ctx->pc = 0x6A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A33: L_6A33: {
        // POP AF
        GBRT_COUNT_NATIVE(499);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A34: L_6A34: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(499);
        ctx->b = 0x02;
        ctx->pc = 0x6A36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A36: L_6A36: {
        // JP 0x6A3B
        GBRT_COUNT_NATIVE(499);
        gbrt_timed_jump(ctx, 0x6A3B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[499] && gb_rom_bank_of(ctx, 0x6A3B) == 0x02) goto L_6A3B;
        return;
    }
    case 0x6A39: L_6A39: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(499);
        ctx->b = 0xFF;
        ctx->pc = 0x6A3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3B: L_6A3B: {
        // ADD A,B
        GBRT_COUNT_NATIVE(499);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x6A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3C: L_6A3C: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(499);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x6A3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3E: L_6A3E: {
        // JP NC,0x6A4C
        GBRT_COUNT_NATIVE(499);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6A4C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[499] && gb_rom_bank_of(ctx, 0x6A4C) == 0x02) goto L_6A4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A41, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A41: L_6A41: {
        // CP 0x70
        GBRT_COUNT_NATIVE(499);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x6A43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A43: L_6A43: {
        // JP C,0x6A48
        GBRT_COUNT_NATIVE(499);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6A48, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[499] && gb_rom_bank_of(ctx, 0x6A48) == 0x02) goto L_6A48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A46, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A46: L_6A46: {
        // LD A,0x6F
        GBRT_COUNT_NATIVE(499);
        ctx->a = 0x6F;
        ctx->pc = 0x6A48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A48: L_6A48: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(499);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x6A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A4B: L_6A4B: {
        // RET
        GBRT_COUNT_NATIVE(499);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6A4C: L_6A4C: {
        // XOR A
        GBRT_COUNT_NATIVE(499);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A4D: L_6A4D: {
        // JR -7
        GBRT_COUNT_NATIVE(499);
        gbrt_timed_jump(ctx, 0x6A48, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[499] && gb_rom_bank_of(ctx, 0x6A48) == 0x02) goto L_6A48;
        return;
    }
    case 0x6A64: L_6A64: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(500);
        ctx->a = 0x20;
        ctx->pc = 0x6A66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A66: L_6A66: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(500);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6A68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A68: L_6A68: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6A: L_6A6A: {
        // AND A
        GBRT_COUNT_NATIVE(500);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6A6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6B: L_6A6B: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A7F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6A7F) == 0x02) goto L_6A7F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6D: L_6A6D: {
        // LD A,(0xDFA8)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA8, 16);
        ctx->pc = 0x6A70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A70: L_6A70: {
        // AND A
        GBRT_COUNT_NATIVE(500);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6A71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A71: L_6A71: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A7F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6A7F) == 0x02) goto L_6A7F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A73: L_6A73: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6A75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A75: L_6A75: {
        // AND 0x30
        GBRT_COUNT_NATIVE(500);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x6A77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A77: L_6A77: {
        // JR Z,6
        GBRT_COUNT_NATIVE(500);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A7F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6A7F) == 0x02) goto L_6A7F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A79, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A79: L_6A79: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(500);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x6A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7B: L_6A7B: {
        // XOR A
        GBRT_COUNT_NATIVE(500);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7C: L_6A7C: {
        // LD (0xDF75),A
        GBRT_COUNT_NATIVE(500);
        gb_timed_fast_write8(ctx, 0xDF75, ctx->a, 16);
        ctx->pc = 0x6A7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7F: L_6A7F: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6A81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A81: L_6A81: {
        // AND 0x30
        GBRT_COUNT_NATIVE(500);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x6A83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A83: L_6A83: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6A84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A84: L_6A84: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6A86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A86: L_6A86: {
        // XOR C
        GBRT_COUNT_NATIVE(500);
        gb_xor8(ctx, ctx->c);
        ctx->pc = 0x6A87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A87: L_6A87: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6A98) == 0x02) goto L_6A98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A89: L_6A89: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x6A8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8B: L_6A8B: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6A8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8C: L_6A8C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8E: L_6A8E: {
        // ADD A,C
        GBRT_COUNT_NATIVE(500);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6A8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8F: L_6A8F: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6A90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A90: L_6A90: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A92: L_6A92: {
        // CP C
        GBRT_COUNT_NATIVE(500);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6A93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A93: L_6A93: {
        // JR NC,27
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6AB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6AB0) == 0x02) goto L_6AB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A95, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A95: L_6A95: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6A96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A96: L_6A96: {
        // JR 24
        GBRT_COUNT_NATIVE(500);
        gbrt_timed_jump(ctx, 0x6AB0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[500] && gb_rom_bank_of(ctx, 0x6AB0) == 0x02) goto L_6AB0;
        return;
    }
    case 0x6A98: L_6A98: {
        // AND 0x30
        GBRT_COUNT_NATIVE(500);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x6A9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9A: L_6A9A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(500);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x6A9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9C: L_6A9C: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6AA3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6AA3) == 0x02) goto L_6AA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A9E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9E: L_6A9E: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x6AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA0: L_6AA0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(500);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6AA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA1: L_6AA1: {
        // JR 2
        GBRT_COUNT_NATIVE(500);
        gbrt_timed_jump(ctx, 0x6AA5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[500] && gb_rom_bank_of(ctx, 0x6AA5) == 0x02) goto L_6AA5;
        return;
    }
    case 0x6AA3: L_6AA3: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x6AA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA5: L_6AA5: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6AA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA6: L_6AA6: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(500);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6AA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA8: L_6AA8: {
        // SUB C
        GBRT_COUNT_NATIVE(500);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6AA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA9: L_6AA9: {
        // LD C,A
        GBRT_COUNT_NATIVE(500);
        ctx->c = ctx->a;
        ctx->pc = 0x6AAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAA: L_6AAA: {
        // JR C,2
        GBRT_COUNT_NATIVE(500);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6AAE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6AAE) == 0x02) goto L_6AAE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AAC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAC: L_6AAC: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(500);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6AB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[500] && gb_rom_bank_of(ctx, 0x6AB0) == 0x02) goto L_6AB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AAE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAE: L_6AAE: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(500);
        ctx->c = 0x00;
        ctx->pc = 0x6AB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB0: L_6AB0: {
        // LD A,C
        GBRT_COUNT_NATIVE(500);
        ctx->a = ctx->c;
        ctx->pc = 0x6AB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB1: L_6AB1: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(500);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB3: L_6AB3: {
        // CALL 0x6AB7
        GBRT_COUNT_NATIVE(500);
        gbrt_timed_call(ctx, 0x6AB7, 0x6AB6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[530] && gb_rom_bank_of(ctx, 0x6AB7) == 0x02) return func_02_6ab7(ctx);
        return;
    }
    case 0x6AB6: L_6AB6: {
        // RET
        GBRT_COUNT_NATIVE(500);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6a28(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a39(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a3b(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a48(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a4c(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a64(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a7f(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6a98(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6aa3(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6aa5(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6aae(gb_context* ctx) { course_speed_region(ctx); }
void func_02_6ab0(gb_context* ctx) { course_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region exchange_course_object_speeds: bank 0x02, 75 instruction(s) in 1 routine(s):
//   exchange_course_object_speeds 0x6CD6-0x6D41  reconstructed
// ---------------------------------------------------------------------------
void func_02_6cd6(gb_context* ctx) { exchange_course_object_speeds(ctx); }
static void exchange_course_object_speeds(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CD6: L_6CD6: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(501);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6CD9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD9: L_6CD9: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(501);
        ctx->b = 0x03;
        ctx->pc = 0x6CDB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDB: L_6CDB: {
        // XOR A
        GBRT_COUNT_NATIVE(501);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6CDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDC: L_6CDC: {
        // LDH (0xFFD8),A
        GBRT_COUNT_NATIVE(501);
        gb_timed_fast_write8(ctx, 0xFFD8, ctx->a, 12);
        ctx->pc = 0x6CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // PUSH BC
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6CE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE0: L_6CE0: {
        // LDH A,(0xFFD8)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD8, 12);
        ctx->pc = 0x6CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE2: L_6CE2: {
        // LD C,A
        GBRT_COUNT_NATIVE(501);
        ctx->c = ctx->a;
        ctx->pc = 0x6CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE3: L_6CE3: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x6CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE5: L_6CE5: {
        // CP C
        GBRT_COUNT_NATIVE(501);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE6: L_6CE6: {
        // JR Z,73
        GBRT_COUNT_NATIVE(501);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE8: L_6CE8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE9: L_6CE9: {
        // AND A
        GBRT_COUNT_NATIVE(501);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // JR Z,69
        GBRT_COUNT_NATIVE(501);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // INC HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6CED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CED: L_6CED: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6CEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEF: L_6CEF: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x6CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF0: L_6CF0: {
        // LD C,A
        GBRT_COUNT_NATIVE(501);
        ctx->c = ctx->a;
        ctx->pc = 0x6CF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF1: L_6CF1: {
        // INC HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF2: L_6CF2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF4: L_6CF4: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x6CF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF5: L_6CF5: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(501);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6CF7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF7: L_6CF7: {
        // JR NZ,56
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CF9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF9: L_6CF9: {
        // AND A
        GBRT_COUNT_NATIVE(501);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFA: L_6CFA: {
        // JR NZ,53
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CFC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFC: L_6CFC: {
        // LD A,C
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->c;
        ctx->pc = 0x6CFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFD: L_6CFD: {
        // CP 0x02
        GBRT_COUNT_NATIVE(501);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6CFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFF: L_6CFF: {
        // JR NC,48
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D01: L_6D01: {
        // INC HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6D02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D02: L_6D02: {
        // INC HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D03: L_6D03: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6D05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D05: L_6D05: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x6D06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D06: L_6D06: {
        // LD C,A
        GBRT_COUNT_NATIVE(501);
        ctx->c = ctx->a;
        ctx->pc = 0x6D07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D07: L_6D07: {
        // INC HL
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6D08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D08: L_6D08: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0A: L_6D0A: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x6D0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0B: L_6D0B: {
        // LD B,A
        GBRT_COUNT_NATIVE(501);
        ctx->b = ctx->a;
        ctx->pc = 0x6D0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0C: L_6D0C: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(501);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x6D0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0E: L_6D0E: {
        // JR Z,7
        GBRT_COUNT_NATIVE(501);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D17, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D17) == 0x02) goto L_6D17;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D10, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D10: L_6D10: {
        // LD A,C
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->c;
        ctx->pc = 0x6D11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D11: L_6D11: {
        // CPL
        GBRT_COUNT_NATIVE(501);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6D12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D12: L_6D12: {
        // LD C,A
        GBRT_COUNT_NATIVE(501);
        ctx->c = ctx->a;
        ctx->pc = 0x6D13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D13: L_6D13: {
        // LD A,B
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->b;
        ctx->pc = 0x6D14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // CPL
        GBRT_COUNT_NATIVE(501);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6D15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D15: L_6D15: {
        // LD B,A
        GBRT_COUNT_NATIVE(501);
        ctx->b = ctx->a;
        ctx->pc = 0x6D16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D16: L_6D16: {
        // INC BC
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x6D17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D17: L_6D17: {
        // LD A,B
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->b;
        ctx->pc = 0x6D18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // AND A
        GBRT_COUNT_NATIVE(501);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D19: L_6D19: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1B: L_6D1B: {
        // LD A,C
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->c;
        ctx->pc = 0x6D1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1C: L_6D1C: {
        // CP 0x20
        GBRT_COUNT_NATIVE(501);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1E: L_6D1E: {
        // JR NC,17
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6D31) == 0x02) goto L_6D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D20, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D20: L_6D20: {
        // LD DE,0xFFFB
        GBRT_COUNT_NATIVE(501);
        ctx->de = 0xFFFB;
        ctx->pc = 0x6D23;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D23: L_6D23: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(501);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6D24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D24: L_6D24: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6D26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D26: L_6D26: {
        // LD E,A
        GBRT_COUNT_NATIVE(501);
        ctx->e = ctx->a;
        ctx->pc = 0x6D27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D27: L_6D27: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D29: L_6D29: {
        // LD D,A
        GBRT_COUNT_NATIVE(501);
        ctx->d = ctx->a;
        ctx->pc = 0x6D2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2A: L_6D2A: {
        // INC DE
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2B: L_6D2B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2C: L_6D2C: {
        // LD C,A
        GBRT_COUNT_NATIVE(501);
        ctx->c = ctx->a;
        ctx->pc = 0x6D2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2D: L_6D2D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2E: L_6D2E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2F: L_6D2F: {
        // LD A,C
        GBRT_COUNT_NATIVE(501);
        ctx->a = ctx->c;
        ctx->pc = 0x6D30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D30: L_6D30: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(501);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D31: L_6D31: {
        // LDH A,(0xFFD8)
        GBRT_COUNT_NATIVE(501);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD8, 12);
        ctx->pc = 0x6D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D33: L_6D33: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(501);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6D35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D35: L_6D35: {
        // LDH (0xFFD8),A
        GBRT_COUNT_NATIVE(501);
        gb_timed_fast_write8(ctx, 0xFFD8, ctx->a, 12);
        ctx->pc = 0x6D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D37: L_6D37: {
        // POP BC
        GBRT_COUNT_NATIVE(501);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6D38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D38: L_6D38: {
        // POP HL
        GBRT_COUNT_NATIVE(501);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6D39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D39: L_6D39: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(501);
        ctx->de = 0x0007;
        ctx->pc = 0x6D3C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3C: L_6D3C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(501);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6D3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3D: L_6D3D: {
        // DEC B
        GBRT_COUNT_NATIVE(501);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3E: L_6D3E: {
        // JP NZ,0x6CDE
        GBRT_COUNT_NATIVE(501);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CDE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[501] && gb_rom_bank_of(ctx, 0x6CDE) == 0x02) goto L_6CDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D41, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D41: L_6D41: {
        // RET
        GBRT_COUNT_NATIVE(501);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6cde(gb_context* ctx) { exchange_course_object_speeds(ctx); }
void func_02_6ce3(gb_context* ctx) { exchange_course_object_speeds(ctx); }
void func_02_6cea(gb_context* ctx) { exchange_course_object_speeds(ctx); }
void func_02_6cfa(gb_context* ctx) { exchange_course_object_speeds(ctx); }
void func_02_6d17(gb_context* ctx) { exchange_course_object_speeds(ctx); }
void func_02_6d31(gb_context* ctx) { exchange_course_object_speeds(ctx); }

// ---------------------------------------------------------------------------
// Region clear_course_objects: bank 0x02, 9 instruction(s) in 1 routine(s):
//   clear_course_objects         0x6E62-0x6E70  reconstructed
// ---------------------------------------------------------------------------
void func_02_6e62(gb_context* ctx) { clear_course_objects(ctx); }
static void clear_course_objects(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6E62: L_6E62: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(502);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6E65;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E65: L_6E65: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(502);
        ctx->de = 0x0007;
        ctx->pc = 0x6E68;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E68: L_6E68: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(502);
        ctx->b = 0x03;
        ctx->pc = 0x6E6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6A: L_6E6A: {
        // XOR A
        GBRT_COUNT_NATIVE(502);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6E6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6B: L_6E6B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(502);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6C: L_6E6C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(502);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6E6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6D: L_6E6D: {
        // DEC B
        GBRT_COUNT_NATIVE(502);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6E6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6E: L_6E6E: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(502);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E6B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[502] && gb_rom_bank_of(ctx, 0x6E6B) == 0x02) goto L_6E6B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E70, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E70: L_6E70: {
        // RET
        GBRT_COUNT_NATIVE(502);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6e65(gb_context* ctx) { clear_course_objects(ctx); }
void func_02_6e6b(gb_context* ctx) { clear_course_objects(ctx); }

// ---------------------------------------------------------------------------
// Region place_course_object: bank 0x02, 117 instruction(s) in 1 routine(s):
//   place_course_object          0x6E71-0x6F27  reconstructed
// ---------------------------------------------------------------------------
void func_02_6e71(gb_context* ctx) { place_course_object(ctx); }
static void place_course_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6E71: L_6E71: {
        // XOR A
        GBRT_COUNT_NATIVE(503);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6E72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E72: L_6E72: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6E74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E74: L_6E74: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6E76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E76: L_6E76: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(503);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6E79;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E79: L_6E79: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(503);
        ctx->b = 0x03;
        ctx->pc = 0x6E7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7B: L_6E7B: {
        // PUSH HL
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6E7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7C: L_6E7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7D: L_6E7D: {
        // AND A
        GBRT_COUNT_NATIVE(503);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6E7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7E: L_6E7E: {
        // JR Z,55
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EB7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6EB7) == 0x02) goto L_6EB7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E80, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E80: L_6E80: {
        // INC HL
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E81: L_6E81: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6E84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E84: L_6E84: {
        // LD C,A
        GBRT_COUNT_NATIVE(503);
        ctx->c = ctx->a;
        ctx->pc = 0x6E85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E85: L_6E85: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E86: L_6E86: {
        // SUB C
        GBRT_COUNT_NATIVE(503);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6E87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E87: L_6E87: {
        // LD E,A
        GBRT_COUNT_NATIVE(503);
        ctx->e = ctx->a;
        ctx->pc = 0x6E88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E88: L_6E88: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6E8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8B: L_6E8B: {
        // LD C,A
        GBRT_COUNT_NATIVE(503);
        ctx->c = ctx->a;
        ctx->pc = 0x6E8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8C: L_6E8C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(503);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8D: L_6E8D: {
        // SBC A,C
        GBRT_COUNT_NATIVE(503);
        gb_sbc8(ctx, ctx->c);
        ctx->pc = 0x6E8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8E: L_6E8E: {
        // LD D,A
        GBRT_COUNT_NATIVE(503);
        ctx->d = ctx->a;
        ctx->pc = 0x6E8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8F: L_6E8F: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(503);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x6E91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E91: L_6E91: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(503);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E9B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6E9B) == 0x02) goto L_6E9B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E93: L_6E93: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(503);
        ctx->a = 0xFF;
        ctx->pc = 0x6E95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E95: L_6E95: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E97: L_6E97: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E99: L_6E99: {
        // JR 28
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_jump(ctx, 0x6EB7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[503] && gb_rom_bank_of(ctx, 0x6EB7) == 0x02) goto L_6EB7;
        return;
    }
    case 0x6E9B: L_6E9B: {
        // LD A,E
        GBRT_COUNT_NATIVE(503);
        ctx->a = ctx->e;
        ctx->pc = 0x6E9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9C: L_6E9C: {
        // CPL
        GBRT_COUNT_NATIVE(503);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6E9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9D: L_6E9D: {
        // LD E,A
        GBRT_COUNT_NATIVE(503);
        ctx->e = ctx->a;
        ctx->pc = 0x6E9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9E: L_6E9E: {
        // LD A,D
        GBRT_COUNT_NATIVE(503);
        ctx->a = ctx->d;
        ctx->pc = 0x6E9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9F: L_6E9F: {
        // CPL
        GBRT_COUNT_NATIVE(503);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6EA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA0: L_6EA0: {
        // LD D,A
        GBRT_COUNT_NATIVE(503);
        ctx->d = ctx->a;
        ctx->pc = 0x6EA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA1: L_6EA1: {
        // INC DE
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6EA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA2: L_6EA2: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6EA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA4: L_6EA4: {
        // LD C,A
        GBRT_COUNT_NATIVE(503);
        ctx->c = ctx->a;
        ctx->pc = 0x6EA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA5: L_6EA5: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA7: L_6EA7: {
        // OR C
        GBRT_COUNT_NATIVE(503);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6EA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA8: L_6EA8: {
        // JR Z,7
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EB1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6EB1) == 0x02) goto L_6EB1;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EAA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAA: L_6EAA: {
        // LD A,C
        GBRT_COUNT_NATIVE(503);
        ctx->a = ctx->c;
        ctx->pc = 0x6EAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAB: L_6EAB: {
        // SUB E
        GBRT_COUNT_NATIVE(503);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6EAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAC: L_6EAC: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6EAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAE: L_6EAE: {
        // SBC A,D
        GBRT_COUNT_NATIVE(503);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6EAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAF: L_6EAF: {
        // JR C,6
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6EB7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6EB7) == 0x02) goto L_6EB7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EB1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB1: L_6EB1: {
        // LD A,E
        GBRT_COUNT_NATIVE(503);
        ctx->a = ctx->e;
        ctx->pc = 0x6EB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB2: L_6EB2: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6EB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB4: L_6EB4: {
        // LD A,D
        GBRT_COUNT_NATIVE(503);
        ctx->a = ctx->d;
        ctx->pc = 0x6EB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB5: L_6EB5: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(503);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6EB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB7: L_6EB7: {
        // POP HL
        GBRT_COUNT_NATIVE(503);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6EB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB8: L_6EB8: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6EBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBA: L_6EBA: {
        // LD C,A
        GBRT_COUNT_NATIVE(503);
        ctx->c = ctx->a;
        ctx->pc = 0x6EBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBB: L_6EBB: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBD: L_6EBD: {
        // AND C
        GBRT_COUNT_NATIVE(503);
        gb_and8(ctx, ctx->c);
        ctx->pc = 0x6EBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBE: L_6EBE: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(503);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC0: L_6EC0: {
        // RET Z
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6EC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC1: L_6EC1: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(503);
        ctx->de = 0x0007;
        ctx->pc = 0x6EC4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC4: L_6EC4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(503);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EC5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC5: L_6EC5: {
        // DEC B
        GBRT_COUNT_NATIVE(503);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC6: L_6EC6: {
        // JP NZ,0x6E7B
        GBRT_COUNT_NATIVE(503);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E7B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6E7B) == 0x02) goto L_6E7B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EC9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC9: L_6EC9: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x6ECC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECC: L_6ECC: {
        // LD C,A
        GBRT_COUNT_NATIVE(503);
        ctx->c = ctx->a;
        ctx->pc = 0x6ECD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECD: L_6ECD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(503);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6ECE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECE: L_6ECE: {
        // ADD A,C
        GBRT_COUNT_NATIVE(503);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6ECF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECF: L_6ECF: {
        // ADD A,0x31
        GBRT_COUNT_NATIVE(503);
        gb_add8(ctx, 0x31);
        ctx->pc = 0x6ED1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED1: L_6ED1: {
        // LD L,A
        GBRT_COUNT_NATIVE(503);
        ctx->l = ctx->a;
        ctx->pc = 0x6ED2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED2: L_6ED2: {
        // LD A,0x6F
        GBRT_COUNT_NATIVE(503);
        ctx->a = 0x6F;
        ctx->pc = 0x6ED4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED4: L_6ED4: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(503);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6ED6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED6: L_6ED6: {
        // LD H,A
        GBRT_COUNT_NATIVE(503);
        ctx->h = ctx->a;
        ctx->pc = 0x6ED7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED7: L_6ED7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6ED8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED8: L_6ED8: {
        // LD E,A
        GBRT_COUNT_NATIVE(503);
        ctx->e = ctx->a;
        ctx->pc = 0x6ED9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED9: L_6ED9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6EDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDA: L_6EDA: {
        // LD D,A
        GBRT_COUNT_NATIVE(503);
        ctx->d = ctx->a;
        ctx->pc = 0x6EDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDB: L_6EDB: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(503);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDC: L_6EDC: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6EDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDE: L_6EDE: {
        // LD B,A
        GBRT_COUNT_NATIVE(503);
        ctx->b = ctx->a;
        ctx->pc = 0x6EDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDF: L_6EDF: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6EE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE1: L_6EE1: {
        // OR B
        GBRT_COUNT_NATIVE(503);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x6EE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE2: L_6EE2: {
        // JR Z,10
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EEE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6EEE) == 0x02) goto L_6EEE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE4: L_6EE4: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6EE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE6: L_6EE6: {
        // CP D
        GBRT_COUNT_NATIVE(503);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x6EE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE7: L_6EE7: {
        // RET C
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6EE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE8: L_6EE8: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(503);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EEE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[503] && gb_rom_bank_of(ctx, 0x6EEE) == 0x02) goto L_6EEE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EEA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEA: L_6EEA: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEC: L_6EEC: {
        // CP E
        GBRT_COUNT_NATIVE(503);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6EED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EED: L_6EED: {
        // RET C
        GBRT_COUNT_NATIVE(503);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6EEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEE: L_6EEE: {
        // CALL 0x6F3A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x6F3A, 0x6EF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[504] && gb_rom_bank_of(ctx, 0x6F3A) == 0x02) return func_02_6f3a(ctx);
        return;
    }
    case 0x6EF1: L_6EF1: {
        // RET NC
        GBRT_COUNT_NATIVE(503);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6EF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF2: L_6EF2: {
        // PUSH BC
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6EF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF3: L_6EF3: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x1497, 0x6EF6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6EF6: L_6EF6: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(503);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6EF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF8: L_6EF8: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(503);
        ctx->c = 0x03;
        ctx->pc = 0x6EFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFA: L_6EFA: {
        // CALL 0x0BFB
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x0BFB, 0x6EFD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[192] && gb_rom_bank_of(ctx, 0x0BFB) == 0x00) return func_0bfb(ctx);
        return;
    }
    case 0x6EFD: L_6EFD: {
        // INC A
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6EFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFE: L_6EFE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6EFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFF: L_6EFF: {
        // POP BC
        GBRT_COUNT_NATIVE(503);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F00: L_6F00: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x1497, 0x6F03);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6F03: L_6F03: {
        // AND 0x07
        GBRT_COUNT_NATIVE(503);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x6F05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F05: L_6F05: {
        // ADD A,C
        GBRT_COUNT_NATIVE(503);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6F06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F06: L_6F06: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F07: L_6F07: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6F0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0A: L_6F0A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0B: L_6F0B: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(503);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6F0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0E: L_6F0E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0F: L_6F0F: {
        // XOR A
        GBRT_COUNT_NATIVE(503);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F10: L_6F10: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F11: L_6F11: {
        // PUSH HL
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6F12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F12: L_6F12: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x1497, 0x6F15);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6F15: L_6F15: {
        // LD L,A
        GBRT_COUNT_NATIVE(503);
        ctx->l = ctx->a;
        ctx->pc = 0x6F16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F16: L_6F16: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x1497, 0x6F19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6F19: L_6F19: {
        // AND 0x03
        GBRT_COUNT_NATIVE(503);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x6F1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1B: L_6F1B: {
        // LD H,A
        GBRT_COUNT_NATIVE(503);
        ctx->h = ctx->a;
        ctx->pc = 0x6F1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1C: L_6F1C: {
        // LD C,0x80
        GBRT_COUNT_NATIVE(503);
        ctx->c = 0x80;
        ctx->pc = 0x6F1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1E: L_6F1E: {
        // CALL 0x14E7
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_call(ctx, 0x14E7, 0x6F21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[157] && gb_rom_bank_of(ctx, 0x14E7) == 0x00) return func_14e7(ctx);
        return;
    }
    case 0x6F21: L_6F21: {
        // POP HL
        GBRT_COUNT_NATIVE(503);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F22: L_6F22: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(503);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6F24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F24: L_6F24: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F25: L_6F25: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(503);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F27: L_6F27: {
        // RET
        GBRT_COUNT_NATIVE(503);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6e7b(gb_context* ctx) { place_course_object(ctx); }
void func_02_6e84(gb_context* ctx) { place_course_object(ctx); }
void func_02_6e88(gb_context* ctx) { place_course_object(ctx); }
void func_02_6e9b(gb_context* ctx) { place_course_object(ctx); }
void func_02_6eb1(gb_context* ctx) { place_course_object(ctx); }
void func_02_6eb7(gb_context* ctx) { place_course_object(ctx); }
void func_02_6ec9(gb_context* ctx) { place_course_object(ctx); }
void func_02_6ede(gb_context* ctx) { place_course_object(ctx); }
void func_02_6eea(gb_context* ctx) { place_course_object(ctx); }
void func_02_6eee(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f00(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f03(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f05(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f06(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f0a(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f0f(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f10(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f11(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f15(gb_context* ctx) { place_course_object(ctx); }
void func_02_6f1c(gb_context* ctx) { place_course_object(ctx); }

// ---------------------------------------------------------------------------
// Region find_free_course_object: bank 0x02, 15 instruction(s) in 1 routine(s):
//   find_free_course_object      0x6F3A-0x6F50  reconstructed
// ---------------------------------------------------------------------------
void func_02_6f3a(gb_context* ctx) { find_free_course_object(ctx); }
static void find_free_course_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F3A: L_6F3A: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(504);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6F3D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3D: L_6F3D: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(504);
        ctx->de = 0x0007;
        ctx->pc = 0x6F40;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F40: L_6F40: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(504);
        ctx->b = 0x00;
        ctx->pc = 0x6F42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F42: L_6F42: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(504);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F43: L_6F43: {
        // AND A
        GBRT_COUNT_NATIVE(504);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6F44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F44: L_6F44: {
        // JR Z,9
        GBRT_COUNT_NATIVE(504);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[504] && gb_rom_bank_of(ctx, 0x6F4F) == 0x02) goto L_6F4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F46, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F46: L_6F46: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(504);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6F47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F47: L_6F47: {
        // INC B
        GBRT_COUNT_NATIVE(504);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x6F48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F48: L_6F48: {
        // LD A,B
        GBRT_COUNT_NATIVE(504);
        ctx->a = ctx->b;
        ctx->pc = 0x6F49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F49: L_6F49: {
        // CP 0x03
        GBRT_COUNT_NATIVE(504);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6F4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4B: L_6F4B: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(504);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F42, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[504] && gb_rom_bank_of(ctx, 0x6F42) == 0x02) goto L_6F42;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F4D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4D: L_6F4D: {
        // AND A
        GBRT_COUNT_NATIVE(504);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6F4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4E: L_6F4E: {
        // RET
        GBRT_COUNT_NATIVE(504);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F4F: L_6F4F: {
        // SCF
        GBRT_COUNT_NATIVE(504);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F50: L_6F50: {
        // RET
        GBRT_COUNT_NATIVE(504);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6f42(gb_context* ctx) { find_free_course_object(ctx); }
void func_02_6f43(gb_context* ctx) { find_free_course_object(ctx); }
void func_02_6f44(gb_context* ctx) { find_free_course_object(ctx); }
void func_02_6f4d(gb_context* ctx) { find_free_course_object(ctx); }
void func_02_6f4f(gb_context* ctx) { find_free_course_object(ctx); }
void func_02_6f50(gb_context* ctx) { find_free_course_object(ctx); }

// ---------------------------------------------------------------------------
// Region upload_course_rows: bank 0x02, 102 instruction(s) in 1 routine(s):
//   upload_course_rows           0x6D46-0x6DFD  reconstructed
// ---------------------------------------------------------------------------
void func_02_6d46(gb_context* ctx) { upload_course_rows(ctx); }
static void upload_course_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6D46: L_6D46: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x6D48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D48: L_6D48: {
        // PUSH AF
        GBRT_COUNT_NATIVE(505);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D49: L_6D49: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x6D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4B: L_6D4B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(505);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6D4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4C: L_6D4C: {
        // LDH A,(0xFFFF)
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4E: L_6D4E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(505);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6D4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4F: L_6D4F: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x6D52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D52: L_6D52: {
        // ADD A,0xBD
        GBRT_COUNT_NATIVE(505);
        gb_add8(ctx, 0xBD);
        ctx->pc = 0x6D54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D54: L_6D54: {
        // LD L,A
        GBRT_COUNT_NATIVE(505);
        ctx->l = ctx->a;
        ctx->pc = 0x6D55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D55: L_6D55: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x6D58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D58: L_6D58: {
        // ADC A,0xD1
        GBRT_COUNT_NATIVE(505);
        gb_adc8(ctx, 0xD1);
        ctx->pc = 0x6D5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5A: L_6D5A: {
        // LD H,A
        GBRT_COUNT_NATIVE(505);
        ctx->h = ctx->a;
        ctx->pc = 0x6D5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5B: L_6D5B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5C: L_6D5C: {
        // LD C,A
        GBRT_COUNT_NATIVE(505);
        ctx->c = ctx->a;
        ctx->pc = 0x6D5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5D: L_6D5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(505);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6D5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5E: L_6D5E: {
        // PUSH BC
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6D5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5F: L_6D5F: {
        // LD C,A
        GBRT_COUNT_NATIVE(505);
        ctx->c = ctx->a;
        ctx->pc = 0x6D60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D60: L_6D60: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x00;
        ctx->pc = 0x6D62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D62: L_6D62: {
        // LD HL,0x7114
        GBRT_COUNT_NATIVE(505);
        ctx->hl = 0x7114;
        ctx->pc = 0x6D65;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D65: L_6D65: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(505);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6D66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D66: L_6D66: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D67: L_6D67: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6D69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D69: L_6D69: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6A: L_6D6A: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6D6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6C: L_6D6C: {
        // LD H,A
        GBRT_COUNT_NATIVE(505);
        ctx->h = ctx->a;
        ctx->pc = 0x6D6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6D: L_6D6D: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 16);
        ctx->pc = 0x6D70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D70: L_6D70: {
        // LD L,A
        GBRT_COUNT_NATIVE(505);
        ctx->l = ctx->a;
        ctx->pc = 0x6D71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D71: L_6D71: {
        // LD DE,0x98E0
        GBRT_COUNT_NATIVE(505);
        ctx->de = 0x98E0;
        ctx->pc = 0x6D74;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D74: L_6D74: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x03;
        ctx->pc = 0x6D76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D76: L_6D76: {
        // CALL 0x6DFE
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_call(ctx, 0x6DFE, 0x6D79);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[506] && gb_rom_bank_of(ctx, 0x6DFE) == 0x02) return func_02_6dfe(ctx);
        return;
    }
    case 0x6D79: L_6D79: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x01;
        ctx->pc = 0x6D7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7B: L_6D7B: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6D7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7D: L_6D7D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7F: L_6D7F: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x02;
        ctx->pc = 0x6D81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D81: L_6D81: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x6D83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D83: L_6D83: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D85: L_6D85: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 16);
        ctx->pc = 0x6D88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D88: L_6D88: {
        // SUB 0xB1
        GBRT_COUNT_NATIVE(505);
        gb_sub8(ctx, 0xB1);
        ctx->pc = 0x6D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8A: L_6D8A: {
        // LD L,A
        GBRT_COUNT_NATIVE(505);
        ctx->l = ctx->a;
        ctx->pc = 0x6D8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8B: L_6D8B: {
        // LD A,(0xFFD6)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 16);
        ctx->pc = 0x6D8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8E: L_6D8E: {
        // SBC A,0xC4
        GBRT_COUNT_NATIVE(505);
        gb_sbc8(ctx, 0xC4);
        ctx->pc = 0x6D90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D90: L_6D90: {
        // LD H,A
        GBRT_COUNT_NATIVE(505);
        ctx->h = ctx->a;
        ctx->pc = 0x6D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D91: L_6D91: {
        // LD BC,0xD260
        GBRT_COUNT_NATIVE(505);
        ctx->bc = 0xD260;
        ctx->pc = 0x6D94;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D94: L_6D94: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(505);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6D95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D95: L_6D95: {
        // LD DE,0x98E0
        GBRT_COUNT_NATIVE(505);
        ctx->de = 0x98E0;
        ctx->pc = 0x6D98;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D98: L_6D98: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x03;
        ctx->pc = 0x6D9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9A: L_6D9A: {
        // CALL 0x6DFE
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_call(ctx, 0x6DFE, 0x6D9D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[506] && gb_rom_bank_of(ctx, 0x6DFE) == 0x02) return func_02_6dfe(ctx);
        return;
    }
    case 0x6D9D: L_6D9D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x01;
        ctx->pc = 0x6D9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9F: L_6D9F: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x6DA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA1: L_6DA1: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA3: L_6DA3: {
        // XOR A
        GBRT_COUNT_NATIVE(505);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA4: L_6DA4: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6DA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA6: L_6DA6: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA8: L_6DA8: {
        // POP BC
        GBRT_COUNT_NATIVE(505);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6DA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA9: L_6DA9: {
        // LD A,C
        GBRT_COUNT_NATIVE(505);
        ctx->a = ctx->c;
        ctx->pc = 0x6DAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAA: L_6DAA: {
        // AND 0x03
        GBRT_COUNT_NATIVE(505);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x6DAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAC: L_6DAC: {
        // ADD A,A
        GBRT_COUNT_NATIVE(505);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6DAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAD: L_6DAD: {
        // LD C,A
        GBRT_COUNT_NATIVE(505);
        ctx->c = ctx->a;
        ctx->pc = 0x6DAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAE: L_6DAE: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x00;
        ctx->pc = 0x6DB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB0: L_6DB0: {
        // LD HL,0x715C
        GBRT_COUNT_NATIVE(505);
        ctx->hl = 0x715C;
        ctx->pc = 0x6DB3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB3: L_6DB3: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(505);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6DB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB4: L_6DB4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6DB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB5: L_6DB5: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB7: L_6DB7: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB8: L_6DB8: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBA: L_6DBA: {
        // LD H,A
        GBRT_COUNT_NATIVE(505);
        ctx->h = ctx->a;
        ctx->pc = 0x6DBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBB: L_6DBB: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 16);
        ctx->pc = 0x6DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBE: L_6DBE: {
        // LD L,A
        GBRT_COUNT_NATIVE(505);
        ctx->l = ctx->a;
        ctx->pc = 0x6DBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // PUSH DE
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6DC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC0: L_6DC0: {
        // LD B,0x06
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x06;
        ctx->pc = 0x6DC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC2: L_6DC2: {
        // CALL 0x6DFE
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_call(ctx, 0x6DFE, 0x6DC5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[506] && gb_rom_bank_of(ctx, 0x6DFE) == 0x02) return func_02_6dfe(ctx);
        return;
    }
    case 0x6DC5: L_6DC5: {
        // POP DE
        GBRT_COUNT_NATIVE(505);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6DC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC6: L_6DC6: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x01;
        ctx->pc = 0x6DC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC8: L_6DC8: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCA: L_6DCA: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCC: L_6DCC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x02;
        ctx->pc = 0x6DCE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCE: L_6DCE: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x6DD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD0: L_6DD0: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD2: L_6DD2: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 16);
        ctx->pc = 0x6DD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD5: L_6DD5: {
        // SUB 0xB1
        GBRT_COUNT_NATIVE(505);
        gb_sub8(ctx, 0xB1);
        ctx->pc = 0x6DD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD7: L_6DD7: {
        // LD L,A
        GBRT_COUNT_NATIVE(505);
        ctx->l = ctx->a;
        ctx->pc = 0x6DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD8: L_6DD8: {
        // LD A,(0xFFD6)
        GBRT_COUNT_NATIVE(505);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 16);
        ctx->pc = 0x6DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDB: L_6DDB: {
        // SBC A,0xC4
        GBRT_COUNT_NATIVE(505);
        gb_sbc8(ctx, 0xC4);
        ctx->pc = 0x6DDD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDD: L_6DDD: {
        // LD H,A
        GBRT_COUNT_NATIVE(505);
        ctx->h = ctx->a;
        ctx->pc = 0x6DDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDE: L_6DDE: {
        // LD BC,0xD260
        GBRT_COUNT_NATIVE(505);
        ctx->bc = 0xD260;
        ctx->pc = 0x6DE1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE1: L_6DE1: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(505);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6DE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE2: L_6DE2: {
        // LD B,0x06
        GBRT_COUNT_NATIVE(505);
        ctx->b = 0x06;
        ctx->pc = 0x6DE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE4: L_6DE4: {
        // CALL 0x6DFE
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_call(ctx, 0x6DFE, 0x6DE7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[506] && gb_rom_bank_of(ctx, 0x6DFE) == 0x02) return func_02_6dfe(ctx);
        return;
    }
    case 0x6DE7: L_6DE7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(505);
        ctx->a = 0x01;
        ctx->pc = 0x6DE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE9: L_6DE9: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x6DEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEB: L_6DEB: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DED: L_6DED: {
        // XOR A
        GBRT_COUNT_NATIVE(505);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEE: L_6DEE: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6DF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF0: L_6DF0: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF2: L_6DF2: {
        // POP AF
        GBRT_COUNT_NATIVE(505);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6DF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF3: L_6DF3: {
        // POP AF
        GBRT_COUNT_NATIVE(505);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6DF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF4: L_6DF4: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x6DF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF6: L_6DF6: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF8: L_6DF8: {
        // POP AF
        GBRT_COUNT_NATIVE(505);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6DF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF9: L_6DF9: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(505);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFB: L_6DFB: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(505);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFD: L_6DFD: {
        // RET
        GBRT_COUNT_NATIVE(505);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6dc6(gb_context* ctx) { upload_course_rows(ctx); }
void func_02_6dcc(gb_context* ctx) { upload_course_rows(ctx); }
void func_02_6dce(gb_context* ctx) { upload_course_rows(ctx); }

// ---------------------------------------------------------------------------
// Region copy_bg_row_stat_wait: bank 0x02, 88 instruction(s) in 1 routine(s):
//   copy_bg_row_stat_wait        0x6DFE-0x6E61  reconstructed
// ---------------------------------------------------------------------------
void func_02_6dfe(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
static void copy_bg_row_stat_wait(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6DFE: L_6DFE: {
        // PUSH BC
        GBRT_COUNT_NATIVE(506);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFF: L_6DFF: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(506);
        ctx->b = 0x03;
        ctx->pc = 0x6E01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E01: L_6E01: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(506);
        ctx->c = 0x41;
        ctx->pc = 0x6E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E03: L_6E03: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x6E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E04: L_6E04: {
        // AND B
        GBRT_COUNT_NATIVE(506);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x6E05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E05: L_6E05: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(506);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E03, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6E03) == 0x02) goto L_6E03;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E07: L_6E07: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x6E08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E08: L_6E08: {
        // AND B
        GBRT_COUNT_NATIVE(506);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x6E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E09: L_6E09: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(506);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6E07) == 0x02) goto L_6E07;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E0B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0B: L_6E0B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0C: L_6E0C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0D: L_6E0D: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0E: L_6E0E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0F: L_6E0F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E10: L_6E10: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E11: L_6E11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E12: L_6E12: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E13: L_6E13: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E14: L_6E14: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E15: L_6E15: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E16: L_6E16: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E17: L_6E17: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E18: L_6E18: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E19: L_6E19: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1A: L_6E1A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1B: L_6E1B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1C: L_6E1C: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1D: L_6E1D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1E: L_6E1E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1F: L_6E1F: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E20: L_6E20: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E21: L_6E21: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E22: L_6E22: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E23: L_6E23: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E24: L_6E24: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E25: L_6E25: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E26: L_6E26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E27: L_6E27: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E28: L_6E28: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E29: L_6E29: {
        // POP BC
        GBRT_COUNT_NATIVE(506);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6E2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2A: L_6E2A: {
        // PUSH BC
        GBRT_COUNT_NATIVE(506);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6E2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2B: L_6E2B: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(506);
        ctx->b = 0x03;
        ctx->pc = 0x6E2D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2D: L_6E2D: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(506);
        ctx->c = 0x41;
        ctx->pc = 0x6E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2F: L_6E2F: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x6E30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E30: L_6E30: {
        // AND B
        GBRT_COUNT_NATIVE(506);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x6E31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E31: L_6E31: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(506);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6E2F) == 0x02) goto L_6E2F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E33: L_6E33: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x6E34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E34: L_6E34: {
        // AND B
        GBRT_COUNT_NATIVE(506);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x6E35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E35: L_6E35: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(506);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E33, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6E33) == 0x02) goto L_6E33;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E37: L_6E37: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E38: L_6E38: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E39: L_6E39: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3A: L_6E3A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3B: L_6E3B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3C: L_6E3C: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3D: L_6E3D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3E: L_6E3E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3F: L_6E3F: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E40: L_6E40: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E41: L_6E41: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E42: L_6E42: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E43: L_6E43: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E44: L_6E44: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E45: L_6E45: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E46: L_6E46: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E47: L_6E47: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E48: L_6E48: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E49: L_6E49: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4A: L_6E4A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4B: L_6E4B: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4C: L_6E4C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4D: L_6E4D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4E: L_6E4E: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4F: L_6E4F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E50: L_6E50: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E51: L_6E51: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E52: L_6E52: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(506);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E53: L_6E53: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(506);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E54: L_6E54: {
        // INC E
        GBRT_COUNT_NATIVE(506);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x6E55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E55: L_6E55: {
        // POP BC
        GBRT_COUNT_NATIVE(506);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6E56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E56: L_6E56: {
        // LD A,E
        GBRT_COUNT_NATIVE(506);
        ctx->a = ctx->e;
        ctx->pc = 0x6E57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E57: L_6E57: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(506);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x6E59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E59: L_6E59: {
        // LD E,A
        GBRT_COUNT_NATIVE(506);
        ctx->e = ctx->a;
        ctx->pc = 0x6E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5A: L_6E5A: {
        // JR NC,1
        GBRT_COUNT_NATIVE(506);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6E5D) == 0x02) goto L_6E5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5C: L_6E5C: {
        // INC D
        GBRT_COUNT_NATIVE(506);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x6E5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5D: L_6E5D: {
        // DEC B
        GBRT_COUNT_NATIVE(506);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6E5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5E: L_6E5E: {
        // JP NZ,0x6DFE
        GBRT_COUNT_NATIVE(506);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DFE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[506] && gb_rom_bank_of(ctx, 0x6DFE) == 0x02) goto L_6DFE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E61, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E61: L_6E61: {
        // RET
        GBRT_COUNT_NATIVE(506);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6e03(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e07(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e21(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e2f(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e33(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e39(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e3a(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e45(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e49(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e53(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e5a(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }
void func_02_6e5d(gb_context* ctx) { copy_bg_row_stat_wait(ctx); }

// ---------------------------------------------------------------------------
// Region setup_game_mode_3: bank 0x02, 93 instruction(s) in 1 routine(s):
//   setup_game_mode_3            0x6860-0x6932  reconstructed
// ---------------------------------------------------------------------------
void func_02_6860(gb_context* ctx) { setup_game_mode_3(ctx); }
static void setup_game_mode_3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6860: L_6860: {
        // CALL 0x0185
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x0185, 0x6863);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[32] && gb_rom_bank_of(ctx, 0x0185) == 0x00) return func_0185(ctx);
        return;
    }
    case 0x6863: L_6863: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0x03;
        ctx->pc = 0x6865;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6865: L_6865: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x6868;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6868: L_6868: {
        // CALL 0x37D2
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x37D2, 0x686B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[92] && gb_rom_bank_of(ctx, 0x37D2) == 0x00) return func_37d2(ctx);
        return;
    }
    case 0x686B: L_686B: {
        // LD HL,0x5838
        GBRT_COUNT_NATIVE(507);
        ctx->hl = 0x5838;
        ctx->pc = 0x686E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686E: L_686E: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(507);
        ctx->b = 0x13;
        ctx->pc = 0x6870;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6870: L_6870: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(507);
        ctx->c = 0x40;
        ctx->pc = 0x6872;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6872: L_6872: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(507);
        ctx->de = 0xD020;
        ctx->pc = 0x6875;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6875: L_6875: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x196B, 0x6878);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x6878: L_6878: {
        // LD HL,0x4FB8
        GBRT_COUNT_NATIVE(507);
        ctx->hl = 0x4FB8;
        ctx->pc = 0x687B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687B: L_687B: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(507);
        ctx->b = 0x13;
        ctx->pc = 0x687D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687D: L_687D: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(507);
        ctx->c = 0x40;
        ctx->pc = 0x687F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687F: L_687F: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(507);
        ctx->de = 0xD060;
        ctx->pc = 0x6882;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6882: L_6882: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x1997, 0x6885);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x6885: L_6885: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0x00;
        ctx->pc = 0x6887;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6887: L_6887: {
        // LD (0xC4A7),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xC4A7, ctx->a, 16);
        ctx->pc = 0x688A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x688A: L_688A: {
        // LD HL,0x3894
        GBRT_COUNT_NATIVE(507);
        ctx->hl = 0x3894;
        ctx->pc = 0x688D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x688D: L_688D: {
        // CALL 0x225E
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x225E, 0x6890);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[35] && gb_rom_bank_of(ctx, 0x225E) == 0x00) return func_225e(ctx);
        return;
    }
    case 0x6890: L_6890: {
        // LD A,0xE4
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0xE4;
        ctx->pc = 0x6892;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6892: L_6892: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6894;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6894: L_6894: {
        // LD A,0xD0
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0xD0;
        ctx->pc = 0x6896;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6896: L_6896: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6898;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6898: L_6898: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x689A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689A: L_689A: {
        // XOR A
        GBRT_COUNT_NATIVE(507);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x689B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689B: L_689B: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x689E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689E: L_689E: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x68A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A1: L_68A1: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x68A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A4: L_68A4: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x68A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A7: L_68A7: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x68AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AA: L_68AA: {
        // LD (0xDCDD),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCDD, ctx->a, 16);
        ctx->pc = 0x68AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AD: L_68AD: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x68B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B0: L_68B0: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x68B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B3: L_68B3: {
        // LD (0xDCF9),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCF9, ctx->a, 16);
        ctx->pc = 0x68B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B6: L_68B6: {
        // LD HL,0xDCE2
        GBRT_COUNT_NATIVE(507);
        ctx->hl = 0xDCE2;
        ctx->pc = 0x68B9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B9: L_68B9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BA: L_68BA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BB: L_68BB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BC: L_68BC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BD: L_68BD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BE: L_68BE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x68BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BF: L_68BF: {
        // LD (0xDCE8),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCE8, ctx->a, 16);
        ctx->pc = 0x68C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C2: L_68C2: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCEB, ctx->a, 16);
        ctx->pc = 0x68C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C5: L_68C5: {
        // LD (0xDCEA),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCEA, ctx->a, 16);
        ctx->pc = 0x68C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C8: L_68C8: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(507);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x68CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CB: L_68CB: {
        // LD C,A
        GBRT_COUNT_NATIVE(507);
        ctx->c = ctx->a;
        ctx->pc = 0x68CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CC: L_68CC: {
        // ADD A,A
        GBRT_COUNT_NATIVE(507);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x68CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CD: L_68CD: {
        // ADD A,C
        GBRT_COUNT_NATIVE(507);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x68CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CE: L_68CE: {
        // LD C,A
        GBRT_COUNT_NATIVE(507);
        ctx->c = ctx->a;
        ctx->pc = 0x68CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CF: L_68CF: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(507);
        ctx->b = 0x00;
        ctx->pc = 0x68D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D1: L_68D1: {
        // LD HL,0x6F28
        GBRT_COUNT_NATIVE(507);
        ctx->hl = 0x6F28;
        ctx->pc = 0x68D4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D4: L_68D4: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(507);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x68D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D5: L_68D5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(507);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x68D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D6: L_68D6: {
        // LD (0xDCE9),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCE9, ctx->a, 16);
        ctx->pc = 0x68D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D9: L_68D9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(507);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x68DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DA: L_68DA: {
        // LD E,A
        GBRT_COUNT_NATIVE(507);
        ctx->e = ctx->a;
        ctx->pc = 0x68DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DB: L_68DB: {
        // LD (0xC2FD),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xC2FD, ctx->a, 16);
        ctx->pc = 0x68DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DE: L_68DE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x68DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DF: L_68DF: {
        // LD (0xC2FE),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xC2FE, ctx->a, 16);
        ctx->pc = 0x68E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E2: L_68E2: {
        // SRL D
        GBRT_COUNT_NATIVE(507);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x68E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E4: L_68E4: {
        // RRA
        GBRT_COUNT_NATIVE(507);
        gb_rra(ctx);
        ctx->pc = 0x68E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E5: L_68E5: {
        // SRL D
        GBRT_COUNT_NATIVE(507);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x68E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E7: L_68E7: {
        // RRA
        GBRT_COUNT_NATIVE(507);
        gb_rra(ctx);
        ctx->pc = 0x68E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E8: L_68E8: {
        // SRL D
        GBRT_COUNT_NATIVE(507);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x68EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68EA: L_68EA: {
        // RRA
        GBRT_COUNT_NATIVE(507);
        gb_rra(ctx);
        ctx->pc = 0x68EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68EB: L_68EB: {
        // LD A,D
        GBRT_COUNT_NATIVE(507);
        ctx->a = ctx->d;
        ctx->pc = 0x68EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68EC: L_68EC: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x68EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68EF: L_68EF: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0x50;
        ctx->pc = 0x68F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F1: L_68F1: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x68F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F3: L_68F3: {
        // XOR A
        GBRT_COUNT_NATIVE(507);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x68F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F4: L_68F4: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x68F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F6: L_68F6: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x68F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F9: L_68F9: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x68FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FC: L_68FC: {
        // LD (0xDFA8),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDFA8, ctx->a, 16);
        ctx->pc = 0x68FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FF: L_68FF: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0x10;
        ctx->pc = 0x6901;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6901: L_6901: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x6904;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6904: L_6904: {
        // CALL 0x79B2
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x79B2, 0x6907);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[468] && gb_rom_bank_of(ctx, 0x79B2) == 0x02) return func_02_79b2(ctx);
        return;
    }
    case 0x6907: L_6907: {
        // CALL 0x6E62
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x6E62, 0x690A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[502] && gb_rom_bank_of(ctx, 0x6E62) == 0x02) return func_02_6e62(ctx);
        return;
    }
    case 0x690A: L_690A: {
        // CALL 0x2B75
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x2B75, 0x690D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[221] && gb_rom_bank_of(ctx, 0x2B75) == 0x00) return func_2b75(ctx);
        return;
    }
    case 0x690D: L_690D: {
        // RST 08H
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_rst(ctx, 0x0008, 0x690E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6911: L_6911: {
        // CALL 0x78B4
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x78B4, 0x6914);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[465] && gb_rom_bank_of(ctx, 0x78B4) == 0x02) return func_02_78b4(ctx);
        return;
    }
    case 0x6914: L_6914: {
        // CALL 0x791F
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x791F, 0x6917);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[481] && gb_rom_bank_of(ctx, 0x791F) == 0x02) return func_02_791f(ctx);
        return;
    }
    case 0x6917: L_6917: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(507);
        ctx->a = 0x01;
        ctx->pc = 0x6919;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6919: L_6919: {
        // LD (0xC2E5),A
        GBRT_COUNT_NATIVE(507);
        gb_timed_fast_write8(ctx, 0xC2E5, ctx->a, 16);
        ctx->pc = 0x691C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691C: L_691C: {
        // RST 08H
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_rst(ctx, 0x0008, 0x691D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6929: L_6929: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x692B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692B: L_692B: {
        // RES 7,A
        GBRT_COUNT_NATIVE(507);
        ctx->a &= static_cast<u8>(~0x80);
        ctx->pc = 0x692D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692D: L_692D: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(507);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x692F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692F: L_692F: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_call(ctx, 0x1474, 0x6932);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x6932: L_6932: {
        // RET
        GBRT_COUNT_NATIVE(507);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_68ea(gb_context* ctx) { setup_game_mode_3(ctx); }
void func_02_6911(gb_context* ctx) { setup_game_mode_3(ctx); }

// ---------------------------------------------------------------------------
// Region update_course_distance: bank 0x02, 44 instruction(s) in 1 routine(s):
//   update_course_distance       0x69B2-0x6A0B  reconstructed
// ---------------------------------------------------------------------------
void func_02_69b2(gb_context* ctx) { update_course_distance(ctx); }
static void update_course_distance(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x69B2: L_69B2: {
        // LD A,(0xDCDD)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDD, 16);
        ctx->pc = 0x69B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B5: L_69B5: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(508);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x69B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B7: L_69B7: {
        // LD C,A
        GBRT_COUNT_NATIVE(508);
        ctx->c = ctx->a;
        ctx->pc = 0x69B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B8: L_69B8: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x69BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BB: L_69BB: {
        // SRL A
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x69BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BD: L_69BD: {
        // ADD A,C
        GBRT_COUNT_NATIVE(508);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x69BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BE: L_69BE: {
        // LD C,A
        GBRT_COUNT_NATIVE(508);
        ctx->c = ctx->a;
        ctx->pc = 0x69BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BF: L_69BF: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(508);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x69C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C1: L_69C1: {
        // LD (0xDCDD),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCDD, ctx->a, 16);
        ctx->pc = 0x69C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C4: L_69C4: {
        // LD A,C
        GBRT_COUNT_NATIVE(508);
        ctx->a = ctx->c;
        ctx->pc = 0x69C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C5: L_69C5: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(508);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x69C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C7: L_69C7: {
        // SWAP A
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x69C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C9: L_69C9: {
        // LD C,A
        GBRT_COUNT_NATIVE(508);
        ctx->c = ctx->a;
        ctx->pc = 0x69CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CA: L_69CA: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x69CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CD: L_69CD: {
        // ADD A,C
        GBRT_COUNT_NATIVE(508);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x69CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CE: L_69CE: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x69D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D1: L_69D1: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x69D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D4: L_69D4: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(508);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x69D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D6: L_69D6: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x69D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D9: L_69D9: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x69DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DC: L_69DC: {
        // LD L,A
        GBRT_COUNT_NATIVE(508);
        ctx->l = ctx->a;
        ctx->pc = 0x69DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DD: L_69DD: {
        // AND 0x07
        GBRT_COUNT_NATIVE(508);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x69DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DF: L_69DF: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x69E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E2: L_69E2: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x69E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E5: L_69E5: {
        // LD H,A
        GBRT_COUNT_NATIVE(508);
        ctx->h = ctx->a;
        ctx->pc = 0x69E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E6: L_69E6: {
        // SRL H
        GBRT_COUNT_NATIVE(508);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x69E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E8: L_69E8: {
        // RR L
        GBRT_COUNT_NATIVE(508);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x69EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EA: L_69EA: {
        // SRL H
        GBRT_COUNT_NATIVE(508);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x69EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EC: L_69EC: {
        // RR L
        GBRT_COUNT_NATIVE(508);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x69EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EE: L_69EE: {
        // SRL H
        GBRT_COUNT_NATIVE(508);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x69F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F0: L_69F0: {
        // RR L
        GBRT_COUNT_NATIVE(508);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x69F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F2: L_69F2: {
        // LD A,L
        GBRT_COUNT_NATIVE(508);
        ctx->a = ctx->l;
        ctx->pc = 0x69F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F3: L_69F3: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x69F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F6: L_69F6: {
        // LD A,H
        GBRT_COUNT_NATIVE(508);
        ctx->a = ctx->h;
        ctx->pc = 0x69F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F7: L_69F7: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x69FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FA: L_69FA: {
        // LD A,(0xC2FE)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FE, 16);
        ctx->pc = 0x69FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FD: L_69FD: {
        // CP H
        GBRT_COUNT_NATIVE(508);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x69FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FE: L_69FE: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(508);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A0B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[508] && gb_rom_bank_of(ctx, 0x6A0B) == 0x02) goto L_6A0B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A00: L_6A00: {
        // LD A,(0xC2FD)
        GBRT_COUNT_NATIVE(508);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FD, 16);
        ctx->pc = 0x6A03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A03: L_6A03: {
        // CP L
        GBRT_COUNT_NATIVE(508);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x6A04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A04: L_6A04: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(508);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A0B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[508] && gb_rom_bank_of(ctx, 0x6A0B) == 0x02) goto L_6A0B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A06, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A06: L_6A06: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(508);
        ctx->a = 0x01;
        ctx->pc = 0x6A08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A08: L_6A08: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(508);
        gb_timed_fast_write8(ctx, 0xDCEB, ctx->a, 16);
        ctx->pc = 0x6A0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0B: L_6A0B: {
        // RET
        GBRT_COUNT_NATIVE(508);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_69c9(gb_context* ctx) { update_course_distance(ctx); }
void func_02_69cd(gb_context* ctx) { update_course_distance(ctx); }
void func_02_69e8(gb_context* ctx) { update_course_distance(ctx); }
void func_02_69ea(gb_context* ctx) { update_course_distance(ctx); }
void func_02_69fa(gb_context* ctx) { update_course_distance(ctx); }
void func_02_6a0b(gb_context* ctx) { update_course_distance(ctx); }

// ---------------------------------------------------------------------------
// Region mode3_drive_step: bank 0x02, 6 instruction(s) in 1 routine(s):
//   mode3_drive_step             0x6A0C-0x6A17  reconstructed
// ---------------------------------------------------------------------------
void func_02_6a0c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6A0C: L_6A0C: {
        // CALL 0x6A18
        GBRT_COUNT_NATIVE(509);
        gbrt_timed_call(ctx, 0x6A18, 0x6A0F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[499] && gb_rom_bank_of(ctx, 0x6A18) == 0x02) return func_02_6a18(ctx);
        return;
    }
    case 0x6A0F: L_6A0F: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(509);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x6A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A12: L_6A12: {
        // AND A
        GBRT_COUNT_NATIVE(509);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6A13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A13: L_6A13: {
        // RET Z
        GBRT_COUNT_NATIVE(509);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A14: L_6A14: {
        // CALL 0x6A4F
        GBRT_COUNT_NATIVE(509);
        gbrt_timed_call(ctx, 0x6A4F, 0x6A17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[517] && gb_rom_bank_of(ctx, 0x6A4F) == 0x02) return func_02_6a4f(ctx);
        return;
    }
    case 0x6A17: L_6A17: {
        // RET
        GBRT_COUNT_NATIVE(509);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region clamp_course_x: bank 0x02, 22 instruction(s) in 1 routine(s):
//   clamp_course_x               0x6B04-0x6B2E  reconstructed
// ---------------------------------------------------------------------------
void func_02_6b04(gb_context* ctx) { clamp_course_x(ctx); }
static void clamp_course_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6B04: L_6B04: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(510);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B06: L_6B06: {
        // CP 0xA0
        GBRT_COUNT_NATIVE(510);
        gb_cp8(ctx, 0xA0);
        ctx->pc = 0x6B08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B08: L_6B08: {
        // JR C,14
        GBRT_COUNT_NATIVE(510);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B18, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[510] && gb_rom_bank_of(ctx, 0x6B18) == 0x02) goto L_6B18;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0A: L_6B0A: {
        // CP 0xF6
        GBRT_COUNT_NATIVE(510);
        gb_cp8(ctx, 0xF6);
        ctx->pc = 0x6B0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0C: L_6B0C: {
        // JR C,3
        GBRT_COUNT_NATIVE(510);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B11, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[510] && gb_rom_bank_of(ctx, 0x6B11) == 0x02) goto L_6B11;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B0E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0E: L_6B0E: {
        // XOR A
        GBRT_COUNT_NATIVE(510);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6B0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0F: L_6B0F: {
        // JR 2
        GBRT_COUNT_NATIVE(510);
        gbrt_timed_jump(ctx, 0x6B13, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[510] && gb_rom_bank_of(ctx, 0x6B13) == 0x02) goto L_6B13;
        return;
    }
    case 0x6B11: L_6B11: {
        // LD A,0x9F
        GBRT_COUNT_NATIVE(510);
        ctx->a = 0x9F;
        ctx->pc = 0x6B13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B13: L_6B13: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(510);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B15: L_6B15: {
        // XOR A
        GBRT_COUNT_NATIVE(510);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6B16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B16: L_6B16: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(510);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B18: L_6B18: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(510);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1A: L_6B1A: {
        // CP 0x14
        GBRT_COUNT_NATIVE(510);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6B1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1C: L_6B1C: {
        // JR C,4
        GBRT_COUNT_NATIVE(510);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[510] && gb_rom_bank_of(ctx, 0x6B22) == 0x02) goto L_6B22;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1E: L_6B1E: {
        // CP 0x8C
        GBRT_COUNT_NATIVE(510);
        gb_cp8(ctx, 0x8C);
        ctx->pc = 0x6B20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B20: L_6B20: {
        // JR C,12
        GBRT_COUNT_NATIVE(510);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[510] && gb_rom_bank_of(ctx, 0x6B2E) == 0x02) goto L_6B2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B22: L_6B22: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(510);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x6B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B25: L_6B25: {
        // CP 0x14
        GBRT_COUNT_NATIVE(510);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6B27;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B27: L_6B27: {
        // JR C,5
        GBRT_COUNT_NATIVE(510);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[510] && gb_rom_bank_of(ctx, 0x6B2E) == 0x02) goto L_6B2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B29, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B29: L_6B29: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(510);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x6B2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2B: L_6B2B: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(510);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x6B2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2E: L_6B2E: {
        // RET
        GBRT_COUNT_NATIVE(510);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6b11(gb_context* ctx) { clamp_course_x(ctx); }
void func_02_6b13(gb_context* ctx) { clamp_course_x(ctx); }
void func_02_6b18(gb_context* ctx) { clamp_course_x(ctx); }
void func_02_6b22(gb_context* ctx) { clamp_course_x(ctx); }
void func_02_6b2e(gb_context* ctx) { clamp_course_x(ctx); }

// ---------------------------------------------------------------------------
// Region draw_course_objects: bank 0x02, 31 instruction(s) in 1 routine(s):
//   draw_course_objects          0x6F51-0x6F85  reconstructed
// ---------------------------------------------------------------------------
void func_02_6f51(gb_context* ctx) { draw_course_objects(ctx); }
static void draw_course_objects(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F51: L_6F51: {
        // LD A,D
        GBRT_COUNT_NATIVE(511);
        ctx->a = ctx->d;
        ctx->pc = 0x6F52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F52: L_6F52: {
        // LDH (0xFFDA),A
        GBRT_COUNT_NATIVE(511);
        gb_timed_fast_write8(ctx, 0xFFDA, ctx->a, 12);
        ctx->pc = 0x6F54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F54: L_6F54: {
        // LD A,E
        GBRT_COUNT_NATIVE(511);
        ctx->a = ctx->e;
        ctx->pc = 0x6F55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F55: L_6F55: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(511);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x6F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F57: L_6F57: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(511);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6F59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F59: L_6F59: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(511);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x6F5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5B: L_6F5B: {
        // JR Z,21
        GBRT_COUNT_NATIVE(511);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F72, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[511] && gb_rom_bank_of(ctx, 0x6F72) == 0x02) goto L_6F72;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F5D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5D: L_6F5D: {
        // LD HL,0xDCC8
        GBRT_COUNT_NATIVE(511);
        ctx->hl = 0xDCC8;
        ctx->pc = 0x6F60;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F60: L_6F60: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(511);
        ctx->b = 0x03;
        ctx->pc = 0x6F62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F62: L_6F62: {
        // PUSH HL
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6F63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F63: L_6F63: {
        // PUSH BC
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6F64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F64: L_6F64: {
        // CALL 0x6F86
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_call(ctx, 0x6F86, 0x6F67);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[512] && gb_rom_bank_of(ctx, 0x6F86) == 0x02) return func_02_6f86(ctx);
        return;
    }
    case 0x6F67: L_6F67: {
        // POP BC
        GBRT_COUNT_NATIVE(511);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F68: L_6F68: {
        // POP HL
        GBRT_COUNT_NATIVE(511);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F69: L_6F69: {
        // LD DE,0xFFF9
        GBRT_COUNT_NATIVE(511);
        ctx->de = 0xFFF9;
        ctx->pc = 0x6F6C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6C: L_6F6C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(511);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6F6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6D: L_6F6D: {
        // DEC B
        GBRT_COUNT_NATIVE(511);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6F6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6E: L_6F6E: {
        // JR NZ,-14
        GBRT_COUNT_NATIVE(511);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F62, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[511] && gb_rom_bank_of(ctx, 0x6F62) == 0x02) goto L_6F62;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F70, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F70: L_6F70: {
        // JR 19
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_jump(ctx, 0x6F85, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[511] && gb_rom_bank_of(ctx, 0x6F85) == 0x02) goto L_6F85;
        return;
    }
    case 0x6F72: L_6F72: {
        // LD HL,0xDCBA
        GBRT_COUNT_NATIVE(511);
        ctx->hl = 0xDCBA;
        ctx->pc = 0x6F75;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F75: L_6F75: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(511);
        ctx->b = 0x03;
        ctx->pc = 0x6F77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F77: L_6F77: {
        // PUSH HL
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6F78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F78: L_6F78: {
        // PUSH BC
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F79: L_6F79: {
        // CALL 0x6F86
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_call(ctx, 0x6F86, 0x6F7C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[512] && gb_rom_bank_of(ctx, 0x6F86) == 0x02) return func_02_6f86(ctx);
        return;
    }
    case 0x6F7C: L_6F7C: {
        // POP BC
        GBRT_COUNT_NATIVE(511);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7D: L_6F7D: {
        // POP HL
        GBRT_COUNT_NATIVE(511);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7E: L_6F7E: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(511);
        ctx->de = 0x0007;
        ctx->pc = 0x6F81;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F81: L_6F81: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(511);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6F82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F82: L_6F82: {
        // DEC B
        GBRT_COUNT_NATIVE(511);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6F83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F83: L_6F83: {
        // JR NZ,-14
        GBRT_COUNT_NATIVE(511);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F77, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[511] && gb_rom_bank_of(ctx, 0x6F77) == 0x02) goto L_6F77;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F85, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F85: L_6F85: {
        // RET
        GBRT_COUNT_NATIVE(511);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6f59(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f62(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f64(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f67(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f68(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f6e(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f72(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f77(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f81(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f82(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f83(gb_context* ctx) { draw_course_objects(ctx); }
void func_02_6f85(gb_context* ctx) { draw_course_objects(ctx); }

// ---------------------------------------------------------------------------
// Region draw_course_object: bank 0x02, 27 instruction(s) in 1 routine(s):
//   draw_course_object           0x6F86-0x6FAF  reconstructed
// ---------------------------------------------------------------------------
void func_02_6f86(gb_context* ctx) { draw_course_object(ctx); }
static void draw_course_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6F86: L_6F86: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F87: L_6F87: {
        // AND A
        GBRT_COUNT_NATIVE(512);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6F88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F88: L_6F88: {
        // JR Z,37
        GBRT_COUNT_NATIVE(512);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FAF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[512] && gb_rom_bank_of(ctx, 0x6FAF) == 0x02) goto L_6FAF;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8A: L_6F8A: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x6F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8C: L_6F8C: {
        // INC HL
        GBRT_COUNT_NATIVE(512);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6F8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8D: L_6F8D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8E: L_6F8E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6F90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F90: L_6F90: {
        // LD E,A
        GBRT_COUNT_NATIVE(512);
        ctx->e = ctx->a;
        ctx->pc = 0x6F91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F91: L_6F91: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F92: L_6F92: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F94: L_6F94: {
        // LD D,A
        GBRT_COUNT_NATIVE(512);
        ctx->d = ctx->a;
        ctx->pc = 0x6F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F95: L_6F95: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F96: L_6F96: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F98: L_6F98: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F99: L_6F99: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6F9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9B: L_6F9B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6F9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9C: L_6F9C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(512);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9E: L_6F9E: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA1: L_6FA1: {
        // SUB E
        GBRT_COUNT_NATIVE(512);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA2: L_6FA2: {
        // LD L,A
        GBRT_COUNT_NATIVE(512);
        ctx->l = ctx->a;
        ctx->pc = 0x6FA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA3: L_6FA3: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(512);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA6: L_6FA6: {
        // SBC A,D
        GBRT_COUNT_NATIVE(512);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA7: L_6FA7: {
        // LD H,A
        GBRT_COUNT_NATIVE(512);
        ctx->h = ctx->a;
        ctx->pc = 0x6FA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA8: L_6FA8: {
        // BIT 7,H
        GBRT_COUNT_NATIVE(512);
        gb_bit(ctx, 7, ctx->h);
        ctx->pc = 0x6FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAA: L_6FAA: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(512);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FAF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[512] && gb_rom_bank_of(ctx, 0x6FAF) == 0x02) goto L_6FAF;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FAC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAC: L_6FAC: {
        // CALL 0x7005
        GBRT_COUNT_NATIVE(512);
        gbrt_timed_call(ctx, 0x7005, 0x6FAF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[515] && gb_rom_bank_of(ctx, 0x7005) == 0x02) return func_02_7005(ctx);
        return;
    }
    case 0x6FAF: L_6FAF: {
        // RET
        GBRT_COUNT_NATIVE(512);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6f87(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6f8a(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6f91(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6f95(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6faa(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6fac(gb_context* ctx) { draw_course_object(ctx); }
void func_02_6faf(gb_context* ctx) { draw_course_object(ctx); }

// ---------------------------------------------------------------------------
// Region draw_course_markers: bank 0x02, 26 instruction(s) in 1 routine(s):
//   draw_course_markers          0x6FB0-0x6FE0  reconstructed
// ---------------------------------------------------------------------------
void func_02_6fb0(gb_context* ctx) { draw_course_markers(ctx); }
static void draw_course_markers(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6FB0: L_6FB0: {
        // LD A,0xA0
        GBRT_COUNT_NATIVE(513);
        ctx->a = 0xA0;
        ctx->pc = 0x6FB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB2: L_6FB2: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(513);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB4: L_6FB4: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(513);
        ctx->a = 0x00;
        ctx->pc = 0x6FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB6: L_6FB6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(513);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB8: L_6FB8: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(513);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6FBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBB: L_6FBB: {
        // LD D,A
        GBRT_COUNT_NATIVE(513);
        ctx->d = ctx->a;
        ctx->pc = 0x6FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBC: L_6FBC: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(513);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBF: L_6FBF: {
        // LD E,A
        GBRT_COUNT_NATIVE(513);
        ctx->e = ctx->a;
        ctx->pc = 0x6FC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC0: L_6FC0: {
        // LD A,E
        GBRT_COUNT_NATIVE(513);
        ctx->a = ctx->e;
        ctx->pc = 0x6FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC1: L_6FC1: {
        // AND 0x00
        GBRT_COUNT_NATIVE(513);
        gb_and8(ctx, 0x00);
        ctx->pc = 0x6FC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC3: L_6FC3: {
        // LD E,A
        GBRT_COUNT_NATIVE(513);
        ctx->e = ctx->a;
        ctx->pc = 0x6FC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC4: L_6FC4: {
        // CALL 0x6FE1
        GBRT_COUNT_NATIVE(513);
        gbrt_timed_call(ctx, 0x6FE1, 0x6FC7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[514] && gb_rom_bank_of(ctx, 0x6FE1) == 0x02) return func_02_6fe1(ctx);
        return;
    }
    case 0x6FC7: L_6FC7: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(513);
        ctx->a = 0x00;
        ctx->pc = 0x6FC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC9: L_6FC9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(513);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCB: L_6FCB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(513);
        ctx->a = 0x00;
        ctx->pc = 0x6FCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCD: L_6FCD: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(513);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6FCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCF: L_6FCF: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(513);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6FD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD2: L_6FD2: {
        // LD D,A
        GBRT_COUNT_NATIVE(513);
        ctx->d = ctx->a;
        ctx->pc = 0x6FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD3: L_6FD3: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(513);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6FD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD6: L_6FD6: {
        // LD E,A
        GBRT_COUNT_NATIVE(513);
        ctx->e = ctx->a;
        ctx->pc = 0x6FD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD7: L_6FD7: {
        // LD A,E
        GBRT_COUNT_NATIVE(513);
        ctx->a = ctx->e;
        ctx->pc = 0x6FD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD8: L_6FD8: {
        // AND 0x00
        GBRT_COUNT_NATIVE(513);
        gb_and8(ctx, 0x00);
        ctx->pc = 0x6FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDA: L_6FDA: {
        // ADD A,0x80
        GBRT_COUNT_NATIVE(513);
        gb_add8(ctx, 0x80);
        ctx->pc = 0x6FDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDC: L_6FDC: {
        // LD E,A
        GBRT_COUNT_NATIVE(513);
        ctx->e = ctx->a;
        ctx->pc = 0x6FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDD: L_6FDD: {
        // CALL 0x6FE1
        GBRT_COUNT_NATIVE(513);
        gbrt_timed_call(ctx, 0x6FE1, 0x6FE0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[514] && gb_rom_bank_of(ctx, 0x6FE1) == 0x02) return func_02_6fe1(ctx);
        return;
    }
    case 0x6FE0: L_6FE0: {
        // RET
        GBRT_COUNT_NATIVE(513);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6fb4(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fb6(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fbf(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fc0(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fc3(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fc4(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fc9(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fcb(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fcd(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fcf(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fd3(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fdc(gb_context* ctx) { draw_course_markers(ctx); }
void func_02_6fdd(gb_context* ctx) { draw_course_markers(ctx); }

// ---------------------------------------------------------------------------
// Region draw_course_marker: bank 0x02, 20 instruction(s) in 1 routine(s):
//   draw_course_marker           0x6FE1-0x7004  reconstructed
// ---------------------------------------------------------------------------
void func_02_6fe1(gb_context* ctx) { draw_course_marker(ctx); }
static void draw_course_marker(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6FE1: L_6FE1: {
        // LD A,D
        GBRT_COUNT_NATIVE(514);
        ctx->a = ctx->d;
        ctx->pc = 0x6FE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE2: L_6FE2: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(514);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE4: L_6FE4: {
        // LD A,E
        GBRT_COUNT_NATIVE(514);
        ctx->a = ctx->e;
        ctx->pc = 0x6FE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE5: L_6FE5: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(514);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE7: L_6FE7: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(514);
        ctx->a = 0x00;
        ctx->pc = 0x6FE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE9: L_6FE9: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(514);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6FEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEB: L_6FEB: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(514);
        ctx->a = 0x04;
        ctx->pc = 0x6FED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FED: L_6FED: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(514);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x6FEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEF: L_6FEF: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(514);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6FF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF2: L_6FF2: {
        // SUB E
        GBRT_COUNT_NATIVE(514);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6FF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF3: L_6FF3: {
        // LD L,A
        GBRT_COUNT_NATIVE(514);
        ctx->l = ctx->a;
        ctx->pc = 0x6FF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF4: L_6FF4: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(514);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x6FF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF7: L_6FF7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(514);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6FF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF8: L_6FF8: {
        // LD H,A
        GBRT_COUNT_NATIVE(514);
        ctx->h = ctx->a;
        ctx->pc = 0x6FF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF9: L_6FF9: {
        // BIT 7,H
        GBRT_COUNT_NATIVE(514);
        gb_bit(ctx, 7, ctx->h);
        ctx->pc = 0x6FFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFB: L_6FFB: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(514);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7004, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[514] && gb_rom_bank_of(ctx, 0x7004) == 0x02) goto L_7004;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FFD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFD: L_6FFD: {
        // SRL H
        GBRT_COUNT_NATIVE(514);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6FFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFF: L_6FFF: {
        // RR L
        GBRT_COUNT_NATIVE(514);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x7001;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7001: L_7001: {
        // CALL 0x7005
        GBRT_COUNT_NATIVE(514);
        gbrt_timed_call(ctx, 0x7005, 0x7004);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[515] && gb_rom_bank_of(ctx, 0x7005) == 0x02) return func_02_7005(ctx);
        return;
    }
    case 0x7004: L_7004: {
        // RET
        GBRT_COUNT_NATIVE(514);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6fe2(gb_context* ctx) { draw_course_marker(ctx); }
void func_02_6fe4(gb_context* ctx) { draw_course_marker(ctx); }
void func_02_6fe5(gb_context* ctx) { draw_course_marker(ctx); }
void func_02_6fef(gb_context* ctx) { draw_course_marker(ctx); }
void func_02_6ff8(gb_context* ctx) { draw_course_marker(ctx); }
void func_02_7004(gb_context* ctx) { draw_course_marker(ctx); }

// ---------------------------------------------------------------------------
// Region project_course_sprite: bank 0x02, 91 instruction(s) in 2 routine(s):
//   project_course_sprite        0x7005-0x7063  reconstructed
//   course_sprite_size_table     0x7076-0x70AA  reconstructed
// ---------------------------------------------------------------------------
void func_02_7005(gb_context* ctx) { project_course_sprite(ctx); }
static void project_course_sprite(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7005: L_7005: {
        // LD A,L
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->l;
        ctx->pc = 0x7006;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7006: L_7006: {
        // AND 0x07
        GBRT_COUNT_NATIVE(515);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7008;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7008: L_7008: {
        // LD E,A
        GBRT_COUNT_NATIVE(515);
        ctx->e = ctx->a;
        ctx->pc = 0x7009;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7009: L_7009: {
        // SRL H
        GBRT_COUNT_NATIVE(515);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x700B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700B: L_700B: {
        // RR L
        GBRT_COUNT_NATIVE(515);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x700D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700D: L_700D: {
        // SRL H
        GBRT_COUNT_NATIVE(515);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x700F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700F: L_700F: {
        // RR L
        GBRT_COUNT_NATIVE(515);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x7011;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7011: L_7011: {
        // SRL H
        GBRT_COUNT_NATIVE(515);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x7013;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7013: L_7013: {
        // RR L
        GBRT_COUNT_NATIVE(515);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x7015;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7015: L_7015: {
        // LD A,L
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->l;
        ctx->pc = 0x7016;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7016: L_7016: {
        // AND A
        GBRT_COUNT_NATIVE(515);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7017;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7017: L_7017: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(515);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x701A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701A: L_701A: {
        // LD B,A
        GBRT_COUNT_NATIVE(515);
        ctx->b = ctx->a;
        ctx->pc = 0x701B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701B: L_701B: {
        // CP 0x05
        GBRT_COUNT_NATIVE(515);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x701D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701D: L_701D: {
        // RET NC
        GBRT_COUNT_NATIVE(515);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x701E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701E: L_701E: {
        // LD HL,0x70DD
        GBRT_COUNT_NATIVE(515);
        ctx->hl = 0x70DD;
        ctx->pc = 0x7021;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7021: L_7021: {
        // LD A,B
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->b;
        ctx->pc = 0x7022;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7022: L_7022: {
        // RST 18H
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_rst(ctx, 0x0018, 0x7023);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x7023: L_7023: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7024;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7024: L_7024: {
        // LD HL,0x70E2
        GBRT_COUNT_NATIVE(515);
        ctx->hl = 0x70E2;
        ctx->pc = 0x7027;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7027: L_7027: {
        // LD A,B
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->b;
        ctx->pc = 0x7028;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7028: L_7028: {
        // ADD A,A
        GBRT_COUNT_NATIVE(515);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7029;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7029: L_7029: {
        // RST 18H
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_rst(ctx, 0x0018, 0x702A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x702A: L_702A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(515);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x702B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702B: L_702B: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x702C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702C: L_702C: {
        // LD L,A
        GBRT_COUNT_NATIVE(515);
        ctx->l = ctx->a;
        ctx->pc = 0x702D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702D: L_702D: {
        // LD A,E
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->e;
        ctx->pc = 0x702E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702E: L_702E: {
        // RST 18H
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_rst(ctx, 0x0018, 0x702F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x702F: L_702F: {
        // LD A,C
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->c;
        ctx->pc = 0x7030;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7030: L_7030: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x7031;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7031: L_7031: {
        // LD C,A
        GBRT_COUNT_NATIVE(515);
        ctx->c = ctx->a;
        ctx->pc = 0x7032;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7032: L_7032: {
        // ADD A,0x38
        GBRT_COUNT_NATIVE(515);
        gb_add8(ctx, 0x38);
        ctx->pc = 0x7034;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7034: L_7034: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(515);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7036;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7036: L_7036: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(515);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x7039;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7039: L_7039: {
        // ADD A,0xBD
        GBRT_COUNT_NATIVE(515);
        gb_add8(ctx, 0xBD);
        ctx->pc = 0x703B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703B: L_703B: {
        // LD L,A
        GBRT_COUNT_NATIVE(515);
        ctx->l = ctx->a;
        ctx->pc = 0x703C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703C: L_703C: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(515);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x703F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703F: L_703F: {
        // ADC A,0xD1
        GBRT_COUNT_NATIVE(515);
        gb_adc8(ctx, 0xD1);
        ctx->pc = 0x7041;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7041: L_7041: {
        // LD H,A
        GBRT_COUNT_NATIVE(515);
        ctx->h = ctx->a;
        ctx->pc = 0x7042;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7042: L_7042: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7043;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7043: L_7043: {
        // ADD A,A
        GBRT_COUNT_NATIVE(515);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7044;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7044: L_7044: {
        // LD HL,0x71AC
        GBRT_COUNT_NATIVE(515);
        ctx->hl = 0x71AC;
        ctx->pc = 0x7047;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7047: L_7047: {
        // RST 18H
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_rst(ctx, 0x0018, 0x7048);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x7048: L_7048: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(515);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7049;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7049: L_7049: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x704A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704A: L_704A: {
        // LD L,A
        GBRT_COUNT_NATIVE(515);
        ctx->l = ctx->a;
        ctx->pc = 0x704B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704B: L_704B: {
        // LD A,C
        GBRT_COUNT_NATIVE(515);
        ctx->a = ctx->c;
        ctx->pc = 0x704C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704C: L_704C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(515);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x704D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704D: L_704D: {
        // RST 18H
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_rst(ctx, 0x0018, 0x704E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x704E: L_704E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x704F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704F: L_704F: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(515);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7051;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7051: L_7051: {
        // AND A
        GBRT_COUNT_NATIVE(515);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7052;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7052: L_7052: {
        // JR Z,28
        GBRT_COUNT_NATIVE(515);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7070, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x7054, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7054: L_7054: {
        // LD C,A
        GBRT_COUNT_NATIVE(515);
        ctx->c = ctx->a;
        ctx->pc = 0x7055;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7055: L_7055: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(515);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7056;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7056: L_7056: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(515);
        ctx->d = 0x00;
        ctx->pc = 0x7058;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7058: L_7058: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(515);
        ctx->hl = 0x0000;
        ctx->pc = 0x705B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705B: L_705B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(515);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x705C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705C: L_705C: {
        // DEC C
        GBRT_COUNT_NATIVE(515);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x705D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705D: L_705D: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(515);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x705B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[515] && gb_rom_bank_of(ctx, 0x705B) == 0x02) goto L_705B;
            return;
        }
        gbrt_timed_jump(ctx, 0x705F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705F: L_705F: {
        // LD C,0xA0
        GBRT_COUNT_NATIVE(515);
        ctx->c = 0xA0;
        ctx->pc = 0x7061;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7061: L_7061: {
        // CALL 0x14E7
        GBRT_COUNT_NATIVE(515);
        gbrt_timed_call(ctx, 0x14E7, 0x7064);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[157] && gb_rom_bank_of(ctx, 0x14E7) == 0x00) return func_14e7(ctx);
        return;
    }
    case 0x7076: L_7076: {
        // LDH A,(0xFFDA)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDA, 12);
        ctx->pc = 0x7078;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7078: L_7078: {
        // LD D,A
        GBRT_COUNT_NATIVE(516);
        ctx->d = ctx->a;
        ctx->pc = 0x7079;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7079: L_7079: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x707B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707B: L_707B: {
        // LD E,A
        GBRT_COUNT_NATIVE(516);
        ctx->e = ctx->a;
        ctx->pc = 0x707C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707C: L_707C: {
        // LDH A,(0xFFDF)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDF, 12);
        ctx->pc = 0x707E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707E: L_707E: {
        // CP 0x03
        GBRT_COUNT_NATIVE(516);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x7080;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7080: L_7080: {
        // JR Z,17
        GBRT_COUNT_NATIVE(516);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7093, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[516] && gb_rom_bank_of(ctx, 0x7093) == 0x02) goto L_7093;
            return;
        }
        gbrt_timed_jump(ctx, 0x7082, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7082: L_7082: {
        // CP 0x04
        GBRT_COUNT_NATIVE(516);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x7084;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7084: L_7084: {
        // JR Z,26
        GBRT_COUNT_NATIVE(516);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70A0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[516] && gb_rom_bank_of(ctx, 0x70A0) == 0x02) goto L_70A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x7086, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7086: L_7086: {
        // LD HL,0x70BF
        GBRT_COUNT_NATIVE(516);
        ctx->hl = 0x70BF;
        ctx->pc = 0x7089;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7089: L_7089: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x708C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708C: L_708C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(516);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x708D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708D: L_708D: {
        // LD C,A
        GBRT_COUNT_NATIVE(516);
        ctx->c = ctx->a;
        ctx->pc = 0x708E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708E: L_708E: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(516);
        ctx->b = 0x00;
        ctx->pc = 0x7090;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7090: L_7090: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(516);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x7091;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7091: L_7091: {
        // JR 24
        GBRT_COUNT_NATIVE(516);
        gbrt_timed_jump(ctx, 0x70AB, 12);
        return;
    }
    case 0x7093: L_7093: {
        // LD HL,0x70C9
        GBRT_COUNT_NATIVE(516);
        ctx->hl = 0x70C9;
        ctx->pc = 0x7096;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7096: L_7096: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x7099;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7099: L_7099: {
        // ADD A,A
        GBRT_COUNT_NATIVE(516);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x709A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709A: L_709A: {
        // LD C,A
        GBRT_COUNT_NATIVE(516);
        ctx->c = ctx->a;
        ctx->pc = 0x709B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709B: L_709B: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(516);
        ctx->b = 0x00;
        ctx->pc = 0x709D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709D: L_709D: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(516);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x709E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709E: L_709E: {
        // JR 11
        GBRT_COUNT_NATIVE(516);
        gbrt_timed_jump(ctx, 0x70AB, 12);
        return;
    }
    case 0x70A0: L_70A0: {
        // LD HL,0x70D3
        GBRT_COUNT_NATIVE(516);
        ctx->hl = 0x70D3;
        ctx->pc = 0x70A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A3: L_70A3: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(516);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x70A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A6: L_70A6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(516);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x70A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A7: L_70A7: {
        // LD C,A
        GBRT_COUNT_NATIVE(516);
        ctx->c = ctx->a;
        ctx->pc = 0x70A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A8: L_70A8: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(516);
        ctx->b = 0x00;
        ctx->pc = 0x70AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AA: L_70AA: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(516);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x70AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    }
}
void func_02_7011(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_7015(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_704f(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_705b(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_7061(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_7076(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_7079(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_7093(gb_context* ctx) { project_course_sprite(ctx); }
void func_02_70a0(gb_context* ctx) { project_course_sprite(ctx); }

// ---------------------------------------------------------------------------
// Region mode3_steer: bank 0x02, 9 instruction(s) in 1 routine(s):
//   mode3_steer                  0x6A4F-0x6A63  reconstructed
// ---------------------------------------------------------------------------
void func_02_6a4f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6A4F: L_6A4F: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(517);
        ctx->a = 0x06;
        ctx->pc = 0x6A51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A51: L_6A51: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(517);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x6A53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A53: L_6A53: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(517);
        ctx->a = 0x08;
        ctx->pc = 0x6A55;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A55: L_6A55: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(517);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x6A57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A57: L_6A57: {
        // CALL 0x6A64
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_call(ctx, 0x6A64, 0x6A5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[500] && gb_rom_bank_of(ctx, 0x6A64) == 0x02) return func_02_6a64(ctx);
        return;
    }
    case 0x6A5A: L_6A5A: {
        // CALL 0x6B04
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_call(ctx, 0x6B04, 0x6A5D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[510] && gb_rom_bank_of(ctx, 0x6B04) == 0x02) return func_02_6b04(ctx);
        return;
    }
    case 0x6A5D: L_6A5D: {
        // CALL 0x6B2F
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_call(ctx, 0x6B2F, 0x6A60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[493] && gb_rom_bank_of(ctx, 0x6B2F) == 0x02) return func_02_6b2f(ctx);
        return;
    }
    case 0x6A60: L_6A60: {
        // CALL 0x6B04
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_call(ctx, 0x6B04, 0x6A63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[510] && gb_rom_bank_of(ctx, 0x6B04) == 0x02) return func_02_6b04(ctx);
        return;
    }
    case 0x6A63: L_6A63: {
        // RET
        GBRT_COUNT_NATIVE(517);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region forced_run_cell_check: bank 0x02, 38 instruction(s) in 1 routine(s):
//   forced_run_cell_check        0x5E73-0x5EC1  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e73(gb_context* ctx) { forced_run_cell_check(ctx); }
static void forced_run_cell_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E73: L_5E73: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x5E76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E76: L_5E76: {
        // CP 0x06
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x5E78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E78: L_5E78: {
        // RET C
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E79, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E79: L_5E79: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x5E7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // RET NC
        GBRT_COUNT_NATIVE(518);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7C: L_5E7C: {
        // LD A,(0xDF71)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF71, 16);
        ctx->pc = 0x5E7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7F: L_5E7F: {
        // AND A
        GBRT_COUNT_NATIVE(518);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E80: L_5E80: {
        // JR NZ,63
        GBRT_COUNT_NATIVE(518);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E82, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E82: L_5E82: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x5E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // AND A
        GBRT_COUNT_NATIVE(518);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E86: L_5E86: {
        // JR NZ,57
        GBRT_COUNT_NATIVE(518);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E88: L_5E88: {
        // RST 08H
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_rst(ctx, 0x0008, 0x5E89);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5E8C: L_5E8C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(518);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8D: L_5E8D: {
        // CP 0x30
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x5E8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8F: L_5E8F: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(518);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E91: L_5E91: {
        // LD A,(0xFFCB)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 16);
        ctx->pc = 0x5E94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E94: L_5E94: {
        // CP 0x04
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x5E96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E96: L_5E96: {
        // JR C,41
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5EC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E98: L_5E98: {
        // LD A,(0xFFD2)
        GBRT_COUNT_NATIVE(518);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 16);
        ctx->pc = 0x5E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9B: L_5E9B: {
        // CP 0x00
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x5E9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9D: L_5E9D: {
        // JR Z,11
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EAA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EAA) == 0x02) goto L_5EAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9F: L_5E9F: {
        // CP 0x01
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x5EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA1: L_5EA1: {
        // JR Z,17
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EB4) == 0x02) goto L_5EB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA3: L_5EA3: {
        // CP 0x02
        GBRT_COUNT_NATIVE(518);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5EA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA5: L_5EA5: {
        // JR Z,13
        GBRT_COUNT_NATIVE(518);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[518] && gb_rom_bank_of(ctx, 0x5EB4) == 0x02) goto L_5EB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA7: L_5EA7: {
        // JP 0x5EC1
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_jump(ctx, 0x5EC1, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[518] && gb_rom_bank_of(ctx, 0x5EC1) == 0x02) goto L_5EC1;
        return;
    }
    case 0x5EAA: L_5EAA: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x10;
        ctx->pc = 0x5EAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAC: L_5EAC: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x5EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAF: L_5EAF: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x12;
        ctx->pc = 0x5EB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB1: L_5EB1: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5EB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB3: L_5EB3: {
        // RET
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5EB4: L_5EB4: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x20;
        ctx->pc = 0x5EB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB6: L_5EB6: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x5EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB9: L_5EB9: {
        // LD A,0x21
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x21;
        ctx->pc = 0x5EBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBB: L_5EBB: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBD: L_5EBD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(518);
        ctx->a = 0x01;
        ctx->pc = 0x5EBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBF: L_5EBF: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(518);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x5EC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // RET
        GBRT_COUNT_NATIVE(518);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5eaa(gb_context* ctx) { forced_run_cell_check(ctx); }
void func_02_5eb4(gb_context* ctx) { forced_run_cell_check(ctx); }
void func_02_5ec1(gb_context* ctx) { forced_run_cell_check(ctx); }

// ---------------------------------------------------------------------------
// Region consume_hurt_flag: bank 0x02, 11 instruction(s) in 1 routine(s):
//   consume_hurt_flag            0x5C34-0x5C47  reconstructed
// ---------------------------------------------------------------------------
void func_02_5c34(gb_context* ctx) { consume_hurt_flag(ctx); }
static void consume_hurt_flag(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C34: L_5C34: {
        // LD A,(0xDFA5)
        GBRT_COUNT_NATIVE(519);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA5, 16);
        ctx->pc = 0x5C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C37: L_5C37: {
        // AND A
        GBRT_COUNT_NATIVE(519);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C38: L_5C38: {
        // RET Z
        GBRT_COUNT_NATIVE(519);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C39, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C39: L_5C39: {
        // XOR A
        GBRT_COUNT_NATIVE(519);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5C3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3A: L_5C3A: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(519);
        gb_timed_fast_write8(ctx, 0xDFA5, ctx->a, 16);
        ctx->pc = 0x5C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3D: L_5C3D: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(519);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x5C40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C40: L_5C40: {
        // AND A
        GBRT_COUNT_NATIVE(519);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C41: L_5C41: {
        // RET NZ
        GBRT_COUNT_NATIVE(519);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C42, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C42: L_5C42: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(519);
        ctx->a = 0x78;
        ctx->pc = 0x5C44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C44: L_5C44: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(519);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x5C47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C47: L_5C47: {
        // RET
        GBRT_COUNT_NATIVE(519);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5c40(gb_context* ctx) { consume_hurt_flag(ctx); }

// ---------------------------------------------------------------------------
// Region scene17_move_entry: bank 0x02, 6 instruction(s) in 1 routine(s):
//   scene17_move_entry           0x5C48-0x5C54  reconstructed
// ---------------------------------------------------------------------------
void func_02_5c48(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C48: L_5C48: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(520);
        ctx->a = 0x14;
        ctx->pc = 0x5C4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4A: L_5C4A: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(520);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x5C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4D: L_5C4D: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(520);
        ctx->a = 0x14;
        ctx->pc = 0x5C4F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4F: L_5C4F: {
        // LDH (0xFFE0),A
        GBRT_COUNT_NATIVE(520);
        gb_timed_fast_write8(ctx, 0xFFE0, ctx->a, 12);
        ctx->pc = 0x5C51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C51: L_5C51: {
        // CALL 0x5C98
        GBRT_COUNT_NATIVE(520);
        gbrt_timed_call(ctx, 0x5C98, 0x5C54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[521] && gb_rom_bank_of(ctx, 0x5C98) == 0x02) return func_02_5c98(ctx);
        return;
    }
    case 0x5C54: L_5C54: {
        // RET
        GBRT_COUNT_NATIVE(520);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_move_step: bank 0x02, 153 instruction(s) in 3 routine(s):
//   player_move_step             0x5C98-0x5D03  reconstructed
//   vertical_speed_step          0x5D04-0x5D56  reconstructed
//   horizontal_speed_step        0x5D71-0x5DC5  reconstructed
// ---------------------------------------------------------------------------
void func_02_5c98(gb_context* ctx) { player_move_step(ctx); }
static void player_move_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C98: L_5C98: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x5C9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9B: L_5C9B: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(521);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x5C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9D: L_5C9D: {
        // JR Z,6
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CA5) == 0x02) goto L_5CA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9F: L_5C9F: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5CA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA1: L_5CA1: {
        // AND 0xCF
        GBRT_COUNT_NATIVE(521);
        gb_and8(ctx, 0xCF);
        ctx->pc = 0x5CA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA3: L_5CA3: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x5CA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA5: L_5CA5: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(521);
        ctx->c = 0x03;
        ctx->pc = 0x5CA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA7: L_5CA7: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5CAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAA: L_5CAA: {
        // ADD A,0x78
        GBRT_COUNT_NATIVE(521);
        gb_add8(ctx, 0x78);
        ctx->pc = 0x5CAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAC: L_5CAC: {
        // LD L,A
        GBRT_COUNT_NATIVE(521);
        ctx->l = ctx->a;
        ctx->pc = 0x5CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAD: L_5CAD: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x5CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB0: L_5CB0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(521);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5CB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB2: L_5CB2: {
        // LD H,A
        GBRT_COUNT_NATIVE(521);
        ctx->h = ctx->a;
        ctx->pc = 0x5CB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB3: L_5CB3: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5CB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB5: L_5CB5: {
        // CP H
        GBRT_COUNT_NATIVE(521);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x5CB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB6: L_5CB6: {
        // JR C,27
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CD3) == 0x02) goto L_5CD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CB8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB8: L_5CB8: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CC1) == 0x02) goto L_5CC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CBA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBA: L_5CBA: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBC: L_5CBC: {
        // CP L
        GBRT_COUNT_NATIVE(521);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x5CBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBD: L_5CBD: {
        // JR C,20
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CD3) == 0x02) goto L_5CD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CBF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBF: L_5CBF: {
        // JR Z,18
        GBRT_COUNT_NATIVE(521);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CD3) == 0x02) goto L_5CD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC1: L_5CC1: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x5CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC4: L_5CC4: {
        // AND A
        GBRT_COUNT_NATIVE(521);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC5: L_5CC5: {
        // JR NZ,30
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CE5) == 0x02) goto L_5CE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC7: L_5CC7: {
        // LD A,(0xC2ED)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2ED, 16);
        ctx->pc = 0x5CCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCA: L_5CCA: {
        // AND A
        GBRT_COUNT_NATIVE(521);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCB: L_5CCB: {
        // JR NZ,24
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CE5) == 0x02) goto L_5CE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CCD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCD: L_5CCD: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCF: L_5CCF: {
        // AND 0xEF
        GBRT_COUNT_NATIVE(521);
        gb_and8(ctx, 0xEF);
        ctx->pc = 0x5CD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD1: L_5CD1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x5CD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD3: L_5CD3: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD5: L_5CD5: {
        // AND C
        GBRT_COUNT_NATIVE(521);
        gb_and8(ctx, ctx->c);
        ctx->pc = 0x5CD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD6: L_5CD6: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5CE5) == 0x02) goto L_5CE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CD8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD8: L_5CD8: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDA: L_5CDA: {
        // LD L,A
        GBRT_COUNT_NATIVE(521);
        ctx->l = ctx->a;
        ctx->pc = 0x5CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDB: L_5CDB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDD: L_5CDD: {
        // LD H,A
        GBRT_COUNT_NATIVE(521);
        ctx->h = ctx->a;
        ctx->pc = 0x5CDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDE: L_5CDE: {
        // INC HL
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDF: L_5CDF: {
        // LD A,L
        GBRT_COUNT_NATIVE(521);
        ctx->a = ctx->l;
        ctx->pc = 0x5CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE0: L_5CE0: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE2: L_5CE2: {
        // LD A,H
        GBRT_COUNT_NATIVE(521);
        ctx->a = ctx->h;
        ctx->pc = 0x5CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE3: L_5CE3: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE5: L_5CE5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(521);
        ctx->a = 0x02;
        ctx->pc = 0x5CE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE7: L_5CE7: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x5CE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE9: L_5CE9: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(521);
        ctx->a = 0x01;
        ctx->pc = 0x5CEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEB: L_5CEB: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(521);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x5CED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CED: L_5CED: {
        // CALL 0x5C34
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x5C34, 0x5CF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[519] && gb_rom_bank_of(ctx, 0x5C34) == 0x02) return func_02_5c34(ctx);
        return;
    }
    case 0x5CF0: L_5CF0: {
        // CALL 0x5D57
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x5D57, 0x5CF3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[524] && gb_rom_bank_of(ctx, 0x5D57) == 0x02) return func_02_5d57(ctx);
        return;
    }
    case 0x5CF3: L_5CF3: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(521);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x5CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF6: L_5CF6: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(521);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x5CF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF8: L_5CF8: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(521);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D00, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[521] && gb_rom_bank_of(ctx, 0x5D00) == 0x02) goto L_5D00;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFA: L_5CFA: {
        // CALL 0x5D71
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x5D71, 0x5CFD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x5D71) == 0x02) goto L_5D71;
        return;
    }
    case 0x5CFD: L_5CFD: {
        // CALL 0x5D04
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x5D04, 0x5D00);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[522] && gb_rom_bank_of(ctx, 0x5D04) == 0x02) goto L_5D04;
        return;
    }
    case 0x5D00: L_5D00: {
        // CALL 0x2D22
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_call(ctx, 0x2D22, 0x5D03);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[45] && gb_rom_bank_of(ctx, 0x2D22) == 0x00) return func_2d22(ctx);
        return;
    }
    case 0x5D03: L_5D03: {
        // RET
        GBRT_COUNT_NATIVE(521);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D04: L_5D04: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(522);
        ctx->a = 0x20;
        ctx->pc = 0x5D06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D06: L_5D06: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5D08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D08: L_5D08: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0A: L_5D0A: {
        // AND 0xC0
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, 0xC0);
        ctx->pc = 0x5D0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0C: L_5D0C: {
        // LD B,A
        GBRT_COUNT_NATIVE(522);
        ctx->b = ctx->a;
        ctx->pc = 0x5D0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0D: L_5D0D: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5D0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0F: L_5D0F: {
        // AND A
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D10: L_5D10: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D22) == 0x02) goto L_5D22;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D12: L_5D12: {
        // LD A,(0xDFA8)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA8, 16);
        ctx->pc = 0x5D15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D15: L_5D15: {
        // AND A
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D16: L_5D16: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D22) == 0x02) goto L_5D22;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D18: L_5D18: {
        // LD A,B
        GBRT_COUNT_NATIVE(522);
        ctx->a = ctx->b;
        ctx->pc = 0x5D19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D19: L_5D19: {
        // AND A
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1A: L_5D1A: {
        // JR Z,6
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D22) == 0x02) goto L_5D22;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D1C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1C: L_5D1C: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x5D1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1E: L_5D1E: {
        // XOR A
        GBRT_COUNT_NATIVE(522);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5D1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1F: L_5D1F: {
        // LD (0xDF75),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xDF75, ctx->a, 16);
        ctx->pc = 0x5D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D22: L_5D22: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x5D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D24: L_5D24: {
        // XOR B
        GBRT_COUNT_NATIVE(522);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x5D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D25: L_5D25: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D36) == 0x02) goto L_5D36;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D27, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D27: L_5D27: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x5D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D29: L_5D29: {
        // LD B,A
        GBRT_COUNT_NATIVE(522);
        ctx->b = ctx->a;
        ctx->pc = 0x5D2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2A: L_5D2A: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2C: L_5D2C: {
        // ADD A,B
        GBRT_COUNT_NATIVE(522);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5D2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2D: L_5D2D: {
        // LD B,A
        GBRT_COUNT_NATIVE(522);
        ctx->b = ctx->a;
        ctx->pc = 0x5D2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2E: L_5D2E: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D30: L_5D30: {
        // CP B
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x5D31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // JR C,30
        GBRT_COUNT_NATIVE(522);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D51) == 0x02) goto L_5D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D33: L_5D33: {
        // LD A,B
        GBRT_COUNT_NATIVE(522);
        ctx->a = ctx->b;
        ctx->pc = 0x5D34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D34: L_5D34: {
        // JR 27
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_jump(ctx, 0x5D51, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[522] && gb_rom_bank_of(ctx, 0x5D51) == 0x02) goto L_5D51;
        return;
    }
    case 0x5D36: L_5D36: {
        // AND 0xC0
        GBRT_COUNT_NATIVE(522);
        gb_and8(ctx, 0xC0);
        ctx->pc = 0x5D38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D38: L_5D38: {
        // CP 0xC0
        GBRT_COUNT_NATIVE(522);
        gb_cp8(ctx, 0xC0);
        ctx->pc = 0x5D3A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3A: L_5D3A: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D48) == 0x02) goto L_5D48;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D3C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3C: L_5D3C: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x5D3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3E: L_5D3E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(522);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5D3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3F: L_5D3F: {
        // LD B,A
        GBRT_COUNT_NATIVE(522);
        ctx->b = ctx->a;
        ctx->pc = 0x5D40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D40: L_5D40: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // SUB B
        GBRT_COUNT_NATIVE(522);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D43: L_5D43: {
        // JR NC,12
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D51) == 0x02) goto L_5D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D45: L_5D45: {
        // XOR A
        GBRT_COUNT_NATIVE(522);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5D46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D46: L_5D46: {
        // JR 9
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_jump(ctx, 0x5D51, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[522] && gb_rom_bank_of(ctx, 0x5D51) == 0x02) goto L_5D51;
        return;
    }
    case 0x5D48: L_5D48: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(522);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4A: L_5D4A: {
        // LD HL,0xFFD7
        GBRT_COUNT_NATIVE(522);
        ctx->hl = 0xFFD7;
        ctx->pc = 0x5D4D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4D: L_5D4D: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(522);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x5D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4E: L_5D4E: {
        // JR NC,1
        GBRT_COUNT_NATIVE(522);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[522] && gb_rom_bank_of(ctx, 0x5D51) == 0x02) goto L_5D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D50, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D50: L_5D50: {
        // XOR A
        GBRT_COUNT_NATIVE(522);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D51: L_5D51: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(522);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5D53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D53: L_5D53: {
        // CALL 0x5DC6
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_call(ctx, 0x5DC6, 0x5D56);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[467] && gb_rom_bank_of(ctx, 0x5DC6) == 0x02) return func_02_5dc6(ctx);
        return;
    }
    case 0x5D56: L_5D56: {
        // RET
        GBRT_COUNT_NATIVE(522);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D71: L_5D71: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(523);
        ctx->a = 0x20;
        ctx->pc = 0x5D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D73: L_5D73: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(523);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5D75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D75: L_5D75: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5D77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D77: L_5D77: {
        // AND 0x30
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x5D79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D79: L_5D79: {
        // LD B,A
        GBRT_COUNT_NATIVE(523);
        ctx->b = ctx->a;
        ctx->pc = 0x5D7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7A: L_5D7A: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5D7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7C: L_5D7C: {
        // AND A
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7D: L_5D7D: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D90, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5D90) == 0x02) goto L_5D90;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D7F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7F: L_5D7F: {
        // LD A,(0xDFA8)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA8, 16);
        ctx->pc = 0x5D82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D82: L_5D82: {
        // AND A
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D83: L_5D83: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D90, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5D90) == 0x02) goto L_5D90;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D85, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D85: L_5D85: {
        // LD A,B
        GBRT_COUNT_NATIVE(523);
        ctx->a = ctx->b;
        ctx->pc = 0x5D86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D86: L_5D86: {
        // AND A
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D87: L_5D87: {
        // JR Z,7
        GBRT_COUNT_NATIVE(523);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D90, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5D90) == 0x02) goto L_5D90;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D89: L_5D89: {
        // LD (0xDFC9),A
        GBRT_COUNT_NATIVE(523);
        gb_timed_fast_write8(ctx, 0xDFC9, ctx->a, 16);
        ctx->pc = 0x5D8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8C: L_5D8C: {
        // XOR A
        GBRT_COUNT_NATIVE(523);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5D8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8D: L_5D8D: {
        // LD (0xDF75),A
        GBRT_COUNT_NATIVE(523);
        gb_timed_fast_write8(ctx, 0xDF75, ctx->a, 16);
        ctx->pc = 0x5D90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D90: L_5D90: {
        // LD A,(0xDFC9)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC9, 16);
        ctx->pc = 0x5D93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D93: L_5D93: {
        // XOR B
        GBRT_COUNT_NATIVE(523);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x5D94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D94: L_5D94: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5DA5) == 0x02) goto L_5DA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x5D98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D98: L_5D98: {
        // LD B,A
        GBRT_COUNT_NATIVE(523);
        ctx->b = ctx->a;
        ctx->pc = 0x5D99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D99: L_5D99: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5D9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9B: L_5D9B: {
        // ADD A,B
        GBRT_COUNT_NATIVE(523);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5D9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9C: L_5D9C: {
        // LD B,A
        GBRT_COUNT_NATIVE(523);
        ctx->b = ctx->a;
        ctx->pc = 0x5D9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9D: L_5D9D: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9F: L_5D9F: {
        // CP B
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x5DA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA0: L_5DA0: {
        // JR C,30
        GBRT_COUNT_NATIVE(523);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5DC0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5DC0) == 0x02) goto L_5DC0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DA2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA2: L_5DA2: {
        // LD A,B
        GBRT_COUNT_NATIVE(523);
        ctx->a = ctx->b;
        ctx->pc = 0x5DA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA3: L_5DA3: {
        // JR 27
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_jump(ctx, 0x5DC0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x5DC0) == 0x02) goto L_5DC0;
        return;
    }
    case 0x5DA5: L_5DA5: {
        // AND 0x30
        GBRT_COUNT_NATIVE(523);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x5DA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA7: L_5DA7: {
        // CP 0x30
        GBRT_COUNT_NATIVE(523);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x5DA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA9: L_5DA9: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DB7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5DB7) == 0x02) goto L_5DB7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DAB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAB: L_5DAB: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x5DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAD: L_5DAD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(523);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5DAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAE: L_5DAE: {
        // LD B,A
        GBRT_COUNT_NATIVE(523);
        ctx->b = ctx->a;
        ctx->pc = 0x5DAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAF: L_5DAF: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB1: L_5DB1: {
        // SUB B
        GBRT_COUNT_NATIVE(523);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5DB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // JR NC,12
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5DC0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5DC0) == 0x02) goto L_5DC0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DB4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB4: L_5DB4: {
        // XOR A
        GBRT_COUNT_NATIVE(523);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB5: L_5DB5: {
        // JR 9
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_jump(ctx, 0x5DC0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[523] && gb_rom_bank_of(ctx, 0x5DC0) == 0x02) goto L_5DC0;
        return;
    }
    case 0x5DB7: L_5DB7: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(523);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB9: L_5DB9: {
        // LD HL,0xFFD7
        GBRT_COUNT_NATIVE(523);
        ctx->hl = 0xFFD7;
        ctx->pc = 0x5DBC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBC: L_5DBC: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(523);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x5DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBD: L_5DBD: {
        // JR NC,1
        GBRT_COUNT_NATIVE(523);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5DC0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[523] && gb_rom_bank_of(ctx, 0x5DC0) == 0x02) goto L_5DC0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DBF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBF: L_5DBF: {
        // XOR A
        GBRT_COUNT_NATIVE(523);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC0: L_5DC0: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(523);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC2: L_5DC2: {
        // CALL 0x5E33
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_call(ctx, 0x5E33, 0x5DC5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[527] && gb_rom_bank_of(ctx, 0x5E33) == 0x02) return func_02_5e33(ctx);
        return;
    }
    case 0x5DC5: L_5DC5: {
        // RET
        GBRT_COUNT_NATIVE(523);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5ca5(gb_context* ctx) { player_move_step(ctx); }
void func_02_5cc1(gb_context* ctx) { player_move_step(ctx); }
void func_02_5ccd(gb_context* ctx) { player_move_step(ctx); }
void func_02_5cd3(gb_context* ctx) { player_move_step(ctx); }
void func_02_5ce5(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d00(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d04(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d19(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d22(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d29(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d36(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d3e(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d48(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d50(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d51(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d71(gb_context* ctx) { player_move_step(ctx); }
void func_02_5d90(gb_context* ctx) { player_move_step(ctx); }
void func_02_5da5(gb_context* ctx) { player_move_step(ctx); }
void func_02_5db7(gb_context* ctx) { player_move_step(ctx); }
void func_02_5dc0(gb_context* ctx) { player_move_step(ctx); }

// ---------------------------------------------------------------------------
// Region halt_on_a_or_b: bank 0x02, 13 instruction(s) in 1 routine(s):
//   halt_on_a_or_b               0x5D57-0x5D70  reconstructed
// ---------------------------------------------------------------------------
void func_02_5d57(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D57: L_5D57: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x5D59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D59: L_5D59: {
        // AND 0x03
        GBRT_COUNT_NATIVE(524);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5D5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5B: L_5D5B: {
        // RET Z
        GBRT_COUNT_NATIVE(524);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5D5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5C: L_5D5C: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x5D5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5F: L_5D5F: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(524);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x5D61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D61: L_5D61: {
        // RET NZ
        GBRT_COUNT_NATIVE(524);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5D62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D62: L_5D62: {
        // XOR A
        GBRT_COUNT_NATIVE(524);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5D63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D63: L_5D63: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(524);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x5D66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D66: L_5D66: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(524);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5D68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D68: L_5D68: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(524);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x5D6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6B: L_5D6B: {
        // OR 0x01
        GBRT_COUNT_NATIVE(524);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x5D6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6D: L_5D6D: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(524);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x5D70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // RET
        GBRT_COUNT_NATIVE(524);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region object_y_sub_c: bank 0x02, 7 instruction(s) in 1 routine(s):
//   object_y_sub_c               0x5E1B-0x5E26  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e1b(gb_context* ctx) { object_y_sub_c(ctx); }
static void object_y_sub_c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E1B: L_5E1B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(525);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // SUB C
        GBRT_COUNT_NATIVE(525);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5E1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1E: L_5E1E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(525);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E20: L_5E20: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(525);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(525);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5E24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E24: L_5E24: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(525);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // RET
        GBRT_COUNT_NATIVE(525);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5e20(gb_context* ctx) { object_y_sub_c(ctx); }
void func_02_5e22(gb_context* ctx) { object_y_sub_c(ctx); }

// ---------------------------------------------------------------------------
// Region object_y_add_c: bank 0x02, 7 instruction(s) in 1 routine(s):
//   object_y_add_c               0x5E27-0x5E32  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e27(gb_context* ctx) { object_y_add_c(ctx); }
static void object_y_add_c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E27: L_5E27: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(526);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E29: L_5E29: {
        // ADD A,C
        GBRT_COUNT_NATIVE(526);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5E2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2A: L_5E2A: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(526);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(526);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2E: L_5E2E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(526);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5E30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(526);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E32: L_5E32: {
        // RET
        GBRT_COUNT_NATIVE(526);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5e30(gb_context* ctx) { object_y_add_c(ctx); }

// ---------------------------------------------------------------------------
// Region horizontal_move_step: bank 0x02, 19 instruction(s) in 1 routine(s):
//   horizontal_move_step         0x5E33-0x5E56  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e33(gb_context* ctx) { horizontal_move_step(ctx); }
static void horizontal_move_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E33: L_5E33: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5E35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E35: L_5E35: {
        // SRL A
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5E37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E37: L_5E37: {
        // LD C,A
        GBRT_COUNT_NATIVE(527);
        ctx->c = ctx->a;
        ctx->pc = 0x5E38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5E3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3A: L_5E3A: {
        // ADD A,C
        GBRT_COUNT_NATIVE(527);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // LD C,A
        GBRT_COUNT_NATIVE(527);
        ctx->c = ctx->a;
        ctx->pc = 0x5E3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3C: L_5E3C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(527);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5E3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(527);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5E40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E40: L_5E40: {
        // LD A,C
        GBRT_COUNT_NATIVE(527);
        ctx->a = ctx->c;
        ctx->pc = 0x5E41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E41: L_5E41: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(527);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E43: L_5E43: {
        // SWAP A
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x5E45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E45: L_5E45: {
        // LD C,A
        GBRT_COUNT_NATIVE(527);
        ctx->c = ctx->a;
        ctx->pc = 0x5E46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD A,(0xDFC9)
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC9, 16);
        ctx->pc = 0x5E49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(527);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x5E4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4B: L_5E4B: {
        // CALL NZ,0x5E57
        GBRT_COUNT_NATIVE(527);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x5E57, 0x5E4E);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[528] && gb_rom_bank_of(ctx, 0x5E57) == 0x02) return func_02_5e57(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E4E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4E: L_5E4E: {
        // LD A,(0xDFC9)
        GBRT_COUNT_NATIVE(527);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC9, 16);
        ctx->pc = 0x5E51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E51: L_5E51: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(527);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x5E53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // CALL NZ,0x5E63
        GBRT_COUNT_NATIVE(527);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x5E63, 0x5E56);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[529] && gb_rom_bank_of(ctx, 0x5E63) == 0x02) return func_02_5e63(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E56, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E56: L_5E56: {
        // RET
        GBRT_COUNT_NATIVE(527);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5e3c(gb_context* ctx) { horizontal_move_step(ctx); }
void func_02_5e3e(gb_context* ctx) { horizontal_move_step(ctx); }

// ---------------------------------------------------------------------------
// Region object_x_sub_c: bank 0x02, 7 instruction(s) in 1 routine(s):
//   object_x_sub_c               0x5E57-0x5E62  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e57(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E57: L_5E57: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(528);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // SUB C
        GBRT_COUNT_NATIVE(528);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5A: L_5E5A: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(528);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5E5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5C: L_5E5C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(528);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5E5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5E: L_5E5E: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(528);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5E60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E60: L_5E60: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(528);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5E62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E62: L_5E62: {
        // RET
        GBRT_COUNT_NATIVE(528);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region object_x_add_c: bank 0x02, 9 instruction(s) in 1 routine(s):
//   object_x_add_c               0x5E63-0x5E72  reconstructed
// ---------------------------------------------------------------------------
void func_02_5e63(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E63: L_5E63: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(529);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // ADD A,C
        GBRT_COUNT_NATIVE(529);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5E66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E66: L_5E66: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(529);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5E68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E68: L_5E68: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(529);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5E6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6A: L_5E6A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(529);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5E6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6C: L_5E6C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(529);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5E6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6E: L_5E6E: {
        // XOR A
        GBRT_COUNT_NATIVE(529);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6F: L_5E6F: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(529);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x5E72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E72: L_5E72: {
        // RET
        GBRT_COUNT_NATIVE(529);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region apply_horizontal_speed: bank 0x02, 21 instruction(s) in 1 routine(s):
//   apply_horizontal_speed       0x6AB7-0x6ADA  reconstructed
// ---------------------------------------------------------------------------
void func_02_6ab7(gb_context* ctx) { apply_horizontal_speed(ctx); }
static void apply_horizontal_speed(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6AB7: L_6AB7: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(530);
        ctx->b = 0x00;
        ctx->pc = 0x6AB9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB9: L_6AB9: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABB: L_6ABB: {
        // LD C,A
        GBRT_COUNT_NATIVE(530);
        ctx->c = ctx->a;
        ctx->pc = 0x6ABC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABC: L_6ABC: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABE: L_6ABE: {
        // ADD A,C
        GBRT_COUNT_NATIVE(530);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6ABF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABF: L_6ABF: {
        // LD C,A
        GBRT_COUNT_NATIVE(530);
        ctx->c = ctx->a;
        ctx->pc = 0x6AC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC0: L_6AC0: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(530);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6AC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC2: L_6AC2: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(530);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6AC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC4: L_6AC4: {
        // LD A,C
        GBRT_COUNT_NATIVE(530);
        ctx->a = ctx->c;
        ctx->pc = 0x6AC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC5: L_6AC5: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(530);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6AC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC7: L_6AC7: {
        // SWAP A
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x6AC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC9: L_6AC9: {
        // LD C,A
        GBRT_COUNT_NATIVE(530);
        ctx->c = ctx->a;
        ctx->pc = 0x6ACA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACA: L_6ACA: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6ACC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACC: L_6ACC: {
        // XOR B
        GBRT_COUNT_NATIVE(530);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x6ACD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACD: L_6ACD: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(530);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x6ACF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACF: L_6ACF: {
        // CALL NZ,0x6ADB
        GBRT_COUNT_NATIVE(530);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x6ADB, 0x6AD2);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x6ADB) == 0x02) return func_02_6adb(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AD2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD2: L_6AD2: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(530);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6AD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD4: L_6AD4: {
        // XOR B
        GBRT_COUNT_NATIVE(530);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x6AD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD5: L_6AD5: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(530);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x6AD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD7: L_6AD7: {
        // CALL NZ,0x6AF0
        GBRT_COUNT_NATIVE(530);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x6AF0, 0x6ADA);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[531] && gb_rom_bank_of(ctx, 0x6AF0) == 0x02) return func_02_6af0(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6ADA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADA: L_6ADA: {
        // RET
        GBRT_COUNT_NATIVE(530);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6acd(gb_context* ctx) { apply_horizontal_speed(ctx); }

// ---------------------------------------------------------------------------
// Region move_object_region: bank 0x02, 23 instruction(s) in 1 routine(s):
//   move_object_sideways         0x6ADB-0x6B03  reconstructed
// ---------------------------------------------------------------------------
void func_02_6adb(gb_context* ctx) { move_object_region(ctx); }
static void move_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6ADB: L_6ADB: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADD: L_6ADD: {
        // SUB C
        GBRT_COUNT_NATIVE(531);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6ADE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADE: L_6ADE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6AE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE0: L_6AE0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6AE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE2: L_6AE2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(531);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6AE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE4: L_6AE4: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6AE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE6: L_6AE6: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(531);
        ctx->a = 0x00;
        ctx->pc = 0x6AE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE8: L_6AE8: {
        // CP B
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6AE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE9: L_6AE9: {
        // CCF
        GBRT_COUNT_NATIVE(531);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = ctx->flag_c ? 0 : 1;
        ctx->pc = 0x6AEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AEA: L_6AEA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(531);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6AEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AEC: L_6AEC: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x6AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AEF: L_6AEF: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6AF0: L_6AF0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6AF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF2: L_6AF2: {
        // ADD A,C
        GBRT_COUNT_NATIVE(531);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6AF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF3: L_6AF3: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6AF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF5: L_6AF5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(531);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF7: L_6AF7: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(531);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6AF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF9: L_6AF9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6AFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFB: L_6AFB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(531);
        ctx->a = 0x00;
        ctx->pc = 0x6AFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFD: L_6AFD: {
        // CP B
        GBRT_COUNT_NATIVE(531);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6AFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFE: L_6AFE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(531);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6B00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B00: L_6B00: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(531);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x6B03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B03: L_6B03: {
        // RET
        GBRT_COUNT_NATIVE(531);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6af0(gb_context* ctx) { move_object_region(ctx); }
void func_02_6b00(gb_context* ctx) { move_object_region(ctx); }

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
        GBRT_COUNT_NATIVE(532);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F30: L_5F30: {
        // LD L,A
        GBRT_COUNT_NATIVE(532);
        ctx->l = ctx->a;
        ctx->pc = 0x5F31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F31: L_5F31: {
        // LD H,0xC0
        GBRT_COUNT_NATIVE(532);
        ctx->h = 0xC0;
        ctx->pc = 0x5F33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F33: L_5F33: {
        // LD DE,0x5F3F
        GBRT_COUNT_NATIVE(532);
        ctx->de = 0x5F3F;
        ctx->pc = 0x5F36;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F36: L_5F36: {
        // ADD A,E
        GBRT_COUNT_NATIVE(532);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5F37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F37: L_5F37: {
        // LD E,A
        GBRT_COUNT_NATIVE(532);
        ctx->e = ctx->a;
        ctx->pc = 0x5F38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F38: L_5F38: {
        // LD A,D
        GBRT_COUNT_NATIVE(532);
        ctx->a = ctx->d;
        ctx->pc = 0x5F39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F39: L_5F39: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(532);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // LD D,A
        GBRT_COUNT_NATIVE(532);
        ctx->d = ctx->a;
        ctx->pc = 0x5F3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3C: L_5F3C: {
        // SUB A
        GBRT_COUNT_NATIVE(532);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5F3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3D: L_5F3D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(532);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3E: L_5F3E: {
        // RET
        GBRT_COUNT_NATIVE(532);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5f30(gb_context* ctx) { hide_oam_entries(ctx); }
void func_02_5f37(gb_context* ctx) { hide_oam_entries(ctx); }
void func_02_5f3e(gb_context* ctx) { hide_oam_entries(ctx); }

// ---------------------------------------------------------------------------
// Region hide_oam_run: bank 0x02, 228 instruction(s) in 4 routine(s):
//   hide_oam_run                 0x5F3F-0x5FDF  exact
//   mode2_vblank_routine         0x677C-0x67BD  reconstructed
//   mode2_time_bar               0x67C2-0x6800  reconstructed
//   mode2_status_rows            0x682D-0x6830  reconstructed
// ---------------------------------------------------------------------------
static void hide_oam_run(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F80: L_5F80: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F82;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F82: L_5F82: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F84: L_5F84: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F85: L_5F85: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F86: L_5F86: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F88: L_5F88: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F89: L_5F89: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8A: L_5F8A: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8B: L_5F8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8C: L_5F8C: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8D: L_5F8D: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8E: L_5F8E: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8F: L_5F8F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F90: L_5F90: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F91: L_5F91: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F92: L_5F92: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F93: L_5F93: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F94: L_5F94: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F95: L_5F95: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F96: L_5F96: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F98: L_5F98: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F99: L_5F99: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9C: L_5F9C: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9D: L_5F9D: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA2: L_5FA2: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA3: L_5FA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA7: L_5FA7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA8: L_5FA8: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA9: L_5FA9: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAB: L_5FAB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAD: L_5FAD: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAE: L_5FAE: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAF: L_5FAF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB1: L_5FB1: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB3: L_5FB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB5: L_5FB5: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB8: L_5FB8: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBA: L_5FBA: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBC: L_5FBC: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBF: L_5FBF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC1: L_5FC1: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC2: L_5FC2: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC3: L_5FC3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC5: L_5FC5: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC6: L_5FC6: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC8: L_5FC8: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCA: L_5FCA: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCB: L_5FCB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCC: L_5FCC: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCE: L_5FCE: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD0: L_5FD0: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD2: L_5FD2: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD3: L_5FD3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD4: L_5FD4: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD5: L_5FD5: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD6: L_5FD6: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD7: L_5FD7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD8: L_5FD8: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD9: L_5FD9: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDB: L_5FDB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDD: L_5FDD: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // INC L
        GBRT_COUNT_NATIVE(533);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // RET
        GBRT_COUNT_NATIVE(533);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x677C: L_677C: {
        // XOR A
        GBRT_COUNT_NATIVE(534);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x677D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677D: L_677D: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x677F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677F: L_677F: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6781;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6781: L_6781: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0xFF80, 0x6784);
        return;
    }
    case 0x6784: L_6784: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x6787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6787: L_6787: {
        // AND A
        GBRT_COUNT_NATIVE(534);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6788;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6788: L_6788: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(534);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x678D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[534] && gb_rom_bank_of(ctx, 0x678D) == 0x02) goto L_678D;
            return;
        }
        gbrt_timed_jump(ctx, 0x678A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678A: L_678A: {
        // JP 0x67C2
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_jump(ctx, 0x67C2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[535] && gb_rom_bank_of(ctx, 0x67C2) == 0x02) goto L_67C2;
        return;
    }
    case 0x678D: L_678D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(534);
        ctx->a = 0x00;
        ctx->pc = 0x678F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678F: L_678F: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(534);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x6792;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6792: L_6792: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x6795;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6795: L_6795: {
        // LD L,A
        GBRT_COUNT_NATIVE(534);
        ctx->l = ctx->a;
        ctx->pc = 0x6796;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6796: L_6796: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x6799;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6799: L_6799: {
        // LD H,A
        GBRT_COUNT_NATIVE(534);
        ctx->h = ctx->a;
        ctx->pc = 0x679A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679A: L_679A: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x679D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679D: L_679D: {
        // LD E,A
        GBRT_COUNT_NATIVE(534);
        ctx->e = ctx->a;
        ctx->pc = 0x679E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679E: L_679E: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x67A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A1: L_67A1: {
        // LD D,A
        GBRT_COUNT_NATIVE(534);
        ctx->d = ctx->a;
        ctx->pc = 0x67A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A2: L_67A2: {
        // CALL 0x6831
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x6831, 0x67A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[558] && gb_rom_bank_of(ctx, 0x6831) == 0x02) return func_02_6831(ctx);
        return;
    }
    case 0x67A5: L_67A5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(534);
        ctx->a = 0x01;
        ctx->pc = 0x67A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A7: L_67A7: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(534);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x67A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A9: L_67A9: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(534);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x67AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AB: L_67AB: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x67AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AE: L_67AE: {
        // LD L,A
        GBRT_COUNT_NATIVE(534);
        ctx->l = ctx->a;
        ctx->pc = 0x67AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AF: L_67AF: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x67B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B2: L_67B2: {
        // LD H,A
        GBRT_COUNT_NATIVE(534);
        ctx->h = ctx->a;
        ctx->pc = 0x67B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B3: L_67B3: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x67B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B6: L_67B6: {
        // LD E,A
        GBRT_COUNT_NATIVE(534);
        ctx->e = ctx->a;
        ctx->pc = 0x67B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B7: L_67B7: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(534);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x67BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BA: L_67BA: {
        // LD D,A
        GBRT_COUNT_NATIVE(534);
        ctx->d = ctx->a;
        ctx->pc = 0x67BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BB: L_67BB: {
        // CALL 0x6831
        GBRT_COUNT_NATIVE(534);
        gbrt_timed_call(ctx, 0x6831, 0x67BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[558] && gb_rom_bank_of(ctx, 0x6831) == 0x02) return func_02_6831(ctx);
        return;
    }
    case 0x67C2: L_67C2: {
        // LD HL,0x9811
        GBRT_COUNT_NATIVE(535);
        ctx->hl = 0x9811;
        ctx->pc = 0x67C5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C5: L_67C5: {
        // LD DE,0x0020
        GBRT_COUNT_NATIVE(535);
        ctx->de = 0x0020;
        ctx->pc = 0x67C8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C8: L_67C8: {
        // LD A,(0xDCE7)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE7, 16);
        ctx->pc = 0x67CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CB: L_67CB: {
        // CP 0x00
        GBRT_COUNT_NATIVE(535);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x67CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CD: L_67CD: {
        // JR Z,12
        GBRT_COUNT_NATIVE(535);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67DB) == 0x02) goto L_67DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x67CF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CF: L_67CF: {
        // LD C,A
        GBRT_COUNT_NATIVE(535);
        ctx->c = ctx->a;
        ctx->pc = 0x67D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D0: L_67D0: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(535);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x67D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D2: L_67D2: {
        // JP NZ,0x67DE
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67DE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67DE) == 0x02) goto L_67DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x67D5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D5: L_67D5: {
        // LD (HL),0xF5
        GBRT_COUNT_NATIVE(535);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xF5);
        gb_tick(ctx, 1);
        ctx->pc = 0x67D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D7: L_67D7: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x67D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D8: L_67D8: {
        // DEC C
        GBRT_COUNT_NATIVE(535);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x67D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D9: L_67D9: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67D5) == 0x02) goto L_67D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x67DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DB: L_67DB: {
        // LD (HL),0xF4
        GBRT_COUNT_NATIVE(535);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xF4);
        gb_tick(ctx, 1);
        ctx->pc = 0x67DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DD: L_67DD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x67DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DE: L_67DE: {
        // LD A,(0xDCE6)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE6, 16);
        ctx->pc = 0x67E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E1: L_67E1: {
        // CP 0x00
        GBRT_COUNT_NATIVE(535);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x67E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E3: L_67E3: {
        // JR Z,11
        GBRT_COUNT_NATIVE(535);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67F0) == 0x02) goto L_67F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x67E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E5: L_67E5: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(535);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x67E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E7: L_67E7: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67F0) == 0x02) goto L_67F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x67E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E9: L_67E9: {
        // LD C,A
        GBRT_COUNT_NATIVE(535);
        ctx->c = ctx->a;
        ctx->pc = 0x67EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EA: L_67EA: {
        // LD (HL),0xF6
        GBRT_COUNT_NATIVE(535);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xF6);
        gb_tick(ctx, 1);
        ctx->pc = 0x67EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EC: L_67EC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x67ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67ED: L_67ED: {
        // DEC C
        GBRT_COUNT_NATIVE(535);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x67EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EE: L_67EE: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(535);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[535] && gb_rom_bank_of(ctx, 0x67EA) == 0x02) goto L_67EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x67F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F0: L_67F0: {
        // LD A,(0xDCE5)
        GBRT_COUNT_NATIVE(535);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE5, 16);
        ctx->pc = 0x67F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F3: L_67F3: {
        // LD L,A
        GBRT_COUNT_NATIVE(535);
        ctx->l = ctx->a;
        ctx->pc = 0x67F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F4: L_67F4: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(535);
        ctx->h = 0x00;
        ctx->pc = 0x67F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F6: L_67F6: {
        // LD DE,0x8F40
        GBRT_COUNT_NATIVE(535);
        ctx->de = 0x8F40;
        ctx->pc = 0x67F9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F9: L_67F9: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x67FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FA: L_67FA: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x67FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FB: L_67FB: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x67FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FC: L_67FC: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x67FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FD: L_67FD: {
        // LD BC,0xCCEE
        GBRT_COUNT_NATIVE(535);
        ctx->bc = 0xCCEE;
        ctx->pc = 0x6800;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6800: L_6800: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(535);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6801;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x682D: L_682D: {
        // CALL 0x1413
        GBRT_COUNT_NATIVE(536);
        gbrt_timed_call(ctx, 0x1413, 0x6830);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x1413) == 0x00) return func_1413(ctx);
        return;
    }
    case 0x6830: L_6830: {
        // RET
        GBRT_COUNT_NATIVE(536);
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
void func_02_677c(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_6788(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_678d(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_6795(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_679a(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67ab(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67af(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67b7(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67bb(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67c2(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67c8(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67cb(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67cd(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67cf(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67d0(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67d5(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67db(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67de(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67e5(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67ea(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67f0(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67f9(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_67fa(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_6800(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_682d(gb_context* ctx) { hide_oam_run(ctx); }
void func_02_6830(gb_context* ctx) { hide_oam_run(ctx); }

// ---------------------------------------------------------------------------
// Region run_speed_step_tail: bank 0x02, 3 instruction(s) in 1 routine(s):
//   run_speed_step_tail          0x5C90-0x5C97  reconstructed
// ---------------------------------------------------------------------------
void func_02_5c90(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C90: L_5C90: {
        // RST 08H
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_rst(ctx, 0x0008, 0x5C91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5C97: L_5C97: {
        // RET
        GBRT_COUNT_NATIVE(537);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region count_b_hold: bank 0x02, 9 instruction(s) in 1 routine(s):
//   count_b_hold                 0x5EC2-0x5ED2  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ec2(gb_context* ctx) { count_b_hold(ctx); }
static void count_b_hold(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EC2: L_5EC2: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(538);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x5EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // AND A
        GBRT_COUNT_NATIVE(538);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // RET Z
        GBRT_COUNT_NATIVE(538);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC7: L_5EC7: {
        // LD A,(0xDFCB)
        GBRT_COUNT_NATIVE(538);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCB, 16);
        ctx->pc = 0x5ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // CP 0xFA
        GBRT_COUNT_NATIVE(538);
        gb_cp8(ctx, 0xFA);
        ctx->pc = 0x5ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECC: L_5ECC: {
        // JR NC,4
        GBRT_COUNT_NATIVE(538);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5ED2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[538] && gb_rom_bank_of(ctx, 0x5ED2) == 0x02) goto L_5ED2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ECE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECE: L_5ECE: {
        // INC A
        GBRT_COUNT_NATIVE(538);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5ECF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECF: L_5ECF: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(538);
        gb_timed_fast_write8(ctx, 0xDFCB, ctx->a, 16);
        ctx->pc = 0x5ED2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED2: L_5ED2: {
        // RET
        GBRT_COUNT_NATIVE(538);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5ed2(gb_context* ctx) { count_b_hold(ctx); }

// ---------------------------------------------------------------------------
// Region reset_b_hold_count: bank 0x02, 12 instruction(s) in 1 routine(s):
//   reset_b_hold_count           0x5ED3-0x5EE7  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ed3(gb_context* ctx) { reset_b_hold_count(ctx); }
static void reset_b_hold_count(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5ED3: L_5ED3: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(539);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5ED5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED5: L_5ED5: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(539);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x5ED7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED7: L_5ED7: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(539);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[539] && gb_rom_bank_of(ctx, 0x5EDE) == 0x02) goto L_5EDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ED9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED9: L_5ED9: {
        // XOR A
        GBRT_COUNT_NATIVE(539);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDA: L_5EDA: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(539);
        gb_timed_fast_write8(ctx, 0xDFCB, ctx->a, 16);
        ctx->pc = 0x5EDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDD: L_5EDD: {
        // RET
        GBRT_COUNT_NATIVE(539);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5EDE: L_5EDE: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(539);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x5EE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE1: L_5EE1: {
        // AND A
        GBRT_COUNT_NATIVE(539);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE2: L_5EE2: {
        // RET NZ
        GBRT_COUNT_NATIVE(539);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE3: L_5EE3: {
        // XOR A
        GBRT_COUNT_NATIVE(539);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // LD (0xDFCB),A
        GBRT_COUNT_NATIVE(539);
        gb_timed_fast_write8(ctx, 0xDFCB, ctx->a, 16);
        ctx->pc = 0x5EE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE7: L_5EE7: {
        // RET
        GBRT_COUNT_NATIVE(539);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5ede(gb_context* ctx) { reset_b_hold_count(ctx); }

// ---------------------------------------------------------------------------
// Region update_scroll_target_y: bank 0x02, 36 instruction(s) in 1 routine(s):
//   update_scroll_target_y       0x5EE8-0x5F2D  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ee8(gb_context* ctx) { update_scroll_target_y(ctx); }
static void update_scroll_target_y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EE8: L_5EE8: {
        // LD A,(0xDFCD)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCD, 16);
        ctx->pc = 0x5EEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEB: L_5EEB: {
        // AND A
        GBRT_COUNT_NATIVE(540);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEC: L_5EEC: {
        // RET NZ
        GBRT_COUNT_NATIVE(540);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EED: L_5EED: {
        // CALL 0x5ED3
        GBRT_COUNT_NATIVE(540);
        gbrt_timed_call(ctx, 0x5ED3, 0x5EF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[539] && gb_rom_bank_of(ctx, 0x5ED3) == 0x02) return func_02_5ed3(ctx);
        return;
    }
    case 0x5EF0: L_5EF0: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x5EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // LD L,A
        GBRT_COUNT_NATIVE(540);
        ctx->l = ctx->a;
        ctx->pc = 0x5EF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF3: L_5EF3: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x5EF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF5: L_5EF5: {
        // LD H,A
        GBRT_COUNT_NATIVE(540);
        ctx->h = ctx->a;
        ctx->pc = 0x5EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF6: L_5EF6: {
        // LD A,(0xDDC2)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDDC2, 16);
        ctx->pc = 0x5EF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF9: L_5EF9: {
        // AND A
        GBRT_COUNT_NATIVE(540);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFA: L_5EFA: {
        // JR Z,8
        GBRT_COUNT_NATIVE(540);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[540] && gb_rom_bank_of(ctx, 0x5F04) == 0x02) goto L_5F04;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EFC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFC: L_5EFC: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x5EFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFF: L_5EFF: {
        // LD L,A
        GBRT_COUNT_NATIVE(540);
        ctx->l = ctx->a;
        ctx->pc = 0x5F00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F00: L_5F00: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x5F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F03: L_5F03: {
        // LD H,A
        GBRT_COUNT_NATIVE(540);
        ctx->h = ctx->a;
        ctx->pc = 0x5F04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F04: L_5F04: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x5F07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F07: L_5F07: {
        // CP 0x03
        GBRT_COUNT_NATIVE(540);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x5F09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F09: L_5F09: {
        // JR NZ,26
        GBRT_COUNT_NATIVE(540);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[540] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F0B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0B: L_5F0B: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0D: L_5F0D: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(540);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x5F0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0F: L_5F0F: {
        // JR Z,20
        GBRT_COUNT_NATIVE(540);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[540] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F11: L_5F11: {
        // CALL 0x5EC2
        GBRT_COUNT_NATIVE(540);
        gbrt_timed_call(ctx, 0x5EC2, 0x5F14);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[538] && gb_rom_bank_of(ctx, 0x5EC2) == 0x02) return func_02_5ec2(ctx);
        return;
    }
    case 0x5F14: L_5F14: {
        // LD A,(0xDFCB)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCB, 16);
        ctx->pc = 0x5F17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F17: L_5F17: {
        // CP 0x01
        GBRT_COUNT_NATIVE(540);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x5F19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F19: L_5F19: {
        // JR C,10
        GBRT_COUNT_NATIVE(540);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5F25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[540] && gb_rom_bank_of(ctx, 0x5F25) == 0x02) goto L_5F25;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1B: L_5F1B: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x5F1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1D: L_5F1D: {
        // ADD A,0x2E
        GBRT_COUNT_NATIVE(540);
        gb_add8(ctx, 0x2E);
        ctx->pc = 0x5F1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1F: L_5F1F: {
        // LD L,A
        GBRT_COUNT_NATIVE(540);
        ctx->l = ctx->a;
        ctx->pc = 0x5F20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F20: L_5F20: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(540);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x5F22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F22: L_5F22: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(540);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F24: L_5F24: {
        // LD H,A
        GBRT_COUNT_NATIVE(540);
        ctx->h = ctx->a;
        ctx->pc = 0x5F25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F25: L_5F25: {
        // LD A,L
        GBRT_COUNT_NATIVE(540);
        ctx->a = ctx->l;
        ctx->pc = 0x5F26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F26: L_5F26: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(540);
        gb_timed_fast_write8(ctx, 0xDC72, ctx->a, 16);
        ctx->pc = 0x5F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F29: L_5F29: {
        // LD A,H
        GBRT_COUNT_NATIVE(540);
        ctx->a = ctx->h;
        ctx->pc = 0x5F2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2A: L_5F2A: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(540);
        gb_timed_fast_write8(ctx, 0xDC73, ctx->a, 16);
        ctx->pc = 0x5F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2D: L_5F2D: {
        // RET
        GBRT_COUNT_NATIVE(540);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5efa(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f00(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f03(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f04(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f07(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f0d(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f0f(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f11(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f14(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f1f(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f20(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f22(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f25(gb_context* ctx) { update_scroll_target_y(ctx); }
void func_02_5f2a(gb_context* ctx) { update_scroll_target_y(ctx); }
