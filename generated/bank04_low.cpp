// Translated guest code, unit bank04_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void ending_text_scroll_region(gb_context* ctx);
static void password_check(gb_context* ctx);
static void init_screen_sprites(gb_context* ctx);
static void button_wait_picture_screen(gb_context* ctx);
static void copy_block_backward_region(gb_context* ctx);
static void clamp_object_x_region(gb_context* ctx);
static void update_object_mark_carried_region(gb_context* ctx);
static void update_object_then_despawn_region(gb_context* ctx);
static void object_record_update_region(gb_context* ctx);
static void left_runner_region(gb_context* ctx);
static void map_cell_region(gb_context* ctx);
static void map_cell_from_column_region(gb_context* ctx);
static void probe_cells_at_point_region(gb_context* ctx);
static void hit_test_region(gb_context* ctx);
static void up_trigger_check_region(gb_context* ctx);
static void down_trigger_check_region(gb_context* ctx);
static void read_trigger_cell_range_region(gb_context* ctx);
static void patrol_behaviour_region(gb_context* ctx);
static void move_left_behaviour_region(gb_context* ctx);
static void popup_behaviour_region(gb_context* ctx);
static void screen_edge_object_region(gb_context* ctx);
static void phase_y_object_region(gb_context* ctx);
static void scene_screen_setup_region(gb_context* ctx);
static void horizontal_platform_region(gb_context* ctx);
static void fractional_step_region(gb_context* ctx);
static void timed_mover_region(gb_context* ctx);
static void player_rise_step_region(gb_context* ctx);
static void move_player_toward_target_x_region(gb_context* ctx);
static void runner_behaviour_region(gb_context* ctx);
static void strike_step_region(gb_context* ctx);
static void vertical_tracking_region(gb_context* ctx);
static void strike_point_region(gb_context* ctx);
static void top_of_screen_behaviour_region(gb_context* ctx);
static void cell_stop_behaviour_region(gb_context* ctx);
void func_04_418e(gb_context* ctx);
void func_04_4211(gb_context* ctx);
void func_04_423c(gb_context* ctx);
void func_04_429c(gb_context* ctx);
void func_04_4316(gb_context* ctx);
void func_04_4349(gb_context* ctx);
void func_04_444b(gb_context* ctx);
void func_04_46be(gb_context* ctx);
void func_04_47d4(gb_context* ctx);
void func_04_4943(gb_context* ctx);
void func_04_4cf6(gb_context* ctx);
void func_04_4d0b(gb_context* ctx);
void func_04_4da5(gb_context* ctx);
void func_04_5b76(gb_context* ctx);
void func_04_5bab(gb_context* ctx);
void func_04_6187(gb_context* ctx);
void func_04_6224(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0bdc(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1a71(gb_context* ctx);
void func_2f23(gb_context* ctx);
void func_2f34(gb_context* ctx);
void func_2f46(gb_context* ctx);
void func_2f67(gb_context* ctx);
void func_2f74(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_2fb9(gb_context* ctx);
void func_304d(gb_context* ctx);
void func_30d1(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_3382(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);
void func_3641(gb_context* ctx);
void func_3ac1(gb_context* ctx);
void func_3b9a(gb_context* ctx);
void func_3bc9(gb_context* ctx);
void func_3ed6(gb_context* ctx);
void func_3fc1(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);
void rst_18(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region ending_text_scroll_region: bank 0x03, 113 instruction(s) in 1 routine(s):
//   ending_text_scroll           0x7EFC-0x7FD9  reconstructed
// ---------------------------------------------------------------------------
void func_03_7efc(gb_context* ctx) { ending_text_scroll_region(ctx); }
static void ending_text_scroll_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7EFC: L_7EFC: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x0A;
        ctx->pc = 0x7EFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EFE: L_7EFE: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F01: L_7F01: {
        // CALL 0x3B9A
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x3B9A, 0x7F04);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[99] && gb_rom_bank_of(ctx, 0x3B9A) == 0x00) return func_3b9a(ctx);
        return;
    }
    case 0x7F04: L_7F04: {
        // LD HL,0x5FF8
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0x5FF8;
        ctx->pc = 0x7F07;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F07: L_7F07: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(710);
        ctx->b = 0x13;
        ctx->pc = 0x7F09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F09: L_7F09: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x196B, 0x7F0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x7F0C: L_7F0C: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0x9800;
        ctx->pc = 0x7F0F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F0F: L_7F0F: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(710);
        ctx->de = 0x9801;
        ctx->pc = 0x7F12;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F12: L_7F12: {
        // LD (HL),0xC5
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xC5);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F14: L_7F14: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(710);
        ctx->bc = 0x03FF;
        ctx->pc = 0x7F17;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F17: L_7F17: {
        // RST 00H
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_rst(ctx, 0x0000, 0x7F18);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x7F18: L_7F18: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x7F1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1A: L_7F1A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(710);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7F1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1B: L_7F1B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x01;
        ctx->pc = 0x7F1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1D: L_7F1D: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1F: L_7F1F: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F21: L_7F21: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0x9800;
        ctx->pc = 0x7F24;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F24: L_7F24: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(710);
        ctx->de = 0x9801;
        ctx->pc = 0x7F27;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F27: L_7F27: {
        // LD (HL),0x07
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x07);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F29: L_7F29: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(710);
        ctx->bc = 0x03FF;
        ctx->pc = 0x7F2C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F2C: L_7F2C: {
        // RST 00H
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_rst(ctx, 0x0000, 0x7F2D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x7F2D: L_7F2D: {
        // POP AF
        GBRT_COUNT_NATIVE(710);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7F2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F2E: L_7F2E: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F30: L_7F30: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F32: L_7F32: {
        // CALL 0x3BC9
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x3BC9, 0x7F35);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[123] && gb_rom_bank_of(ctx, 0x3BC9) == 0x00) return func_3bc9(ctx);
        return;
    }
    case 0x7F35: L_7F35: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0xFF;
        ctx->pc = 0x7F37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F37: L_7F37: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F38: L_7F38: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0xC835;
        ctx->pc = 0x7F3B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3B: L_7F3B: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(710);
        ctx->de = 0x9800;
        ctx->pc = 0x7F3E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3E: L_7F3E: {
        // LD C,0x13
        GBRT_COUNT_NATIVE(710);
        ctx->c = 0x13;
        ctx->pc = 0x7F40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F40: L_7F40: {
        // PUSH DE
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F41: L_7F41: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(710);
        ctx->b = 0x14;
        ctx->pc = 0x7F43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F43: L_7F43: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7F44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F44: L_7F44: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F45: L_7F45: {
        // INC DE
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7F46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F46: L_7F46: {
        // DEC B
        GBRT_COUNT_NATIVE(710);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F47: L_7F47: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(710);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F43, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7F43) == 0x03) goto L_7F43;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F49, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F49: L_7F49: {
        // POP DE
        GBRT_COUNT_NATIVE(710);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7F4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4A: L_7F4A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7F4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4B: L_7F4B: {
        // LD HL,0x0020
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0x0020;
        ctx->pc = 0x7F4E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4E: L_7F4E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(710);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7F4F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4F: L_7F4F: {
        // LD D,H
        GBRT_COUNT_NATIVE(710);
        ctx->d = ctx->h;
        ctx->pc = 0x7F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F50: L_7F50: {
        // LD E,L
        GBRT_COUNT_NATIVE(710);
        ctx->e = ctx->l;
        ctx->pc = 0x7F51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F51: L_7F51: {
        // POP HL
        GBRT_COUNT_NATIVE(710);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F52: L_7F52: {
        // DEC C
        GBRT_COUNT_NATIVE(710);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x7F53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F53: L_7F53: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(710);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F40, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7F40) == 0x03) goto L_7F40;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F55, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F55: L_7F55: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x00;
        ctx->pc = 0x7F57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F57: L_7F57: {
        // LD (0xFF43),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5A: L_7F5A: {
        // LD (0xFF42),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5D: L_7F5D: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x60;
        ctx->pc = 0x7F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5F: L_7F5F: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F61: L_7F61: {
        // LD A,0x9A
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x9A;
        ctx->pc = 0x7F63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F63: L_7F63: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F65: L_7F65: {
        // LD A,0xB1
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0xB1;
        ctx->pc = 0x7F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F67: L_7F67: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7F69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F69: L_7F69: {
        // LD A,0xC9
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0xC9;
        ctx->pc = 0x7F6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6B: L_7F6B: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6D: L_7F6D: {
        // XOR A
        GBRT_COUNT_NATIVE(710);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7F6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6E: L_7F6E: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F70: L_7F70: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F72: L_7F72: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x7F74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F74: L_7F74: {
        // LD HL,0xC2E3
        GBRT_COUNT_NATIVE(710);
        ctx->hl = 0xC2E3;
        ctx->pc = 0x7F77;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F77: L_7F77: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F78: L_7F78: {
        // INC HL
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F79: L_7F79: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F7A: L_7F7A: {
        // LD (0xDECB),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xDECB, ctx->a, 16);
        ctx->pc = 0x7F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F7D: L_7F7D: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x3FC1, 0x7F80);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7F80: L_7F80: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x1474, 0x7F83);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7F83: L_7F83: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x0B3B, 0x7F86);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7F86: L_7F86: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x7F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F88: L_7F88: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(710);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7F8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8A: L_7F8A: {
        // JR Z,12
        GBRT_COUNT_NATIVE(710);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7F98) == 0x03) goto L_7F98;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8C: L_7F8C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x00;
        ctx->pc = 0x7F8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8E: L_7F8E: {
        // LD (0xFF8C),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 16);
        ctx->pc = 0x7F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F91: L_7F91: {
        // HALT
        GBRT_COUNT_NATIVE(710);
        gbrt_execute_halt(ctx, 0x7F92, 4);
        return;
    }
    case 0x7F92: L_7F92: {
        // LD A,(0xFF8C)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8C, 16);
        ctx->pc = 0x7F95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F95: L_7F95: {
        // AND A
        GBRT_COUNT_NATIVE(710);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F96: L_7F96: {
        // JR Z,-7
        GBRT_COUNT_NATIVE(710);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F91, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7F91) == 0x03) goto L_7F91;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F98: L_7F98: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9A: L_7F9A: {
        // INC A
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9B: L_7F9B: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x7F9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9D: L_7F9D: {
        // AND 0x03
        GBRT_COUNT_NATIVE(710);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7F9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9F: L_7F9F: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(710);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F83, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7F83) == 0x03) goto L_7F83;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA1: L_7FA1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA3: L_7FA3: {
        // INC A
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA4: L_7FA4: {
        // AND 0x07
        GBRT_COUNT_NATIVE(710);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7FA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA6: L_7FA6: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA8: L_7FA8: {
        // JR NZ,21
        GBRT_COUNT_NATIVE(710);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7FBF) == 0x03) goto L_7FBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FAA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAA: L_7FAA: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x7FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAC: L_7FAC: {
        // LD L,A
        GBRT_COUNT_NATIVE(710);
        ctx->l = ctx->a;
        ctx->pc = 0x7FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAD: L_7FAD: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x7FAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAF: L_7FAF: {
        // LD H,A
        GBRT_COUNT_NATIVE(710);
        ctx->h = ctx->a;
        ctx->pc = 0x7FB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB0: L_7FB0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB1: L_7FB1: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(710);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7FB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB3: L_7FB3: {
        // JR Z,19
        GBRT_COUNT_NATIVE(710);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7FC8) == 0x03) goto L_7FC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB5: L_7FB5: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB7: L_7FB7: {
        // INC A
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB8: L_7FB8: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBA: L_7FBA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(710);
        ctx->a = 0x02;
        ctx->pc = 0x7FBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBC: L_7FBC: {
        // LD (0xDECB),A
        GBRT_COUNT_NATIVE(710);
        gb_timed_fast_write8(ctx, 0xDECB, ctx->a, 16);
        ctx->pc = 0x7FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBF: L_7FBF: {
        // LD A,(0xFF42)
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 15);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x42] : gb_read8(ctx, 0xFF42));
        gb_tick(ctx, 1);
        ctx->pc = 0x7FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC2: L_7FC2: {
        // INC A
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC3: L_7FC3: {
        // LD (0xFF42),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC6: L_7FC6: {
        // JR -69
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_jump(ctx, 0x7F83, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[710] && gb_rom_bank_of(ctx, 0x7F83) == 0x03) goto L_7F83;
        return;
    }
    case 0x7FC8: L_7FC8: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x14A1, 0x7FCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7FCB: L_7FCB: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x0B3B, 0x7FCE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7FCE: L_7FCE: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(710);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD0: L_7FD0: {
        // AND A
        GBRT_COUNT_NATIVE(710);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD1: L_7FD1: {
        // JR Z,-11
        GBRT_COUNT_NATIVE(710);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[710] && gb_rom_bank_of(ctx, 0x7FC8) == 0x03) goto L_7FC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD3: L_7FD3: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_call(ctx, 0x148E, 0x7FD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7FD6: L_7FD6: {
        // POP AF
        GBRT_COUNT_NATIVE(710);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7FD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD7: L_7FD7: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(710);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD9: L_7FD9: {
        // RET
        GBRT_COUNT_NATIVE(710);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7f01(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f3e(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f40(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f43(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f61(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f83(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f91(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7f98(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7fbf(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7fc8(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7fcb(gb_context* ctx) { ending_text_scroll_region(ctx); }
void func_03_7fd6(gb_context* ctx) { ending_text_scroll_region(ctx); }

// ---------------------------------------------------------------------------
// Region password_check: bank 0x03, 34 instruction(s) in 1 routine(s):
//   password_check               0x7D11-0x7D4B  reconstructed
// ---------------------------------------------------------------------------
void func_03_7d11(gb_context* ctx) { password_check(ctx); }
static void password_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7D11: L_7D11: {
        // LD HL,0x7D4C
        GBRT_COUNT_NATIVE(711);
        ctx->hl = 0x7D4C;
        ctx->pc = 0x7D14;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D14: L_7D14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(711);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D15: L_7D15: {
        // INC A
        GBRT_COUNT_NATIVE(711);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7D16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D16: L_7D16: {
        // JR Z,40
        GBRT_COUNT_NATIVE(711);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D40, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[711] && gb_rom_bank_of(ctx, 0x7D40) == 0x03) goto L_7D40;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D18: L_7D18: {
        // PUSH HL
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7D19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D19: L_7D19: {
        // LD DE,0xDEE1
        GBRT_COUNT_NATIVE(711);
        ctx->de = 0xDEE1;
        ctx->pc = 0x7D1C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1C: L_7D1C: {
        // LD B,0x05
        GBRT_COUNT_NATIVE(711);
        ctx->b = 0x05;
        ctx->pc = 0x7D1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1E: L_7D1E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(711);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1F: L_7D1F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(711);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7D20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D20: L_7D20: {
        // JR NZ,23
        GBRT_COUNT_NATIVE(711);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[711] && gb_rom_bank_of(ctx, 0x7D39) == 0x03) goto L_7D39;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D22: L_7D22: {
        // INC DE
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7D23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D23: L_7D23: {
        // INC HL
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D24: L_7D24: {
        // DEC B
        GBRT_COUNT_NATIVE(711);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D25: L_7D25: {
        // JR NZ,-9
        GBRT_COUNT_NATIVE(711);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D1E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[711] && gb_rom_bank_of(ctx, 0x7D1E) == 0x03) goto L_7D1E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D27, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D27: L_7D27: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(711);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D28: L_7D28: {
        // LD (0xDED9),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xDED9, ctx->a, 16);
        ctx->pc = 0x7D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2B: L_7D2B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(711);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2C: L_7D2C: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xFFE8, ctx->a, 12);
        ctx->pc = 0x7D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2E: L_7D2E: {
        // DEC A
        GBRT_COUNT_NATIVE(711);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7D2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2F: L_7D2F: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xDF62, ctx->a, 16);
        ctx->pc = 0x7D32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D32: L_7D32: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(711);
        ctx->a = 0x01;
        ctx->pc = 0x7D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D34: L_7D34: {
        // LD (0xDEE6),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xDEE6, ctx->a, 16);
        ctx->pc = 0x7D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D37: L_7D37: {
        // POP HL
        GBRT_COUNT_NATIVE(711);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7D38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D38: L_7D38: {
        // RET
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D39: L_7D39: {
        // POP HL
        GBRT_COUNT_NATIVE(711);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7D3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3A: L_7D3A: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(711);
        ctx->de = 0x0007;
        ctx->pc = 0x7D3D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3D: L_7D3D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(711);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7D3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3E: L_7D3E: {
        // JR -44
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_jump(ctx, 0x7D14, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[711] && gb_rom_bank_of(ctx, 0x7D14) == 0x03) goto L_7D14;
        return;
    }
    case 0x7D40: L_7D40: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(711);
        ctx->a = 0x00;
        ctx->pc = 0x7D42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D42: L_7D42: {
        // LD (0xFFE8),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xFFE8, ctx->a, 16);
        ctx->pc = 0x7D45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D45: L_7D45: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(711);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7D47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D47: L_7D47: {
        // DEC A
        GBRT_COUNT_NATIVE(711);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7D48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D48: L_7D48: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(711);
        gb_timed_fast_write8(ctx, 0xDF62, ctx->a, 16);
        ctx->pc = 0x7D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D4B: L_7D4B: {
        // RET
        GBRT_COUNT_NATIVE(711);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7d14(gb_context* ctx) { password_check(ctx); }
void func_03_7d19(gb_context* ctx) { password_check(ctx); }
void func_03_7d1e(gb_context* ctx) { password_check(ctx); }
void func_03_7d20(gb_context* ctx) { password_check(ctx); }
void func_03_7d22(gb_context* ctx) { password_check(ctx); }
void func_03_7d23(gb_context* ctx) { password_check(ctx); }
void func_03_7d2c(gb_context* ctx) { password_check(ctx); }
void func_03_7d32(gb_context* ctx) { password_check(ctx); }
void func_03_7d39(gb_context* ctx) { password_check(ctx); }
void func_03_7d40(gb_context* ctx) { password_check(ctx); }
void func_03_7d47(gb_context* ctx) { password_check(ctx); }
void func_03_7d48(gb_context* ctx) { password_check(ctx); }

// ---------------------------------------------------------------------------
// Region init_screen_sprites: bank 0x03, 18 instruction(s) in 1 routine(s):
//   init_screen_sprites          0x7E86-0x7EB1  reconstructed
// ---------------------------------------------------------------------------
void func_03_7e86(gb_context* ctx) { init_screen_sprites(ctx); }
static void init_screen_sprites(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7E86: L_7E86: {
        // CALL 0x3AC1
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x3AC1, 0x7E89);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[258] && gb_rom_bank_of(ctx, 0x3AC1) == 0x00) return func_3ac1(ctx);
        return;
    }
    case 0x7E89: L_7E89: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(712);
        ctx->a = 0x00;
        ctx->pc = 0x7E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8B: L_7E8B: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(712);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8D: L_7E8D: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(712);
        ctx->a = 0xC0;
        ctx->pc = 0x7E8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8F: L_7E8F: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(712);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E91: L_7E91: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x1548, 0x7E94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x7E94: L_7E94: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(712);
        ctx->a = 0x00;
        ctx->pc = 0x7E96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E96: L_7E96: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(712);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E99: L_7E99: {
        // LD DE,0x408C
        GBRT_COUNT_NATIVE(712);
        ctx->de = 0x408C;
        ctx->pc = 0x7E9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E9C: L_7E9C: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x3FC1, 0x7E9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7E9F: L_7E9F: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x1474, 0x7EA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7EA2: L_7EA2: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x14A1, 0x7EA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7EA5: L_7EA5: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x0B3B, 0x7EA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7EA8: L_7EA8: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(712);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7EAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAA: L_7EAA: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(712);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7EAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAC: L_7EAC: {
        // JR Z,-12
        GBRT_COUNT_NATIVE(712);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EA2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[712] && gb_rom_bank_of(ctx, 0x7EA2) == 0x03) goto L_7EA2;
            return;
        }
        gbrt_timed_jump(ctx, 0x7EAE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAE: L_7EAE: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_call(ctx, 0x148E, 0x7EB1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7EB1: L_7EB1: {
        // RET
        GBRT_COUNT_NATIVE(712);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7ea2(gb_context* ctx) { init_screen_sprites(ctx); }

// ---------------------------------------------------------------------------
// Region button_wait_picture_screen: bank 0x03, 23 instruction(s) in 1 routine(s):
//   button_wait_picture_screen   0x7EB2-0x7EE9  reconstructed
// ---------------------------------------------------------------------------
void func_03_7eb2(gb_context* ctx) { button_wait_picture_screen(ctx); }
static void button_wait_picture_screen(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7EB2: L_7EB2: {
        // CALL 0x3AC1
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x3AC1, 0x7EB5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[258] && gb_rom_bank_of(ctx, 0x3AC1) == 0x00) return func_3ac1(ctx);
        return;
    }
    case 0x7EB5: L_7EB5: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(713);
        ctx->a = 0x00;
        ctx->pc = 0x7EB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB7: L_7EB7: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(713);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB9: L_7EB9: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(713);
        ctx->a = 0xC0;
        ctx->pc = 0x7EBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBB: L_7EBB: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(713);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBD: L_7EBD: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x1548, 0x7EC0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x7EC0: L_7EC0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(713);
        ctx->a = 0x00;
        ctx->pc = 0x7EC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC2: L_7EC2: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(713);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC5: L_7EC5: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(713);
        ctx->a = 0x00;
        ctx->pc = 0x7EC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC7: L_7EC7: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(713);
        gb_timed_fast_write8(ctx, 0xC2E3, ctx->a, 16);
        ctx->pc = 0x7ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECA: L_7ECA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(713);
        ctx->a = 0x00;
        ctx->pc = 0x7ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECC: L_7ECC: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(713);
        gb_timed_fast_write8(ctx, 0xC2E4, ctx->a, 16);
        ctx->pc = 0x7ECF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECF: L_7ECF: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(713);
        ctx->c = 0x00;
        ctx->pc = 0x7ED1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ED1: L_7ED1: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(713);
        ctx->de = 0x4053;
        ctx->pc = 0x7ED4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ED4: L_7ED4: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x3FC1, 0x7ED7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7ED7: L_7ED7: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x1474, 0x7EDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7EDA: L_7EDA: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x14A1, 0x7EDD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7EDD: L_7EDD: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x0B3B, 0x7EE0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7EE0: L_7EE0: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(713);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7EE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE2: L_7EE2: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(713);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7EE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE4: L_7EE4: {
        // JR Z,-12
        GBRT_COUNT_NATIVE(713);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EDA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[713] && gb_rom_bank_of(ctx, 0x7EDA) == 0x03) goto L_7EDA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7EE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE6: L_7EE6: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_call(ctx, 0x0B98, 0x7EE9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x7EE9: L_7EE9: {
        // RET
        GBRT_COUNT_NATIVE(713);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7ec0(gb_context* ctx) { button_wait_picture_screen(ctx); }
void func_03_7ecc(gb_context* ctx) { button_wait_picture_screen(ctx); }
void func_03_7ed1(gb_context* ctx) { button_wait_picture_screen(ctx); }
void func_03_7eda(gb_context* ctx) { button_wait_picture_screen(ctx); }
void func_03_7edd(gb_context* ctx) { button_wait_picture_screen(ctx); }

// ---------------------------------------------------------------------------
// Region copy_block_backward_region: bank 0x04, 21 instruction(s) in 1 routine(s):
//   copy_block_backward          0x4000-0x4015  reconstructed
// ---------------------------------------------------------------------------
void func_04_4000(gb_context* ctx) { copy_block_backward_region(ctx); }
static void copy_block_backward_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4000: L_4000: {
        // LD A,L
        GBRT_COUNT_NATIVE(714);
        ctx->a = ctx->l;
        ctx->pc = 0x4001;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4001: L_4001: {
        // ADD A,C
        GBRT_COUNT_NATIVE(714);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4002;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4002: L_4002: {
        // LD L,A
        GBRT_COUNT_NATIVE(714);
        ctx->l = ctx->a;
        ctx->pc = 0x4003;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4003: L_4003: {
        // LD A,H
        GBRT_COUNT_NATIVE(714);
        ctx->a = ctx->h;
        ctx->pc = 0x4004;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4004: L_4004: {
        // ADC A,B
        GBRT_COUNT_NATIVE(714);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4005;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4005: L_4005: {
        // LD H,A
        GBRT_COUNT_NATIVE(714);
        ctx->h = ctx->a;
        ctx->pc = 0x4006;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4006: L_4006: {
        // LD A,E
        GBRT_COUNT_NATIVE(714);
        ctx->a = ctx->e;
        ctx->pc = 0x4007;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4007: L_4007: {
        // ADD A,C
        GBRT_COUNT_NATIVE(714);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4008;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4008: L_4008: {
        // LD E,A
        GBRT_COUNT_NATIVE(714);
        ctx->e = ctx->a;
        ctx->pc = 0x4009;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4009: L_4009: {
        // LD A,D
        GBRT_COUNT_NATIVE(714);
        ctx->a = ctx->d;
        ctx->pc = 0x400A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400A: L_400A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(714);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x400B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400B: L_400B: {
        // LD D,A
        GBRT_COUNT_NATIVE(714);
        ctx->d = ctx->a;
        ctx->pc = 0x400C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400C: L_400C: {
        // DEC HL
        GBRT_COUNT_NATIVE(714);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x400D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400D: L_400D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(714);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x400E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400E: L_400E: {
        // DEC DE
        GBRT_COUNT_NATIVE(714);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x400F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400F: L_400F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(714);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4010: L_4010: {
        // DEC BC
        GBRT_COUNT_NATIVE(714);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4011;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4011: L_4011: {
        // LD A,B
        GBRT_COUNT_NATIVE(714);
        ctx->a = ctx->b;
        ctx->pc = 0x4012;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4012: L_4012: {
        // OR C
        GBRT_COUNT_NATIVE(714);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x4013;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4013: L_4013: {
        // JR NZ,-9
        GBRT_COUNT_NATIVE(714);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x400C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[714] && gb_rom_bank_of(ctx, 0x400C) == 0x04) goto L_400C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4015, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4015: L_4015: {
        // RET
        GBRT_COUNT_NATIVE(714);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4001(gb_context* ctx) { copy_block_backward_region(ctx); }
void func_04_400c(gb_context* ctx) { copy_block_backward_region(ctx); }
void func_04_400e(gb_context* ctx) { copy_block_backward_region(ctx); }
void func_04_4011(gb_context* ctx) { copy_block_backward_region(ctx); }

// ---------------------------------------------------------------------------
// Region clamp_object_x_region: bank 0x04, 29 instruction(s) in 1 routine(s):
//   clamp_object_x_to_screen     0x4016-0x4046  reconstructed
// ---------------------------------------------------------------------------
void func_04_4016(gb_context* ctx) { clamp_object_x_region(ctx); }
static void clamp_object_x_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4016: L_4016: {
        // LD A,(0xDC67)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x4019;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4019: L_4019: {
        // AND A
        GBRT_COUNT_NATIVE(715);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x401A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401A: L_401A: {
        // RET NZ
        GBRT_COUNT_NATIVE(715);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x401B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401B: L_401B: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x401E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401E: L_401E: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(715);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x4020;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4020: L_4020: {
        // JR Z,4
        GBRT_COUNT_NATIVE(715);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4026, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[715] && gb_rom_bank_of(ctx, 0x4026) == 0x04) goto L_4026;
            return;
        }
        gbrt_timed_jump(ctx, 0x4022, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4022: L_4022: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(715);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x4024;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4024: L_4024: {
        // JR NZ,32
        GBRT_COUNT_NATIVE(715);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4046, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[715] && gb_rom_bank_of(ctx, 0x4046) == 0x04) goto L_4046;
            return;
        }
        gbrt_timed_jump(ctx, 0x4026, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4026: L_4026: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4028;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4028: L_4028: {
        // LD L,A
        GBRT_COUNT_NATIVE(715);
        ctx->l = ctx->a;
        ctx->pc = 0x4029;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4029: L_4029: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x402B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x402B: L_402B: {
        // LD H,A
        GBRT_COUNT_NATIVE(715);
        ctx->h = ctx->a;
        ctx->pc = 0x402C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x402C: L_402C: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x402F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x402F: L_402F: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(715);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x4031;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4031: L_4031: {
        // LD E,A
        GBRT_COUNT_NATIVE(715);
        ctx->e = ctx->a;
        ctx->pc = 0x4032;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4032: L_4032: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(715);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x4035;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4035: L_4035: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(715);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4037: L_4037: {
        // LD D,A
        GBRT_COUNT_NATIVE(715);
        ctx->d = ctx->a;
        ctx->pc = 0x4038;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4038: L_4038: {
        // LD A,H
        GBRT_COUNT_NATIVE(715);
        ctx->a = ctx->h;
        ctx->pc = 0x4039;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4039: L_4039: {
        // CP D
        GBRT_COUNT_NATIVE(715);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x403A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403A: L_403A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(715);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x403E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[715] && gb_rom_bank_of(ctx, 0x403E) == 0x04) goto L_403E;
            return;
        }
        gbrt_timed_jump(ctx, 0x403C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403C: L_403C: {
        // LD A,L
        GBRT_COUNT_NATIVE(715);
        ctx->a = ctx->l;
        ctx->pc = 0x403D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403D: L_403D: {
        // CP E
        GBRT_COUNT_NATIVE(715);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x403E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403E: L_403E: {
        // JR C,6
        GBRT_COUNT_NATIVE(715);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4046, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[715] && gb_rom_bank_of(ctx, 0x4046) == 0x04) goto L_4046;
            return;
        }
        gbrt_timed_jump(ctx, 0x4040, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4040: L_4040: {
        // LD A,D
        GBRT_COUNT_NATIVE(715);
        ctx->a = ctx->d;
        ctx->pc = 0x4041;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4041: L_4041: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(715);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4043;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4043: L_4043: {
        // LD A,E
        GBRT_COUNT_NATIVE(715);
        ctx->a = ctx->e;
        ctx->pc = 0x4044;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4044: L_4044: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(715);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4046;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4046: L_4046: {
        // RET
        GBRT_COUNT_NATIVE(715);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4020(gb_context* ctx) { clamp_object_x_region(ctx); }
void func_04_4026(gb_context* ctx) { clamp_object_x_region(ctx); }
void func_04_403e(gb_context* ctx) { clamp_object_x_region(ctx); }
void func_04_4040(gb_context* ctx) { clamp_object_x_region(ctx); }
void func_04_4046(gb_context* ctx) { clamp_object_x_region(ctx); }

// ---------------------------------------------------------------------------
// Region update_object_mark_carried_region: bank 0x04, 31 instruction(s) in 1 routine(s):
//   update_object_mark_carried   0x440C-0x4441  reconstructed
// ---------------------------------------------------------------------------
void func_04_440c(gb_context* ctx) { update_object_mark_carried_region(ctx); }
static void update_object_mark_carried_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x440C: L_440C: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x440E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440E: L_440E: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(716);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x4410;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4410: L_4410: {
        // LD L,A
        GBRT_COUNT_NATIVE(716);
        ctx->l = ctx->a;
        ctx->pc = 0x4411;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4411: L_4411: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4413;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4413: L_4413: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(716);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4415;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4415: L_4415: {
        // LD H,A
        GBRT_COUNT_NATIVE(716);
        ctx->h = ctx->a;
        ctx->pc = 0x4416;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4416: L_4416: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x4418;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4418: L_4418: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(716);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x441A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441A: L_441A: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(716);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4421, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[716] && gb_rom_bank_of(ctx, 0x4421) == 0x04) goto L_4421;
            return;
        }
        gbrt_timed_jump(ctx, 0x441C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441C: L_441C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(716);
        ctx->a = 0x01;
        ctx->pc = 0x441E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441E: L_441E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(716);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x441F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441F: L_441F: {
        // JR 24
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_jump(ctx, 0x4439, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[716] && gb_rom_bank_of(ctx, 0x4439) == 0x04) goto L_4439;
        return;
    }
    case 0x4421: L_4421: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4423;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4423: L_4423: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(716);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x4425;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4425: L_4425: {
        // LD E,A
        GBRT_COUNT_NATIVE(716);
        ctx->e = ctx->a;
        ctx->pc = 0x4426;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4426: L_4426: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4428;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4428: L_4428: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(716);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x442A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442A: L_442A: {
        // LD D,A
        GBRT_COUNT_NATIVE(716);
        ctx->d = ctx->a;
        ctx->pc = 0x442B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442B: L_442B: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_call(ctx, 0x14B3, 0x442E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x442E: L_442E: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(716);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x4430;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4430: L_4430: {
        // CP E
        GBRT_COUNT_NATIVE(716);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4431;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4431: L_4431: {
        // JR Z,4
        GBRT_COUNT_NATIVE(716);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4437, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[716] && gb_rom_bank_of(ctx, 0x4437) == 0x04) goto L_4437;
            return;
        }
        gbrt_timed_jump(ctx, 0x4433, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4433: L_4433: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(716);
        ctx->a = 0x01;
        ctx->pc = 0x4435;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4435: L_4435: {
        // JR 1
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_jump(ctx, 0x4438, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[716] && gb_rom_bank_of(ctx, 0x4438) == 0x04) goto L_4438;
        return;
    }
    case 0x4437: L_4437: {
        // XOR A
        GBRT_COUNT_NATIVE(716);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4438;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4438: L_4438: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(716);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4439: L_4439: {
        // PUSH HL
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x443A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443A: L_443A: {
        // CALL 0x444B
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_call(ctx, 0x444B, 0x443D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x444B) == 0x04) return func_04_444b(ctx);
        return;
    }
    case 0x443D: L_443D: {
        // POP HL
        GBRT_COUNT_NATIVE(716);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x443E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443E: L_443E: {
        // JP NC,0x3457
        GBRT_COUNT_NATIVE(716);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x3457, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x4441, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4441: L_4441: {
        // RET
        GBRT_COUNT_NATIVE(716);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4421(gb_context* ctx) { update_object_mark_carried_region(ctx); }
void func_04_4437(gb_context* ctx) { update_object_mark_carried_region(ctx); }
void func_04_4438(gb_context* ctx) { update_object_mark_carried_region(ctx); }
void func_04_4439(gb_context* ctx) { update_object_mark_carried_region(ctx); }
void func_04_443d(gb_context* ctx) { update_object_mark_carried_region(ctx); }

// ---------------------------------------------------------------------------
// Region update_object_then_despawn_region: bank 0x04, 5 instruction(s) in 1 routine(s):
//   update_object_then_despawn   0x4442-0x444A  reconstructed
// ---------------------------------------------------------------------------
void func_04_4442(gb_context* ctx) { update_object_then_despawn_region(ctx); }
static void update_object_then_despawn_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4442: L_4442: {
        // PUSH HL
        GBRT_COUNT_NATIVE(717);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4443;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4443: L_4443: {
        // CALL 0x444B
        GBRT_COUNT_NATIVE(717);
        gbrt_timed_call(ctx, 0x444B, 0x4446);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x444B) == 0x04) return func_04_444b(ctx);
        return;
    }
    case 0x4446: L_4446: {
        // POP HL
        GBRT_COUNT_NATIVE(717);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4447;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4447: L_4447: {
        // JP NC,0x3457
        GBRT_COUNT_NATIVE(717);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x3457, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x444A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444A: L_444A: {
        // RET
        GBRT_COUNT_NATIVE(717);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4443(gb_context* ctx) { update_object_then_despawn_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_record_update_region: bank 0x04, 192 instruction(s) in 2 routine(s):
//   object_record_update         0x444B-0x459C  reconstructed
//   object_record_update_settled 0x45A3-0x45AC  reconstructed
// ---------------------------------------------------------------------------
void func_04_444b(gb_context* ctx) { object_record_update_region(ctx); }
static void object_record_update_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x444B: L_444B: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x423C, 0x444E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x444E: L_444E: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x3416, 0x4451);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x4451: L_4451: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x5B76, 0x4454);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4454: L_4454: {
        // LD DE,0xDD42
        GBRT_COUNT_NATIVE(718);
        ctx->de = 0xDD42;
        ctx->pc = 0x4457;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4457: L_4457: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4459;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4459: L_4459: {
        // SUB E
        GBRT_COUNT_NATIVE(718);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x445A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445A: L_445A: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x445B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445B: L_445B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x445D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445D: L_445D: {
        // SBC A,D
        GBRT_COUNT_NATIVE(718);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x445E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445E: L_445E: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x445F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445F: L_445F: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x14C2, 0x4462);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[152] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x4462: L_4462: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x4464;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4464: L_4464: {
        // CP L
        GBRT_COUNT_NATIVE(718);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x4465;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4465: L_4465: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4470, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4470) == 0x04) goto L_4470;
            return;
        }
        gbrt_timed_jump(ctx, 0x4467, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4467: L_4467: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(718);
        ctx->a = 0x01;
        ctx->pc = 0x4469;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4469: L_4469: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x446B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446B: L_446B: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x5BAB, 0x446E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x446E: L_446E: {
        // SCF
        GBRT_COUNT_NATIVE(718);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x446F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446F: L_446F: {
        // RET
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4470: L_4470: {
        // PUSH HL
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4471;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4471: L_4471: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4473: L_4473: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x4474;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4474: L_4474: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4476: L_4476: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x4477;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4477: L_4477: {
        // RLCA
        GBRT_COUNT_NATIVE(718);
        gb_rlca(ctx);
        ctx->pc = 0x4478;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4478: L_4478: {
        // JP C,0x4593
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4593, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4593) == 0x04) goto L_4593;
            return;
        }
        gbrt_timed_jump(ctx, 0x447B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447B: L_447B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x447D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447D: L_447D: {
        // LD E,A
        GBRT_COUNT_NATIVE(718);
        ctx->e = ctx->a;
        ctx->pc = 0x447E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447E: L_447E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4480;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4480: L_4480: {
        // LD D,A
        GBRT_COUNT_NATIVE(718);
        ctx->d = ctx->a;
        ctx->pc = 0x4481;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4481: L_4481: {
        // CALL 0x429C
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x429C, 0x4484);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x429C) == 0x04) return func_04_429c(ctx);
        return;
    }
    case 0x4484: L_4484: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4486: L_4486: {
        // AND A
        GBRT_COUNT_NATIVE(718);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4487;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4487: L_4487: {
        // JR Z,97
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44EA) == 0x04) goto L_44EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x4489, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4489: L_4489: {
        // XOR A
        GBRT_COUNT_NATIVE(718);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x448A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448A: L_448A: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x448C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448C: L_448C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x448D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448D: L_448D: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(718);
        ctx->a = 0x10;
        ctx->pc = 0x448F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448F: L_448F: {
        // LDH (0xFFE6),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFE6, ctx->a, 12);
        ctx->pc = 0x4491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4491: L_4491: {
        // LDH (0xFFE7),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFE7, ctx->a, 12);
        ctx->pc = 0x4493;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4493: L_4493: {
        // XOR A
        GBRT_COUNT_NATIVE(718);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4494;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4494: L_4494: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x4496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4496: L_4496: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(718);
        ctx->a = 0x28;
        ctx->pc = 0x4498;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4498: L_4498: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x449A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449A: L_449A: {
        // CALL 0x2F34
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x2F34, 0x449D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x2F34) == 0x00) return func_2f34(ctx);
        return;
    }
    case 0x449D: L_449D: {
        // JR NC,20
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x44B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44B3) == 0x04) goto L_44B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x449F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449F: L_449F: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x44A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A1: L_44A1: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x44A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A3: L_44A3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x44A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A5: L_44A5: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x44A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A7: L_44A7: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x44A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A9: L_44A9: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(718);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x44AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AB: L_44AB: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x44AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AD: L_44AD: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x44AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AF: L_44AF: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(718);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x44B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B1: L_44B1: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x44B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B3: L_44B3: {
        // POP HL
        GBRT_COUNT_NATIVE(718);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x44B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B4: L_44B4: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x44B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B6: L_44B6: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x44B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B7: L_44B7: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x44B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B9: L_44B9: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x44BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BA: L_44BA: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x44BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BC: L_44BC: {
        // LD E,A
        GBRT_COUNT_NATIVE(718);
        ctx->e = ctx->a;
        ctx->pc = 0x44BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BD: L_44BD: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x44BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BF: L_44BF: {
        // LD D,A
        GBRT_COUNT_NATIVE(718);
        ctx->d = ctx->a;
        ctx->pc = 0x44C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C0: L_44C0: {
        // CALL 0x429C
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x429C, 0x44C3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x429C) == 0x04) return func_04_429c(ctx);
        return;
    }
    case 0x44C3: L_44C3: {
        // LD A,(0xC2EB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EB, 16);
        ctx->pc = 0x44C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C6: L_44C6: {
        // LD C,A
        GBRT_COUNT_NATIVE(718);
        ctx->c = ctx->a;
        ctx->pc = 0x44C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C7: L_44C7: {
        // LD A,(0xDFE2)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE2, 16);
        ctx->pc = 0x44CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CA: L_44CA: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x44CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CB: L_44CB: {
        // JR Z,8
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44D5) == 0x04) goto L_44D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x44CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CD: L_44CD: {
        // JR NC,12
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x44DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44DB) == 0x04) goto L_44DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x44CF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CF: L_44CF: {
        // LD A,(0xDFE3)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE3, 16);
        ctx->pc = 0x44D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D2: L_44D2: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x44D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D3: L_44D3: {
        // JR C,6
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x44DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44DB) == 0x04) goto L_44DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x44D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D5: L_44D5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(718);
        ctx->a = 0x01;
        ctx->pc = 0x44D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D7: L_44D7: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x44D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D9: L_44D9: {
        // JR 15
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x44EA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x44EA) == 0x04) goto L_44EA;
        return;
    }
    case 0x44DB: L_44DB: {
        // DEC C
        GBRT_COUNT_NATIVE(718);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x44DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DC: L_44DC: {
        // JR Z,12
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x44EA) == 0x04) goto L_44EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x44DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DE: L_44DE: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x44E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E1: L_44E1: {
        // ADD A,L
        GBRT_COUNT_NATIVE(718);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x44E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E2: L_44E2: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x44E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E3: L_44E3: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x44E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E6: L_44E6: {
        // ADC A,H
        GBRT_COUNT_NATIVE(718);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x44E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E7: L_44E7: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x44E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E8: L_44E8: {
        // JR -35
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x44C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x44C7) == 0x04) goto L_44C7;
        return;
    }
    case 0x44EA: L_44EA: {
        // XOR A
        GBRT_COUNT_NATIVE(718);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x44EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EB: L_44EB: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x44ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44ED: L_44ED: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x44EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EF: L_44EF: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x44F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F0: L_44F0: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x44F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F2: L_44F2: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x44F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F3: L_44F3: {
        // LD A,(0xC2EB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EB, 16);
        ctx->pc = 0x44F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F6: L_44F6: {
        // LD C,A
        GBRT_COUNT_NATIVE(718);
        ctx->c = ctx->a;
        ctx->pc = 0x44F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F7: L_44F7: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x44F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F9: L_44F9: {
        // AND A
        GBRT_COUNT_NATIVE(718);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x44FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FA: L_44FA: {
        // LD A,(0xDFE3)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE3, 16);
        ctx->pc = 0x44FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FD: L_44FD: {
        // JR Z,3
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4502, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4502) == 0x04) goto L_4502;
            return;
        }
        gbrt_timed_jump(ctx, 0x44FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FF: L_44FF: {
        // LD A,(0xDFE1)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE1, 16);
        ctx->pc = 0x4502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4502: L_4502: {
        // LD B,A
        GBRT_COUNT_NATIVE(718);
        ctx->b = ctx->a;
        ctx->pc = 0x4503;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4503: L_4503: {
        // LD A,C
        GBRT_COUNT_NATIVE(718);
        ctx->a = ctx->c;
        ctx->pc = 0x4504;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4504: L_4504: {
        // CP 0x01
        GBRT_COUNT_NATIVE(718);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x4506;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4506: L_4506: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x450F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x450F) == 0x04) goto L_450F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4508, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4508: L_4508: {
        // LD A,B
        GBRT_COUNT_NATIVE(718);
        ctx->a = ctx->b;
        ctx->pc = 0x4509;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4509: L_4509: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x450A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450A: L_450A: {
        // JP NC,0x4597
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4597, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4597) == 0x04) goto L_4597;
            return;
        }
        gbrt_timed_jump(ctx, 0x450D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450D: L_450D: {
        // JR 25
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x4528, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x4528) == 0x04) goto L_4528;
        return;
    }
    case 0x450F: L_450F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4510;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4510: L_4510: {
        // CP 0x28
        GBRT_COUNT_NATIVE(718);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x4512;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4512: L_4512: {
        // JR C,5
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4519, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4519) == 0x04) goto L_4519;
            return;
        }
        gbrt_timed_jump(ctx, 0x4514, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4514: L_4514: {
        // LD A,B
        GBRT_COUNT_NATIVE(718);
        ctx->a = ctx->b;
        ctx->pc = 0x4515;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4515: L_4515: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4516: L_4516: {
        // JP NC,0x4597
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4597, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4597) == 0x04) goto L_4597;
            return;
        }
        gbrt_timed_jump(ctx, 0x4519, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4519: L_4519: {
        // DEC C
        GBRT_COUNT_NATIVE(718);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x451A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451A: L_451A: {
        // JR Z,12
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4528, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4528) == 0x04) goto L_4528;
            return;
        }
        gbrt_timed_jump(ctx, 0x451C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451C: L_451C: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x451F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451F: L_451F: {
        // ADD A,L
        GBRT_COUNT_NATIVE(718);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x4520;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4520: L_4520: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x4521;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4521: L_4521: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x4524;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4524: L_4524: {
        // ADC A,H
        GBRT_COUNT_NATIVE(718);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x4525;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4525: L_4525: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x4526;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4526: L_4526: {
        // JR -25
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x450F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x450F) == 0x04) goto L_450F;
        return;
    }
    case 0x4528: L_4528: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x452A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452A: L_452A: {
        // AND A
        GBRT_COUNT_NATIVE(718);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x452B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452B: L_452B: {
        // JP Z,0x4552
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4552, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4552) == 0x04) goto L_4552;
            return;
        }
        gbrt_timed_jump(ctx, 0x452E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452E: L_452E: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x4530;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4530: L_4530: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x4531;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4531: L_4531: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x4533;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4533: L_4533: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x4534;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4534: L_4534: {
        // LD A,(0xC2EB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EB, 16);
        ctx->pc = 0x4537;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4537: L_4537: {
        // LD E,A
        GBRT_COUNT_NATIVE(718);
        ctx->e = ctx->a;
        ctx->pc = 0x4538;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4538: L_4538: {
        // LD A,(0xDFE3)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE3, 16);
        ctx->pc = 0x453B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453B: L_453B: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x453C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453C: L_453C: {
        // JP NC,0x4552
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4552, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4552) == 0x04) goto L_4552;
            return;
        }
        gbrt_timed_jump(ctx, 0x453F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453F: L_453F: {
        // DEC E
        GBRT_COUNT_NATIVE(718);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x4540;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4540: L_4540: {
        // JP Z,0x454F
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x454F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x454F) == 0x04) goto L_454F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4543, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4543: L_4543: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x4546;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4546: L_4546: {
        // ADD A,L
        GBRT_COUNT_NATIVE(718);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x4547;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4547: L_4547: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x4548;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4548: L_4548: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x454B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454B: L_454B: {
        // ADC A,H
        GBRT_COUNT_NATIVE(718);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x454C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454C: L_454C: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x454D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454D: L_454D: {
        // JR -23
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x4538, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x4538) == 0x04) goto L_4538;
        return;
    }
    case 0x454F: L_454F: {
        // XOR A
        GBRT_COUNT_NATIVE(718);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4550;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4550: L_4550: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4552: L_4552: {
        // POP HL
        GBRT_COUNT_NATIVE(718);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4553;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4553: L_4553: {
        // LD A,(0xC2EB)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EB, 16);
        ctx->pc = 0x4556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4556: L_4556: {
        // DEC A
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4557;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4557: L_4557: {
        // JR Z,31
        GBRT_COUNT_NATIVE(718);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4578, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4578) == 0x04) goto L_4578;
            return;
        }
        gbrt_timed_jump(ctx, 0x4559, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4559: L_4559: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x455B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455B: L_455B: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(718);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x455D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455D: L_455D: {
        // LD E,A
        GBRT_COUNT_NATIVE(718);
        ctx->e = ctx->a;
        ctx->pc = 0x455E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455E: L_455E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4560;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4560: L_4560: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(718);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4562;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4562: L_4562: {
        // LD D,A
        GBRT_COUNT_NATIVE(718);
        ctx->d = ctx->a;
        ctx->pc = 0x4563;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4563: L_4563: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4565;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4565: L_4565: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x4566;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4566: L_4566: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4568;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4568: L_4568: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x4569;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4569: L_4569: {
        // CALL 0x429C
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x429C, 0x456C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x429C) == 0x04) return func_04_429c(ctx);
        return;
    }
    case 0x456C: L_456C: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x456E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456E: L_456E: {
        // LD L,A
        GBRT_COUNT_NATIVE(718);
        ctx->l = ctx->a;
        ctx->pc = 0x456F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456F: L_456F: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x4571;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4571: L_4571: {
        // LD H,A
        GBRT_COUNT_NATIVE(718);
        ctx->h = ctx->a;
        ctx->pc = 0x4572;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4572: L_4572: {
        // LD A,(0xDFE0)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE0, 16);
        ctx->pc = 0x4575;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4575: L_4575: {
        // CP (HL)
        GBRT_COUNT_NATIVE(718);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4576;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4576: L_4576: {
        // JR NC,10
        GBRT_COUNT_NATIVE(718);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4582, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[718] && gb_rom_bank_of(ctx, 0x4582) == 0x04) goto L_4582;
            return;
        }
        gbrt_timed_jump(ctx, 0x4578, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4578: L_4578: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(718);
        ctx->b = 0x02;
        ctx->pc = 0x457A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457A: L_457A: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x3382, 0x457D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x457D: L_457D: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x5BAB, 0x4580);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4580: L_4580: {
        // XOR A
        GBRT_COUNT_NATIVE(718);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4581;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4581: L_4581: {
        // RET
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4582: L_4582: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4584: L_4584: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(718);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x4586;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4586: L_4586: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4588: L_4588: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(718);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x458A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458A: L_458A: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(718);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x458C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458C: L_458C: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(718);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x458E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458E: L_458E: {
        // CALL 0x2FB9
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x2FB9, 0x4591);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[227] && gb_rom_bank_of(ctx, 0x2FB9) == 0x00) return func_2fb9(ctx);
        return;
    }
    case 0x4591: L_4591: {
        // JR 16
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x45A3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[719] && gb_rom_bank_of(ctx, 0x45A3) == 0x04) goto L_45A3;
        return;
    }
    case 0x4593: L_4593: {
        // POP HL
        GBRT_COUNT_NATIVE(718);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4594;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4594: L_4594: {
        // JP 0x4578
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x4578, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[718] && gb_rom_bank_of(ctx, 0x4578) == 0x04) goto L_4578;
        return;
    }
    case 0x4597: L_4597: {
        // CALL 0x2FB9
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_call(ctx, 0x2FB9, 0x459A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[227] && gb_rom_bank_of(ctx, 0x2FB9) == 0x00) return func_2fb9(ctx);
        return;
    }
    case 0x459A: L_459A: {
        // POP HL
        GBRT_COUNT_NATIVE(718);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x459B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459B: L_459B: {
        // JR 6
        GBRT_COUNT_NATIVE(718);
        gbrt_timed_jump(ctx, 0x45A3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[719] && gb_rom_bank_of(ctx, 0x45A3) == 0x04) goto L_45A3;
        return;
    }
    case 0x45A3: L_45A3: {
        // XOR A
        GBRT_COUNT_NATIVE(719);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x45A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A4: L_45A4: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(719);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x45A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A6: L_45A6: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(719);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x45A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A8: L_45A8: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(719);
        gbrt_timed_call(ctx, 0x5BAB, 0x45AB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x45AB: L_45AB: {
        // XOR A
        GBRT_COUNT_NATIVE(719);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x45AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AC: L_45AC: {
        // RET
        GBRT_COUNT_NATIVE(719);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_445f(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4470(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44b1(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44b3(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44c7(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44d5(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44db(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44ea(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_44f0(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4502(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_450f(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4519(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_451a(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4528(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4538(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_454f(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4552(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4572(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4578(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_457d(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4582(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4588(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4593(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_4597(gb_context* ctx) { object_record_update_region(ctx); }
void func_04_45a3(gb_context* ctx) { object_record_update_region(ctx); }

// ---------------------------------------------------------------------------
// Region left_runner_region: bank 0x04, 395 instruction(s) in 7 routine(s):
//   left_runner_object_behaviour 0x4B43-0x4BEA  reconstructed
//   left_runner_strike_change    0x4BEB-0x4BF9  reconstructed
//   left_runner_states           0x4BFA-0x4C43  reconstructed
//   left_runner_near_test        0x4C46-0x4CF5  reconstructed
//   left_runner_copy             0x6B43-0x6BEA  reconstructed
//   left_runner_strike_change_copy 0x6BEB-0x6BF9  reconstructed
//   left_runner_states_copy      0x6BFA-0x6C43  reconstructed
// ---------------------------------------------------------------------------
static void left_runner_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B81: L_4B81: {
        // CP (HL)
        GBRT_COUNT_NATIVE(720);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B82: L_4B82: {
        // JR Z,8
        GBRT_COUNT_NATIVE(720);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[720] && gb_rom_bank_of(ctx, 0x4B8C) == 0x04) goto L_4B8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B84: L_4B84: {
        // JR NC,18
        GBRT_COUNT_NATIVE(720);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[720] && gb_rom_bank_of(ctx, 0x4B98) == 0x04) goto L_4B98;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B86, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B86: L_4B86: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x4B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B89: L_4B89: {
        // CP (HL)
        GBRT_COUNT_NATIVE(720);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8A: L_4B8A: {
        // JR C,12
        GBRT_COUNT_NATIVE(720);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[720] && gb_rom_bank_of(ctx, 0x4B98) == 0x04) goto L_4B98;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8C: L_4B8C: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8E: L_4B8E: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(720);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4B90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B90: L_4B90: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4B92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B92: L_4B92: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B94: L_4B94: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(720);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4B96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B96: L_4B96: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B98: L_4B98: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9A: L_4B9A: {
        // CP 0x03
        GBRT_COUNT_NATIVE(720);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x4B9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9C: L_4B9C: {
        // JP NC,0x4BA2
        GBRT_COUNT_NATIVE(720);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4BA2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[720] && gb_rom_bank_of(ctx, 0x4BA2) == 0x04) goto L_4BA2;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B9F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9F: L_4B9F: {
        // CALL 0x4D0B
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_call(ctx, 0x4D0B, 0x4BA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[761] && gb_rom_bank_of(ctx, 0x4D0B) == 0x04) return func_04_4d0b(ctx);
        return;
    }
    case 0x4BA2: L_4BA2: {
        // CALL 0x4CF6
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_call(ctx, 0x4CF6, 0x4BA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[759] && gb_rom_bank_of(ctx, 0x4CF6) == 0x04) return func_04_4cf6(ctx);
        return;
    }
    case 0x4BA5: L_4BA5: {
        // JR NC,117
        GBRT_COUNT_NATIVE(720);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4C1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4C1C) == 0x04) goto L_4C1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA7: L_4BA7: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x4BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA9: L_4BA9: {
        // LD H,A
        GBRT_COUNT_NATIVE(720);
        ctx->h = ctx->a;
        ctx->pc = 0x4BAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAA: L_4BAA: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x4BAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAC: L_4BAC: {
        // LD L,A
        GBRT_COUNT_NATIVE(720);
        ctx->l = ctx->a;
        ctx->pc = 0x4BAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAD: L_4BAD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4BAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAE: L_4BAE: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x4BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB0: L_4BB0: {
        // LD H,A
        GBRT_COUNT_NATIVE(720);
        ctx->h = ctx->a;
        ctx->pc = 0x4BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB1: L_4BB1: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x4BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB3: L_4BB3: {
        // LD L,A
        GBRT_COUNT_NATIVE(720);
        ctx->l = ctx->a;
        ctx->pc = 0x4BB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB4: L_4BB4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4BB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB5: L_4BB5: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x4BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB7: L_4BB7: {
        // LD H,A
        GBRT_COUNT_NATIVE(720);
        ctx->h = ctx->a;
        ctx->pc = 0x4BB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB8: L_4BB8: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x4BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBA: L_4BBA: {
        // LD L,A
        GBRT_COUNT_NATIVE(720);
        ctx->l = ctx->a;
        ctx->pc = 0x4BBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBB: L_4BBB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBC: L_4BBC: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x4BBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBE: L_4BBE: {
        // LD H,A
        GBRT_COUNT_NATIVE(720);
        ctx->h = ctx->a;
        ctx->pc = 0x4BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBF: L_4BBF: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x4BC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC1: L_4BC1: {
        // LD L,A
        GBRT_COUNT_NATIVE(720);
        ctx->l = ctx->a;
        ctx->pc = 0x4BC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC2: L_4BC2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC3: L_4BC3: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(720);
        gbrt_timed_call(ctx, 0x4DA5, 0x4BC6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x4BC6: L_4BC6: {
        // OR A
        GBRT_COUNT_NATIVE(720);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4BC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC7: L_4BC7: {
        // JR Z,52
        GBRT_COUNT_NATIVE(720);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4BFD) == 0x04) goto L_4BFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BC9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC9: L_4BC9: {
        // POP HL
        GBRT_COUNT_NATIVE(720);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCA: L_4BCA: {
        // LD A,L
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->l;
        ctx->pc = 0x4BCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCB: L_4BCB: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCD: L_4BCD: {
        // LD A,H
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->h;
        ctx->pc = 0x4BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCE: L_4BCE: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD0: L_4BD0: {
        // POP HL
        GBRT_COUNT_NATIVE(720);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD1: L_4BD1: {
        // LD A,L
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->l;
        ctx->pc = 0x4BD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD2: L_4BD2: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4BD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD4: L_4BD4: {
        // LD A,H
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->h;
        ctx->pc = 0x4BD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD5: L_4BD5: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD7: L_4BD7: {
        // POP HL
        GBRT_COUNT_NATIVE(720);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD8: L_4BD8: {
        // LD A,L
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->l;
        ctx->pc = 0x4BD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD9: L_4BD9: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4BDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDB: L_4BDB: {
        // LD A,H
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->h;
        ctx->pc = 0x4BDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDC: L_4BDC: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4BDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDE: L_4BDE: {
        // POP HL
        GBRT_COUNT_NATIVE(720);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDF: L_4BDF: {
        // LD A,L
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->l;
        ctx->pc = 0x4BE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE0: L_4BE0: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE2: L_4BE2: {
        // LD A,H
        GBRT_COUNT_NATIVE(720);
        ctx->a = ctx->h;
        ctx->pc = 0x4BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE3: L_4BE3: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(720);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE5: L_4BE5: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(720);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE7: L_4BE7: {
        // LD C,A
        GBRT_COUNT_NATIVE(720);
        ctx->c = ctx->a;
        ctx->pc = 0x4BE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE8: L_4BE8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(720);
        ctx->a = 0x02;
        ctx->pc = 0x4BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEA: L_4BEA: {
        // SUB C
        GBRT_COUNT_NATIVE(720);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4BEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[721]) return;
        [[fallthrough]];
    }
    case 0x4BEB: L_4BEB: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(721);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4BED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BED: L_4BED: {
        // JP NZ,0x4BFA
        GBRT_COUNT_NATIVE(721);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BFA, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4BFA) == 0x04) goto L_4BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BF0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF0: L_4BF0: {
        // ADD A,C
        GBRT_COUNT_NATIVE(721);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4BF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF1: L_4BF1: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(721);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF3: L_4BF3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(721);
        ctx->a = 0x01;
        ctx->pc = 0x4BF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF5: L_4BF5: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(721);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF7: L_4BF7: {
        // JP 0x4BFA
        GBRT_COUNT_NATIVE(721);
        gbrt_timed_jump(ctx, 0x4BFA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4BFA) == 0x04) goto L_4BFA;
        return;
    }
    case 0x4BFA: L_4BFA: {
        // JP 0x4C1C
        GBRT_COUNT_NATIVE(722);
        gbrt_timed_jump(ctx, 0x4C1C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4C1C) == 0x04) goto L_4C1C;
        return;
    }
    case 0x4BFD: L_4BFD: {
        // POP HL
        GBRT_COUNT_NATIVE(722);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFE: L_4BFE: {
        // LD A,L
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->l;
        ctx->pc = 0x4BFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFF: L_4BFF: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C01: L_4C01: {
        // LD A,H
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->h;
        ctx->pc = 0x4C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C02: L_4C02: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4C04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C04: L_4C04: {
        // POP HL
        GBRT_COUNT_NATIVE(722);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C05: L_4C05: {
        // LD A,L
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->l;
        ctx->pc = 0x4C06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C06: L_4C06: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C08: L_4C08: {
        // LD A,H
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->h;
        ctx->pc = 0x4C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C09: L_4C09: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4C0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0B: L_4C0B: {
        // POP HL
        GBRT_COUNT_NATIVE(722);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0C: L_4C0C: {
        // LD A,L
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->l;
        ctx->pc = 0x4C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0D: L_4C0D: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0F: L_4C0F: {
        // LD A,H
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->h;
        ctx->pc = 0x4C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C10: L_4C10: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4C12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C12: L_4C12: {
        // POP HL
        GBRT_COUNT_NATIVE(722);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C13: L_4C13: {
        // LD A,L
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->l;
        ctx->pc = 0x4C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C14: L_4C14: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4C16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C16: L_4C16: {
        // LD A,H
        GBRT_COUNT_NATIVE(722);
        ctx->a = ctx->h;
        ctx->pc = 0x4C17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C17: L_4C17: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4C19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C19: L_4C19: {
        // JP 0x4C1C
        GBRT_COUNT_NATIVE(722);
        gbrt_timed_jump(ctx, 0x4C1C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4C1C) == 0x04) goto L_4C1C;
        return;
    }
    case 0x4C1C: L_4C1C: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1E: L_4C1E: {
        // AND A
        GBRT_COUNT_NATIVE(722);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1F: L_4C1F: {
        // JP Z,0x4C46
        GBRT_COUNT_NATIVE(722);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C46, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[723] && gb_rom_bank_of(ctx, 0x4C46) == 0x04) goto L_4C46;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C22, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C22: L_4C22: {
        // CP 0x05
        GBRT_COUNT_NATIVE(722);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x4C24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C24: L_4C24: {
        // JP Z,0x4C3B
        GBRT_COUNT_NATIVE(722);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C3B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4C3B) == 0x04) goto L_4C3B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C27, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C27: L_4C27: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x4C29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C29: L_4C29: {
        // DEC A
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4C2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2A: L_4C2A: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2C: L_4C2C: {
        // JP NZ,0x4CCC
        GBRT_COUNT_NATIVE(722);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CCC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C2F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2F: L_4C2F: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4C31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C31: L_4C31: {
        // INC A
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4C32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C32: L_4C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C34: L_4C34: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(722);
        ctx->a = 0x12;
        ctx->pc = 0x4C36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C36: L_4C36: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4C38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C38: L_4C38: {
        // JP 0x4CCC
        GBRT_COUNT_NATIVE(722);
        gbrt_timed_jump(ctx, 0x4CCC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
        return;
    }
    case 0x4C3B: L_4C3B: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(722);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x4C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3D: L_4C3D: {
        // OR 0x04
        GBRT_COUNT_NATIVE(722);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x4C3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3F: L_4C3F: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(722);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C41: L_4C41: {
        // JP 0x4CCC
        GBRT_COUNT_NATIVE(722);
        gbrt_timed_jump(ctx, 0x4CCC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
        return;
    }
    case 0x4C46: L_4C46: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x4C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C48: L_4C48: {
        // LD H,A
        GBRT_COUNT_NATIVE(723);
        ctx->h = ctx->a;
        ctx->pc = 0x4C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C49: L_4C49: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x4C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4B: L_4C4B: {
        // LD L,A
        GBRT_COUNT_NATIVE(723);
        ctx->l = ctx->a;
        ctx->pc = 0x4C4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4C: L_4C4C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4D: L_4C4D: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x4C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4F: L_4C4F: {
        // LD H,A
        GBRT_COUNT_NATIVE(723);
        ctx->h = ctx->a;
        ctx->pc = 0x4C50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C50: L_4C50: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x4C52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C52: L_4C52: {
        // LD L,A
        GBRT_COUNT_NATIVE(723);
        ctx->l = ctx->a;
        ctx->pc = 0x4C53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C53: L_4C53: {
        // PUSH HL
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4C54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C54: L_4C54: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x4C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C56: L_4C56: {
        // LD H,A
        GBRT_COUNT_NATIVE(723);
        ctx->h = ctx->a;
        ctx->pc = 0x4C57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C57: L_4C57: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x4C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C59: L_4C59: {
        // LD L,A
        GBRT_COUNT_NATIVE(723);
        ctx->l = ctx->a;
        ctx->pc = 0x4C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5A: L_4C5A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5B: L_4C5B: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x4C5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5D: L_4C5D: {
        // LD H,A
        GBRT_COUNT_NATIVE(723);
        ctx->h = ctx->a;
        ctx->pc = 0x4C5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5E: L_4C5E: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x4C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C60: L_4C60: {
        // LD L,A
        GBRT_COUNT_NATIVE(723);
        ctx->l = ctx->a;
        ctx->pc = 0x4C61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C61: L_4C61: {
        // PUSH HL
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C62: L_4C62: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C64: L_4C64: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C66: L_4C66: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C68: L_4C68: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6A: L_4C6A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6C: L_4C6C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6E: L_4C6E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C70: L_4C70: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C72: L_4C72: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4C74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C74: L_4C74: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(723);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x4C76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C76: L_4C76: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4C78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C78: L_4C78: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4C7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7A: L_4C7A: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(723);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4C7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7C: L_4C7C: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7E: L_4C7E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C80: L_4C80: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(723);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4C82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C82: L_4C82: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C84: L_4C84: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C86: L_4C86: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(723);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4C88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C88: L_4C88: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8A: L_4C8A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8C: L_4C8C: {
        // ADD A,0xCE
        GBRT_COUNT_NATIVE(723);
        gb_add8(ctx, 0xCE);
        ctx->pc = 0x4C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8E: L_4C8E: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C90: L_4C90: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C92: L_4C92: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(723);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C94: L_4C94: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C96: L_4C96: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C98: L_4C98: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(723);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x4C9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9A: L_4C9A: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9C: L_4C9C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(723);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9E: L_4C9E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(723);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA0: L_4CA0: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA2: L_4CA2: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_call(ctx, 0x1A71, 0x4CA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x4CA5: L_4CA5: {
        // OR A
        GBRT_COUNT_NATIVE(723);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4CA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA6: L_4CA6: {
        // JR Z,43
        GBRT_COUNT_NATIVE(723);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[723] && gb_rom_bank_of(ctx, 0x4CD3) == 0x04) goto L_4CD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA8: L_4CA8: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA9: L_4CA9: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAA: L_4CAA: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAC: L_4CAC: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAD: L_4CAD: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4CAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAF: L_4CAF: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB0: L_4CB0: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB1: L_4CB1: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB3: L_4CB3: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB4: L_4CB4: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB6: L_4CB6: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB7: L_4CB7: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB8: L_4CB8: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBA: L_4CBA: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBB: L_4CBB: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4CBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBD: L_4CBD: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBE: L_4CBE: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBF: L_4CBF: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC1: L_4CC1: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC2: L_4CC2: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC4: L_4CC4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(723);
        ctx->a = 0x01;
        ctx->pc = 0x4CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC6: L_4CC6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4CC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC8: L_4CC8: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(723);
        ctx->a = 0x12;
        ctx->pc = 0x4CCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCA: L_4CCA: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCC: L_4CCC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_call(ctx, 0x5BAB, 0x4CCF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4CCF: L_4CCF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_call(ctx, 0x3457, 0x4CD2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x4CD2: L_4CD2: {
        // RET
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4CD3: L_4CD3: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD4: L_4CD4: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD5: L_4CD5: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4CD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD7: L_4CD7: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD8: L_4CD8: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDA: L_4CDA: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDB: L_4CDB: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDC: L_4CDC: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDE: L_4CDE: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDF: L_4CDF: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE1: L_4CE1: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE2: L_4CE2: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE3: L_4CE3: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE5: L_4CE5: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE6: L_4CE6: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE8: L_4CE8: {
        // POP HL
        GBRT_COUNT_NATIVE(723);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE9: L_4CE9: {
        // LD A,L
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->l;
        ctx->pc = 0x4CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEA: L_4CEA: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEC: L_4CEC: {
        // LD A,H
        GBRT_COUNT_NATIVE(723);
        ctx->a = ctx->h;
        ctx->pc = 0x4CED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CED: L_4CED: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(723);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4CEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEF: L_4CEF: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_call(ctx, 0x5BAB, 0x4CF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4CF2: L_4CF2: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_call(ctx, 0x3457, 0x4CF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x4CF5: L_4CF5: {
        // RET
        GBRT_COUNT_NATIVE(723);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B43: L_6B43: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_call(ctx, 0x5B76, 0x6B46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6B46: L_6B46: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B48: L_6B48: {
        // AND 0x01
        GBRT_COUNT_NATIVE(724);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x6B4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4A: L_6B4A: {
        // JR NZ,76
        GBRT_COUNT_NATIVE(724);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[724] && gb_rom_bank_of(ctx, 0x6B98) == 0x04) goto L_6B98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4C: L_6B4C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(724);
        ctx->a = 0x01;
        ctx->pc = 0x6B4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4E: L_6B4E: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6B50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B50: L_6B50: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B52: L_6B52: {
        // LD L,A
        GBRT_COUNT_NATIVE(724);
        ctx->l = ctx->a;
        ctx->pc = 0x6B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B53: L_6B53: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6B55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B55: L_6B55: {
        // LD H,A
        GBRT_COUNT_NATIVE(724);
        ctx->h = ctx->a;
        ctx->pc = 0x6B56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B56: L_6B56: {
        // DEC HL
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B57: L_6B57: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B59: L_6B59: {
        // AND 0x03
        GBRT_COUNT_NATIVE(724);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x6B5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5B: L_6B5B: {
        // JR NZ,0
        GBRT_COUNT_NATIVE(724);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[724] && gb_rom_bank_of(ctx, 0x6B5D) == 0x04) goto L_6B5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B5D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5D: L_6B5D: {
        // LD A,L
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->l;
        ctx->pc = 0x6B5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5E: L_6B5E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B60: L_6B60: {
        // LD A,H
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->h;
        ctx->pc = 0x6B61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B61: L_6B61: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6B63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B63: L_6B63: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B65: L_6B65: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(724);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x6B67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B67: L_6B67: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B69: L_6B69: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6B6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6B: L_6B6B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(724);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6B6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6D: L_6B6D: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6B6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6F: L_6B6F: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_call(ctx, 0x4316, 0x6B72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x6B72: L_6B72: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B74: L_6B74: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(724);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6B76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B76: L_6B76: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B78: L_6B78: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6B7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7A: L_6B7A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(724);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6B7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7C: L_6B7C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6B7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7E: L_6B7E: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x6B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B81: L_6B81: {
        // CP (HL)
        GBRT_COUNT_NATIVE(724);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B82: L_6B82: {
        // JR Z,8
        GBRT_COUNT_NATIVE(724);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[724] && gb_rom_bank_of(ctx, 0x6B8C) == 0x04) goto L_6B8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B84: L_6B84: {
        // JR NC,18
        GBRT_COUNT_NATIVE(724);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[724] && gb_rom_bank_of(ctx, 0x6B98) == 0x04) goto L_6B98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B86, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B86: L_6B86: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x6B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B89: L_6B89: {
        // CP (HL)
        GBRT_COUNT_NATIVE(724);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8A: L_6B8A: {
        // JR C,12
        GBRT_COUNT_NATIVE(724);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[724] && gb_rom_bank_of(ctx, 0x6B98) == 0x04) goto L_6B98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8C: L_6B8C: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8E: L_6B8E: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(724);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6B90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B90: L_6B90: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6B92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B92: L_6B92: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B94: L_6B94: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(724);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6B96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B96: L_6B96: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B98: L_6B98: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9A: L_6B9A: {
        // CP 0x03
        GBRT_COUNT_NATIVE(724);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6B9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9C: L_6B9C: {
        // JP NC,0x4BA2
        GBRT_COUNT_NATIVE(724);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4BA2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[720] && gb_rom_bank_of(ctx, 0x4BA2) == 0x04) goto L_4BA2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B9F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9F: L_6B9F: {
        // CALL 0x4D0B
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_call(ctx, 0x4D0B, 0x6BA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[761] && gb_rom_bank_of(ctx, 0x4D0B) == 0x04) return func_04_4d0b(ctx);
        return;
    }
    case 0x6BA2: L_6BA2: {
        // CALL 0x4CF6
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_call(ctx, 0x4CF6, 0x6BA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[759] && gb_rom_bank_of(ctx, 0x4CF6) == 0x04) return func_04_4cf6(ctx);
        return;
    }
    case 0x6BA5: L_6BA5: {
        // JR NC,117
        GBRT_COUNT_NATIVE(724);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[726] && gb_rom_bank_of(ctx, 0x6C1C) == 0x04) goto L_6C1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA7: L_6BA7: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x6BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA9: L_6BA9: {
        // LD H,A
        GBRT_COUNT_NATIVE(724);
        ctx->h = ctx->a;
        ctx->pc = 0x6BAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAA: L_6BAA: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x6BAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAC: L_6BAC: {
        // LD L,A
        GBRT_COUNT_NATIVE(724);
        ctx->l = ctx->a;
        ctx->pc = 0x6BAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAD: L_6BAD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAE: L_6BAE: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x6BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB0: L_6BB0: {
        // LD H,A
        GBRT_COUNT_NATIVE(724);
        ctx->h = ctx->a;
        ctx->pc = 0x6BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB1: L_6BB1: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x6BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB3: L_6BB3: {
        // LD L,A
        GBRT_COUNT_NATIVE(724);
        ctx->l = ctx->a;
        ctx->pc = 0x6BB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB4: L_6BB4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB5: L_6BB5: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x6BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB7: L_6BB7: {
        // LD H,A
        GBRT_COUNT_NATIVE(724);
        ctx->h = ctx->a;
        ctx->pc = 0x6BB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB8: L_6BB8: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x6BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBA: L_6BBA: {
        // LD L,A
        GBRT_COUNT_NATIVE(724);
        ctx->l = ctx->a;
        ctx->pc = 0x6BBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBB: L_6BBB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBC: L_6BBC: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x6BBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBE: L_6BBE: {
        // LD H,A
        GBRT_COUNT_NATIVE(724);
        ctx->h = ctx->a;
        ctx->pc = 0x6BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBF: L_6BBF: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x6BC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC1: L_6BC1: {
        // LD L,A
        GBRT_COUNT_NATIVE(724);
        ctx->l = ctx->a;
        ctx->pc = 0x6BC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC2: L_6BC2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC3: L_6BC3: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(724);
        gbrt_timed_call(ctx, 0x4DA5, 0x6BC6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x6BC6: L_6BC6: {
        // OR A
        GBRT_COUNT_NATIVE(724);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6BC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC7: L_6BC7: {
        // JR Z,52
        GBRT_COUNT_NATIVE(724);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[726] && gb_rom_bank_of(ctx, 0x6BFD) == 0x04) goto L_6BFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC9: L_6BC9: {
        // POP HL
        GBRT_COUNT_NATIVE(724);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCA: L_6BCA: {
        // LD A,L
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->l;
        ctx->pc = 0x6BCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCB: L_6BCB: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCD: L_6BCD: {
        // LD A,H
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->h;
        ctx->pc = 0x6BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCE: L_6BCE: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD0: L_6BD0: {
        // POP HL
        GBRT_COUNT_NATIVE(724);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD1: L_6BD1: {
        // LD A,L
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->l;
        ctx->pc = 0x6BD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD2: L_6BD2: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6BD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD4: L_6BD4: {
        // LD A,H
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->h;
        ctx->pc = 0x6BD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD5: L_6BD5: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD7: L_6BD7: {
        // POP HL
        GBRT_COUNT_NATIVE(724);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD8: L_6BD8: {
        // LD A,L
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->l;
        ctx->pc = 0x6BD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD9: L_6BD9: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6BDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDB: L_6BDB: {
        // LD A,H
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->h;
        ctx->pc = 0x6BDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDC: L_6BDC: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6BDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDE: L_6BDE: {
        // POP HL
        GBRT_COUNT_NATIVE(724);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDF: L_6BDF: {
        // LD A,L
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->l;
        ctx->pc = 0x6BE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE0: L_6BE0: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE2: L_6BE2: {
        // LD A,H
        GBRT_COUNT_NATIVE(724);
        ctx->a = ctx->h;
        ctx->pc = 0x6BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE3: L_6BE3: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(724);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE5: L_6BE5: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(724);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE7: L_6BE7: {
        // LD C,A
        GBRT_COUNT_NATIVE(724);
        ctx->c = ctx->a;
        ctx->pc = 0x6BE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE8: L_6BE8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(724);
        ctx->a = 0x02;
        ctx->pc = 0x6BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEA: L_6BEA: {
        // SUB C
        GBRT_COUNT_NATIVE(724);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6BEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[725]) return;
        [[fallthrough]];
    }
    case 0x6BEB: L_6BEB: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(725);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6BED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BED: L_6BED: {
        // JP NZ,0x4BFA
        GBRT_COUNT_NATIVE(725);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BFA, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4BFA) == 0x04) goto L_4BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BF0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF0: L_6BF0: {
        // ADD A,C
        GBRT_COUNT_NATIVE(725);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6BF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF1: L_6BF1: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(725);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF3: L_6BF3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(725);
        ctx->a = 0x01;
        ctx->pc = 0x6BF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF5: L_6BF5: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(725);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF7: L_6BF7: {
        // JP 0x4BFA
        GBRT_COUNT_NATIVE(725);
        gbrt_timed_jump(ctx, 0x4BFA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4BFA) == 0x04) goto L_4BFA;
        return;
    }
    case 0x6BFA: L_6BFA: {
        // JP 0x4C1C
        GBRT_COUNT_NATIVE(726);
        gbrt_timed_jump(ctx, 0x4C1C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4C1C) == 0x04) goto L_4C1C;
        return;
    }
    case 0x6BFD: L_6BFD: {
        // POP HL
        GBRT_COUNT_NATIVE(726);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFE: L_6BFE: {
        // LD A,L
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->l;
        ctx->pc = 0x6BFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFF: L_6BFF: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C01: L_6C01: {
        // LD A,H
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->h;
        ctx->pc = 0x6C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C02: L_6C02: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6C04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C04: L_6C04: {
        // POP HL
        GBRT_COUNT_NATIVE(726);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C05: L_6C05: {
        // LD A,L
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->l;
        ctx->pc = 0x6C06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C06: L_6C06: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C08: L_6C08: {
        // LD A,H
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->h;
        ctx->pc = 0x6C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C09: L_6C09: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6C0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0B: L_6C0B: {
        // POP HL
        GBRT_COUNT_NATIVE(726);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6C0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0C: L_6C0C: {
        // LD A,L
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->l;
        ctx->pc = 0x6C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0D: L_6C0D: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0F: L_6C0F: {
        // LD A,H
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->h;
        ctx->pc = 0x6C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C10: L_6C10: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6C12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C12: L_6C12: {
        // POP HL
        GBRT_COUNT_NATIVE(726);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C13: L_6C13: {
        // LD A,L
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->l;
        ctx->pc = 0x6C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C14: L_6C14: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6C16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C16: L_6C16: {
        // LD A,H
        GBRT_COUNT_NATIVE(726);
        ctx->a = ctx->h;
        ctx->pc = 0x6C17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C17: L_6C17: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6C19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C19: L_6C19: {
        // JP 0x4C1C
        GBRT_COUNT_NATIVE(726);
        gbrt_timed_jump(ctx, 0x4C1C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[722] && gb_rom_bank_of(ctx, 0x4C1C) == 0x04) goto L_4C1C;
        return;
    }
    case 0x6C1C: L_6C1C: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1E: L_6C1E: {
        // AND A
        GBRT_COUNT_NATIVE(726);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1F: L_6C1F: {
        // JP Z,0x4C46
        GBRT_COUNT_NATIVE(726);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C46, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[723] && gb_rom_bank_of(ctx, 0x4C46) == 0x04) goto L_4C46;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C22, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C22: L_6C22: {
        // CP 0x05
        GBRT_COUNT_NATIVE(726);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6C24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C24: L_6C24: {
        // JP Z,0x4C3B
        GBRT_COUNT_NATIVE(726);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C3B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[722] && gb_rom_bank_of(ctx, 0x4C3B) == 0x04) goto L_4C3B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C27, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C27: L_6C27: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6C29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C29: L_6C29: {
        // DEC A
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6C2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2A: L_6C2A: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2C: L_6C2C: {
        // JP NZ,0x4CCC
        GBRT_COUNT_NATIVE(726);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CCC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C2F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2F: L_6C2F: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6C31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C31: L_6C31: {
        // INC A
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6C32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C32: L_6C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C34: L_6C34: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(726);
        ctx->a = 0x12;
        ctx->pc = 0x6C36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C36: L_6C36: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6C38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C38: L_6C38: {
        // JP 0x4CCC
        GBRT_COUNT_NATIVE(726);
        gbrt_timed_jump(ctx, 0x4CCC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
        return;
    }
    case 0x6C3B: L_6C3B: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(726);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x6C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3D: L_6C3D: {
        // OR 0x04
        GBRT_COUNT_NATIVE(726);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x6C3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3F: L_6C3F: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(726);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C41: L_6C41: {
        // JP 0x4CCC
        GBRT_COUNT_NATIVE(726);
        gbrt_timed_jump(ctx, 0x4CCC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[723] && gb_rom_bank_of(ctx, 0x4CCC) == 0x04) goto L_4CCC;
        return;
    }
    }
}
void func_04_4b81(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4b8c(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4b98(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4ba2(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4ba7(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bc3(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bc9(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bca(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bcb(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bcd(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bd8(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bdc(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4be0(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bea(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4beb(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bfa(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4bfd(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c14(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c1c(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c1e(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c32(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c3b(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c46(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4c8a(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4ca8(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4ccc(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4cd3(gb_context* ctx) { left_runner_region(ctx); }
void func_04_4cea(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6b43(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6b5d(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6b67(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6b8c(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6b98(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6bc9(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6bcd(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6bea(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6beb(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6bfa(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6bfd(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6c0d(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6c1c(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6c2f(gb_context* ctx) { left_runner_region(ctx); }
void func_04_6c32(gb_context* ctx) { left_runner_region(ctx); }

// ---------------------------------------------------------------------------
// Region map_cell_region: bank 0x04, 61 instruction(s) in 2 routine(s):
//   map_cell_under_object        0x42EC-0x4315  reconstructed
//   map_cell_at_object           0x4316-0x4348  reconstructed
// ---------------------------------------------------------------------------
void func_04_42ec(gb_context* ctx) { map_cell_region(ctx); }
static void map_cell_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x42EC: L_42EC: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x42EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EE: L_42EE: {
        // LD H,A
        GBRT_COUNT_NATIVE(727);
        ctx->h = ctx->a;
        ctx->pc = 0x42EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EF: L_42EF: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x42F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F1: L_42F1: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(727);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x42F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F3: L_42F3: {
        // SRL H
        GBRT_COUNT_NATIVE(727);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x42F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F5: L_42F5: {
        // RRA
        GBRT_COUNT_NATIVE(727);
        gb_rra(ctx);
        ctx->pc = 0x42F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F6: L_42F6: {
        // SRL H
        GBRT_COUNT_NATIVE(727);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x42F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F8: L_42F8: {
        // RRA
        GBRT_COUNT_NATIVE(727);
        gb_rra(ctx);
        ctx->pc = 0x42F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F9: L_42F9: {
        // SRL H
        GBRT_COUNT_NATIVE(727);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x42FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FB: L_42FB: {
        // RRA
        GBRT_COUNT_NATIVE(727);
        gb_rra(ctx);
        ctx->pc = 0x42FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FC: L_42FC: {
        // LD L,A
        GBRT_COUNT_NATIVE(727);
        ctx->l = ctx->a;
        ctx->pc = 0x42FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FD: L_42FD: {
        // LD DE,0xC4B7
        GBRT_COUNT_NATIVE(727);
        ctx->de = 0xC4B7;
        ctx->pc = 0x4300;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4300: L_4300: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(727);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4301;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4301: L_4301: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4302;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4302: L_4302: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(727);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4303: L_4303: {
        // LD L,A
        GBRT_COUNT_NATIVE(727);
        ctx->l = ctx->a;
        ctx->pc = 0x4304;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4304: L_4304: {
        // LD A,(0xDFA9)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA9, 16);
        ctx->pc = 0x4307;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4307: L_4307: {
        // LD E,A
        GBRT_COUNT_NATIVE(727);
        ctx->e = ctx->a;
        ctx->pc = 0x4308;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4308: L_4308: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x430A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430A: L_430A: {
        // ADD A,E
        GBRT_COUNT_NATIVE(727);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x430B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430B: L_430B: {
        // LD E,A
        GBRT_COUNT_NATIVE(727);
        ctx->e = ctx->a;
        ctx->pc = 0x430C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430C: L_430C: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x430E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430E: L_430E: {
        // LD D,A
        GBRT_COUNT_NATIVE(727);
        ctx->d = ctx->a;
        ctx->pc = 0x430F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430F: L_430F: {
        // LD A,(0xDFAA)
        GBRT_COUNT_NATIVE(727);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAA, 16);
        ctx->pc = 0x4312;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4312: L_4312: {
        // ADC A,D
        GBRT_COUNT_NATIVE(727);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4313;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4313: L_4313: {
        // LD D,A
        GBRT_COUNT_NATIVE(727);
        ctx->d = ctx->a;
        ctx->pc = 0x4314;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4314: L_4314: {
        // JR 30
        GBRT_COUNT_NATIVE(727);
        gbrt_timed_jump(ctx, 0x4334, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4334) == 0x04) goto L_4334;
        return;
    }
    case 0x4316: L_4316: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(728);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4318;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4318: L_4318: {
        // LD H,A
        GBRT_COUNT_NATIVE(728);
        ctx->h = ctx->a;
        ctx->pc = 0x4319;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4319: L_4319: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(728);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x431B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431B: L_431B: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(728);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x431D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431D: L_431D: {
        // SRL H
        GBRT_COUNT_NATIVE(728);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x431F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431F: L_431F: {
        // RRA
        GBRT_COUNT_NATIVE(728);
        gb_rra(ctx);
        ctx->pc = 0x4320;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4320: L_4320: {
        // SRL H
        GBRT_COUNT_NATIVE(728);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x4322;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4322: L_4322: {
        // RRA
        GBRT_COUNT_NATIVE(728);
        gb_rra(ctx);
        ctx->pc = 0x4323;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4323: L_4323: {
        // SRL H
        GBRT_COUNT_NATIVE(728);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x4325;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4325: L_4325: {
        // RRA
        GBRT_COUNT_NATIVE(728);
        gb_rra(ctx);
        ctx->pc = 0x4326;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4326: L_4326: {
        // LD L,A
        GBRT_COUNT_NATIVE(728);
        ctx->l = ctx->a;
        ctx->pc = 0x4327;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4327: L_4327: {
        // LD DE,0xC4B7
        GBRT_COUNT_NATIVE(728);
        ctx->de = 0xC4B7;
        ctx->pc = 0x432A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432A: L_432A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(728);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x432B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432B: L_432B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(728);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x432C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432C: L_432C: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(728);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x432D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432D: L_432D: {
        // LD L,A
        GBRT_COUNT_NATIVE(728);
        ctx->l = ctx->a;
        ctx->pc = 0x432E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432E: L_432E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(728);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4330;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4330: L_4330: {
        // LD E,A
        GBRT_COUNT_NATIVE(728);
        ctx->e = ctx->a;
        ctx->pc = 0x4331;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4331: L_4331: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(728);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4333;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4333: L_4333: {
        // LD D,A
        GBRT_COUNT_NATIVE(728);
        ctx->d = ctx->a;
        ctx->pc = 0x4334;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4334: L_4334: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(728);
        gbrt_timed_call(ctx, 0x14B3, 0x4337);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x4337: L_4337: {
        // LD A,L
        GBRT_COUNT_NATIVE(728);
        ctx->a = ctx->l;
        ctx->pc = 0x4338;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4338: L_4338: {
        // ADD A,E
        GBRT_COUNT_NATIVE(728);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4339;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4339: L_4339: {
        // LD L,A
        GBRT_COUNT_NATIVE(728);
        ctx->l = ctx->a;
        ctx->pc = 0x433A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433A: L_433A: {
        // LD A,H
        GBRT_COUNT_NATIVE(728);
        ctx->a = ctx->h;
        ctx->pc = 0x433B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433B: L_433B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(728);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x433D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433D: L_433D: {
        // LD H,A
        GBRT_COUNT_NATIVE(728);
        ctx->h = ctx->a;
        ctx->pc = 0x433E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433E: L_433E: {
        // LD BC,0xC835
        GBRT_COUNT_NATIVE(728);
        ctx->bc = 0xC835;
        ctx->pc = 0x4341;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4341: L_4341: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(728);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4342;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4342: L_4342: {
        // LD A,L
        GBRT_COUNT_NATIVE(728);
        ctx->a = ctx->l;
        ctx->pc = 0x4343;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4343: L_4343: {
        // LDH (0xFFE9),A
        GBRT_COUNT_NATIVE(728);
        gb_timed_fast_write8(ctx, 0xFFE9, ctx->a, 12);
        ctx->pc = 0x4345;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4345: L_4345: {
        // LD A,H
        GBRT_COUNT_NATIVE(728);
        ctx->a = ctx->h;
        ctx->pc = 0x4346;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4346: L_4346: {
        // LDH (0xFFEA),A
        GBRT_COUNT_NATIVE(728);
        gb_timed_fast_write8(ctx, 0xFFEA, ctx->a, 12);
        ctx->pc = 0x4348;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4348: L_4348: {
        // RET
        GBRT_COUNT_NATIVE(728);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4302(gb_context* ctx) { map_cell_region(ctx); }
void func_04_4303(gb_context* ctx) { map_cell_region(ctx); }
void func_04_430f(gb_context* ctx) { map_cell_region(ctx); }
void func_04_4316(gb_context* ctx) { map_cell_region(ctx); }
void func_04_4334(gb_context* ctx) { map_cell_region(ctx); }
void func_04_433e(gb_context* ctx) { map_cell_region(ctx); }

// ---------------------------------------------------------------------------
// Region map_cell_from_column_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   map_cell_from_column         0x4349-0x435D  reconstructed
// ---------------------------------------------------------------------------
void func_04_4349(gb_context* ctx) { map_cell_from_column_region(ctx); }
static void map_cell_from_column_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4349: L_4349: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(729);
        gbrt_timed_call(ctx, 0x14B3, 0x434C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x434C: L_434C: {
        // LD A,L
        GBRT_COUNT_NATIVE(729);
        ctx->a = ctx->l;
        ctx->pc = 0x434D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434D: L_434D: {
        // ADD A,E
        GBRT_COUNT_NATIVE(729);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x434E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434E: L_434E: {
        // LD L,A
        GBRT_COUNT_NATIVE(729);
        ctx->l = ctx->a;
        ctx->pc = 0x434F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434F: L_434F: {
        // LD A,H
        GBRT_COUNT_NATIVE(729);
        ctx->a = ctx->h;
        ctx->pc = 0x4350;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4350: L_4350: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(729);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4352;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4352: L_4352: {
        // LD H,A
        GBRT_COUNT_NATIVE(729);
        ctx->h = ctx->a;
        ctx->pc = 0x4353;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4353: L_4353: {
        // LD BC,0xC835
        GBRT_COUNT_NATIVE(729);
        ctx->bc = 0xC835;
        ctx->pc = 0x4356;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4356: L_4356: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(729);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4357;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4357: L_4357: {
        // LD A,L
        GBRT_COUNT_NATIVE(729);
        ctx->a = ctx->l;
        ctx->pc = 0x4358;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4358: L_4358: {
        // LDH (0xFFE9),A
        GBRT_COUNT_NATIVE(729);
        gb_timed_fast_write8(ctx, 0xFFE9, ctx->a, 12);
        ctx->pc = 0x435A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435A: L_435A: {
        // LD A,H
        GBRT_COUNT_NATIVE(729);
        ctx->a = ctx->h;
        ctx->pc = 0x435B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435B: L_435B: {
        // LDH (0xFFEA),A
        GBRT_COUNT_NATIVE(729);
        gb_timed_fast_write8(ctx, 0xFFEA, ctx->a, 12);
        ctx->pc = 0x435D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435D: L_435D: {
        // RET
        GBRT_COUNT_NATIVE(729);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_434e(gb_context* ctx) { map_cell_from_column_region(ctx); }

// ---------------------------------------------------------------------------
// Region probe_cells_at_point_region: bank 0x04, 50 instruction(s) in 1 routine(s):
//   probe_cells_at_point         0x429C-0x42EB  reconstructed
// ---------------------------------------------------------------------------
void func_04_429c(gb_context* ctx) { probe_cells_at_point_region(ctx); }
static void probe_cells_at_point_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x429C: L_429C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x429D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429D: L_429D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x429E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429E: L_429E: {
        // CALL 0x2F23
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_call(ctx, 0x2F23, 0x42A1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x2F23) == 0x00) return func_2f23(ctx);
        return;
    }
    case 0x42A1: L_42A1: {
        // POP DE
        GBRT_COUNT_NATIVE(730);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x42A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A2: L_42A2: {
        // CALL 0x4349
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_call(ctx, 0x4349, 0x42A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[729] && gb_rom_bank_of(ctx, 0x4349) == 0x04) return func_04_4349(ctx);
        return;
    }
    case 0x42A5: L_42A5: {
        // POP DE
        GBRT_COUNT_NATIVE(730);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x42A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A6: L_42A6: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(730);
        ctx->a = 0x28;
        ctx->pc = 0x42A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A8: L_42A8: {
        // CP (HL)
        GBRT_COUNT_NATIVE(730);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x42A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A9: L_42A9: {
        // JR NC,53
        GBRT_COUNT_NATIVE(730);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[730] && gb_rom_bank_of(ctx, 0x42E0) == 0x04) goto L_42E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x42AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AB: L_42AB: {
        // LD A,E
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->e;
        ctx->pc = 0x42AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AC: L_42AC: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(730);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x42AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AE: L_42AE: {
        // LD C,A
        GBRT_COUNT_NATIVE(730);
        ctx->c = ctx->a;
        ctx->pc = 0x42AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AF: L_42AF: {
        // LD A,E
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->e;
        ctx->pc = 0x42B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B0: L_42B0: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(730);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x42B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B2: L_42B2: {
        // LD E,A
        GBRT_COUNT_NATIVE(730);
        ctx->e = ctx->a;
        ctx->pc = 0x42B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B3: L_42B3: {
        // LD A,D
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->d;
        ctx->pc = 0x42B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B4: L_42B4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(730);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x42B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B6: L_42B6: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(730);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x42B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B8: L_42B8: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(730);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42CE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[730] && gb_rom_bank_of(ctx, 0x42CE) == 0x04) goto L_42CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x42BA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BA: L_42BA: {
        // LD A,E
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->e;
        ctx->pc = 0x42BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BB: L_42BB: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(730);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x42BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BD: L_42BD: {
        // CP C
        GBRT_COUNT_NATIVE(730);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x42BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BE: L_42BE: {
        // JR C,22
        GBRT_COUNT_NATIVE(730);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[730] && gb_rom_bank_of(ctx, 0x42D6) == 0x04) goto L_42D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x42C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C0: L_42C0: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(730);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x42C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C3: L_42C3: {
        // CPL
        GBRT_COUNT_NATIVE(730);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x42C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C4: L_42C4: {
        // LD C,A
        GBRT_COUNT_NATIVE(730);
        ctx->c = ctx->a;
        ctx->pc = 0x42C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C5: L_42C5: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(730);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x42C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C8: L_42C8: {
        // CPL
        GBRT_COUNT_NATIVE(730);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x42C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C9: L_42C9: {
        // LD B,A
        GBRT_COUNT_NATIVE(730);
        ctx->b = ctx->a;
        ctx->pc = 0x42CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CA: L_42CA: {
        // INC BC
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x42CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CB: L_42CB: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(730);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x42CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CC: L_42CC: {
        // JR 5
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_jump(ctx, 0x42D3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x42D3) == 0x04) goto L_42D3;
        return;
    }
    case 0x42CE: L_42CE: {
        // XOR A
        GBRT_COUNT_NATIVE(730);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x42CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CF: L_42CF: {
        // LD D,A
        GBRT_COUNT_NATIVE(730);
        ctx->d = ctx->a;
        ctx->pc = 0x42D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D0: L_42D0: {
        // LD E,A
        GBRT_COUNT_NATIVE(730);
        ctx->e = ctx->a;
        ctx->pc = 0x42D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D1: L_42D1: {
        // JR 3
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_jump(ctx, 0x42D6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x42D6) == 0x04) goto L_42D6;
        return;
    }
    case 0x42D3: L_42D3: {
        // LD A,E
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->e;
        ctx->pc = 0x42D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D4: L_42D4: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(730);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x42D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D6: L_42D6: {
        // ADD A,0x07
        GBRT_COUNT_NATIVE(730);
        gb_add8(ctx, 0x07);
        ctx->pc = 0x42D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D8: L_42D8: {
        // CP 0x10
        GBRT_COUNT_NATIVE(730);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x42DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DA: L_42DA: {
        // JR C,4
        GBRT_COUNT_NATIVE(730);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[730] && gb_rom_bank_of(ctx, 0x42E0) == 0x04) goto L_42E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x42DC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DC: L_42DC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(730);
        ctx->a = 0x02;
        ctx->pc = 0x42DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DE: L_42DE: {
        // JR 2
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_jump(ctx, 0x42E2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[730] && gb_rom_bank_of(ctx, 0x42E2) == 0x04) goto L_42E2;
        return;
    }
    case 0x42E0: L_42E0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(730);
        ctx->a = 0x01;
        ctx->pc = 0x42E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E2: L_42E2: {
        // LD (0xC2EB),A
        GBRT_COUNT_NATIVE(730);
        gb_timed_fast_write8(ctx, 0xC2EB, ctx->a, 16);
        ctx->pc = 0x42E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E5: L_42E5: {
        // LD A,L
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->l;
        ctx->pc = 0x42E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E6: L_42E6: {
        // LDH (0xFFE9),A
        GBRT_COUNT_NATIVE(730);
        gb_timed_fast_write8(ctx, 0xFFE9, ctx->a, 12);
        ctx->pc = 0x42E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E8: L_42E8: {
        // LD A,H
        GBRT_COUNT_NATIVE(730);
        ctx->a = ctx->h;
        ctx->pc = 0x42E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E9: L_42E9: {
        // LDH (0xFFEA),A
        GBRT_COUNT_NATIVE(730);
        gb_timed_fast_write8(ctx, 0xFFEA, ctx->a, 12);
        ctx->pc = 0x42EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EB: L_42EB: {
        // RET
        GBRT_COUNT_NATIVE(730);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_42c3(gb_context* ctx) { probe_cells_at_point_region(ctx); }
void func_04_42ce(gb_context* ctx) { probe_cells_at_point_region(ctx); }
void func_04_42d3(gb_context* ctx) { probe_cells_at_point_region(ctx); }
void func_04_42d6(gb_context* ctx) { probe_cells_at_point_region(ctx); }
void func_04_42e0(gb_context* ctx) { probe_cells_at_point_region(ctx); }
void func_04_42e2(gb_context* ctx) { probe_cells_at_point_region(ctx); }

// ---------------------------------------------------------------------------
// Region test_object_player_contact_region: bank 0x04, 67 instruction(s) in 1 routine(s):
//   test_object_player_contact   0x423C-0x429B  reconstructed
// ---------------------------------------------------------------------------
void func_04_423c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x423C: L_423C: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x423E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD H,A
        GBRT_COUNT_NATIVE(731);
        ctx->h = ctx->a;
        ctx->pc = 0x423F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4241;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD L,A
        GBRT_COUNT_NATIVE(731);
        ctx->l = ctx->a;
        ctx->pc = 0x4242;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // ADD A,0x0E
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, 0x0E);
        ctx->pc = 0x4244;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD C,A
        GBRT_COUNT_NATIVE(731);
        ctx->c = ctx->a;
        ctx->pc = 0x4245;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // LD B,H
        GBRT_COUNT_NATIVE(731);
        ctx->b = ctx->h;
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // INC HL
        GBRT_COUNT_NATIVE(731);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // INC HL
        GBRT_COUNT_NATIVE(731);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x424B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424B: L_424B: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x424C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424C: L_424C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x424D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424D: L_424D: {
        // SUB E
        GBRT_COUNT_NATIVE(731);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x424E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424E: L_424E: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x424F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424F: L_424F: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x4251;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4251: L_4251: {
        // LD A,E
        GBRT_COUNT_NATIVE(731);
        ctx->a = ctx->e;
        ctx->pc = 0x4252;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4252: L_4252: {
        // SUB D
        GBRT_COUNT_NATIVE(731);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x4253;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4253: L_4253: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x4255;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x4256;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // LD A,(0xDC78)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC78, 16);
        ctx->pc = 0x4259;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // CP D
        GBRT_COUNT_NATIVE(731);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x425A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425A: L_425A: {
        // RET C
        GBRT_COUNT_NATIVE(731);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x425B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425B: L_425B: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x425C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425C: L_425C: {
        // ADD A,E
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x425D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x425F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x4260;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4260: L_4260: {
        // LD A,(0xDC79)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC79, 16);
        ctx->pc = 0x4263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // CP D
        GBRT_COUNT_NATIVE(731);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4264;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4264: L_4264: {
        // RET NC
        GBRT_COUNT_NATIVE(731);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4265, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4265: L_4265: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4267;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4267: L_4267: {
        // LD L,A
        GBRT_COUNT_NATIVE(731);
        ctx->l = ctx->a;
        ctx->pc = 0x4268;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x426A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426A: L_426A: {
        // LD H,A
        GBRT_COUNT_NATIVE(731);
        ctx->h = ctx->a;
        ctx->pc = 0x426B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x426E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426E: L_426E: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x426F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426F: L_426F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4270;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4270: L_4270: {
        // SUB E
        GBRT_COUNT_NATIVE(731);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4271;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4271: L_4271: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x4273;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x4274;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4274: L_4274: {
        // INC C
        GBRT_COUNT_NATIVE(731);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4275;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4275: L_4275: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x4277;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4277: L_4277: {
        // LD A,E
        GBRT_COUNT_NATIVE(731);
        ctx->a = ctx->e;
        ctx->pc = 0x4278;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // SUB D
        GBRT_COUNT_NATIVE(731);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x4279;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4279: L_4279: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x427A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // LD A,(0xDC7A)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7A, 16);
        ctx->pc = 0x427D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427D: L_427D: {
        // CP D
        GBRT_COUNT_NATIVE(731);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x427E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427E: L_427E: {
        // RET C
        GBRT_COUNT_NATIVE(731);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x427F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427F: L_427F: {
        // LD A,(0xDC7B)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7B, 16);
        ctx->pc = 0x4282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4282: L_4282: {
        // CP E
        GBRT_COUNT_NATIVE(731);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4283;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4283: L_4283: {
        // RET NC
        GBRT_COUNT_NATIVE(731);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4284, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4286;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x4287;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4287: L_4287: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(731);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4289: L_4289: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x428A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428A: L_428A: {
        // CALL 0x2F67
        GBRT_COUNT_NATIVE(731);
        gbrt_timed_call(ctx, 0x2F67, 0x428D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[238] && gb_rom_bank_of(ctx, 0x2F67) == 0x00) return func_2f67(ctx);
        return;
    }
    case 0x428D: L_428D: {
        // ADD A,0xC0
        GBRT_COUNT_NATIVE(731);
        gb_add8(ctx, 0xC0);
        ctx->pc = 0x428F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428F: L_428F: {
        // LD E,A
        GBRT_COUNT_NATIVE(731);
        ctx->e = ctx->a;
        ctx->pc = 0x4290;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4290: L_4290: {
        // ADC A,0xC2
        GBRT_COUNT_NATIVE(731);
        gb_adc8(ctx, 0xC2);
        ctx->pc = 0x4292;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4292: L_4292: {
        // SUB E
        GBRT_COUNT_NATIVE(731);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4293;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4293: L_4293: {
        // LD D,A
        GBRT_COUNT_NATIVE(731);
        ctx->d = ctx->a;
        ctx->pc = 0x4294;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4294: L_4294: {
        // LD H,D
        GBRT_COUNT_NATIVE(731);
        ctx->h = ctx->d;
        ctx->pc = 0x4295;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4295: L_4295: {
        // LD L,E
        GBRT_COUNT_NATIVE(731);
        ctx->l = ctx->e;
        ctx->pc = 0x4296;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4296: L_4296: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(731);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4298;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4298: L_4298: {
        // CALL 0x304D
        GBRT_COUNT_NATIVE(731);
        gbrt_timed_call(ctx, 0x304D, 0x429B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[230] && gb_rom_bank_of(ctx, 0x304D) == 0x00) return func_304d(ctx);
        return;
    }
    case 0x429B: L_429B: {
        // RET
        GBRT_COUNT_NATIVE(731);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region hit_test_region: bank 0x04, 13 instruction(s) in 1 routine(s):
//   test_object_hit              0x4943-0x4959  reconstructed
// ---------------------------------------------------------------------------
void func_04_4943(gb_context* ctx) { hit_test_region(ctx); }
static void hit_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4943: L_4943: {
        // CALL 0x4CF6
        GBRT_COUNT_NATIVE(732);
        gbrt_timed_call(ctx, 0x4CF6, 0x4946);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[759] && gb_rom_bank_of(ctx, 0x4CF6) == 0x04) return func_04_4cf6(ctx);
        return;
    }
    case 0x4946: L_4946: {
        // JR NC,16
        GBRT_COUNT_NATIVE(732);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4958, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[732] && gb_rom_bank_of(ctx, 0x4958) == 0x04) goto L_4958;
            return;
        }
        gbrt_timed_jump(ctx, 0x4948, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(732);
        gbrt_timed_call(ctx, 0x4DA5, 0x494B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x494B: L_494B: {
        // AND A
        GBRT_COUNT_NATIVE(732);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x494C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // JR Z,10
        GBRT_COUNT_NATIVE(732);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4958, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[732] && gb_rom_bank_of(ctx, 0x4958) == 0x04) goto L_4958;
            return;
        }
        gbrt_timed_jump(ctx, 0x494E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494E: L_494E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(732);
        ctx->a = 0x02;
        ctx->pc = 0x4950;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4950: L_4950: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(732);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4952: L_4952: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(732);
        ctx->a = 0x06;
        ctx->pc = 0x4954;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4954: L_4954: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(732);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4956: L_4956: {
        // SCF
        GBRT_COUNT_NATIVE(732);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x4957;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4957: L_4957: {
        // RET
        GBRT_COUNT_NATIVE(732);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4958: L_4958: {
        // AND A
        GBRT_COUNT_NATIVE(732);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4959;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4959: L_4959: {
        // RET
        GBRT_COUNT_NATIVE(732);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4958(gb_context* ctx) { hit_test_region(ctx); }

// ---------------------------------------------------------------------------
// Region up_trigger_check_region: bank 0x04, 73 instruction(s) in 1 routine(s):
//   up_trigger_check             0x404B-0x40E2  reconstructed
// ---------------------------------------------------------------------------
void func_04_404b(gb_context* ctx) { up_trigger_check_region(ctx); }
static void up_trigger_check_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x404B: L_404B: {
        // OR A
        GBRT_COUNT_NATIVE(733);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x404C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x404C: L_404C: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x404D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x404D: L_404D: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x4050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4050: L_4050: {
        // OR A
        GBRT_COUNT_NATIVE(733);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4051;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4051: L_4051: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4052, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4052: L_4052: {
        // LD A,(0xDFB8)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB8, 16);
        ctx->pc = 0x4055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4055: L_4055: {
        // OR A
        GBRT_COUNT_NATIVE(733);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4056;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4056: L_4056: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4057, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4057: L_4057: {
        // LD A,(0xDFB9)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB9, 16);
        ctx->pc = 0x405A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405A: L_405A: {
        // OR A
        GBRT_COUNT_NATIVE(733);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x405B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405B: L_405B: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x405C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405C: L_405C: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x405E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405E: L_405E: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(733);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4060;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4060: L_4060: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4061, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4061: L_4061: {
        // CALL 0x418E
        GBRT_COUNT_NATIVE(733);
        gbrt_timed_call(ctx, 0x418E, 0x4064);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[736] && gb_rom_bank_of(ctx, 0x418E) == 0x04) return func_04_418e(ctx);
        return;
    }
    case 0x4064: L_4064: {
        // RET NC
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4065, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4065: L_4065: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4067: L_4067: {
        // OR A
        GBRT_COUNT_NATIVE(733);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4068;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4068: L_4068: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4069, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4069: L_4069: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x406B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406B: L_406B: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(733);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x406D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406D: L_406D: {
        // RET Z
        GBRT_COUNT_NATIVE(733);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x406E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406E: L_406E: {
        // PUSH BC
        GBRT_COUNT_NATIVE(733);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x406F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406F: L_406F: {
        // LD A,0xD0
        GBRT_COUNT_NATIVE(733);
        ctx->a = 0xD0;
        ctx->pc = 0x4071;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4071: L_4071: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x4074;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4074: L_4074: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(733);
        ctx->a = 0xFF;
        ctx->pc = 0x4076;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4076: L_4076: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x4079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4079: L_4079: {
        // RST 08H
        GBRT_COUNT_NATIVE(733);
        gbrt_timed_rst(ctx, 0x0008, 0x407A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x407E: L_407E: {
        // LD A,B
        GBRT_COUNT_NATIVE(733);
        ctx->a = ctx->b;
        ctx->pc = 0x407F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x407F: L_407F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(733);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4080;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4080: L_4080: {
        // JR Z,9
        GBRT_COUNT_NATIVE(733);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x408B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[733] && gb_rom_bank_of(ctx, 0x408B) == 0x04) goto L_408B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4082, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4082: L_4082: {
        // JP NC,0x40E2
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x40E2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[733] && gb_rom_bank_of(ctx, 0x40E2) == 0x04) goto L_40E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x4085, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4085: L_4085: {
        // LD A,C
        GBRT_COUNT_NATIVE(733);
        ctx->a = ctx->c;
        ctx->pc = 0x4086;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4086: L_4086: {
        // CP (HL)
        GBRT_COUNT_NATIVE(733);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4087;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4087: L_4087: {
        // JR Z,2
        GBRT_COUNT_NATIVE(733);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x408B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[733] && gb_rom_bank_of(ctx, 0x408B) == 0x04) goto L_408B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4089, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4089: L_4089: {
        // JR C,87
        GBRT_COUNT_NATIVE(733);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x40E2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[733] && gb_rom_bank_of(ctx, 0x40E2) == 0x04) goto L_40E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x408B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x408B: L_408B: {
        // SUB A
        GBRT_COUNT_NATIVE(733);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x408C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x408C: L_408C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x408E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x408E: L_408E: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x4090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4090: L_4090: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4092;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4092: L_4092: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4094;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4094: L_4094: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(733);
        ctx->a = 0x01;
        ctx->pc = 0x4096;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4096: L_4096: {
        // LD (0xDFB9),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFB9, ctx->a, 16);
        ctx->pc = 0x4099;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4099: L_4099: {
        // XOR A
        GBRT_COUNT_NATIVE(733);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x409A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409A: L_409A: {
        // LD (0xDFB8),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFB8, ctx->a, 16);
        ctx->pc = 0x409D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409D: L_409D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(733);
        ctx->a = 0x01;
        ctx->pc = 0x409F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409F: L_409F: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x40A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A2: L_40A2: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x40A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A4: L_40A4: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(733);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x40A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A6: L_40A6: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x40A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A8: L_40A8: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x40AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AA: L_40AA: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(733);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x40AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AC: L_40AC: {
        // RET NZ
        GBRT_COUNT_NATIVE(733);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AD: L_40AD: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(733);
        ctx->a = 0x02;
        ctx->pc = 0x40AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AF: L_40AF: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x40B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B2: L_40B2: {
        // LD A,(0xDFEC)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEC, 16);
        ctx->pc = 0x40B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B5: L_40B5: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x40B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B8: L_40B8: {
        // LD A,(0xDFED)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFED, 16);
        ctx->pc = 0x40BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BB: L_40BB: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x40BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BE: L_40BE: {
        // LD A,(0xDFEE)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEE, 16);
        ctx->pc = 0x40C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C1: L_40C1: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x40C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C4: L_40C4: {
        // LD A,(0xDFEF)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEF, 16);
        ctx->pc = 0x40C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C7: L_40C7: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x40CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CA: L_40CA: {
        // LD A,(0xDFE8)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE8, 16);
        ctx->pc = 0x40CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CD: L_40CD: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x40D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D0: L_40D0: {
        // LD A,(0xDFE9)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE9, 16);
        ctx->pc = 0x40D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D3: L_40D3: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x40D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D6: L_40D6: {
        // LD A,(0xDFEA)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEA, 16);
        ctx->pc = 0x40D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D9: L_40D9: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x40DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40DC: L_40DC: {
        // LD A,(0xDFEB)
        GBRT_COUNT_NATIVE(733);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEB, 16);
        ctx->pc = 0x40DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40DF: L_40DF: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(733);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x40E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E2: L_40E2: {
        // RET
        GBRT_COUNT_NATIVE(733);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4056(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_405c(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_405e(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_406b(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_4080(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_4089(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_408b(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_40cd(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_40d6(gb_context* ctx) { up_trigger_check_region(ctx); }
void func_04_40e2(gb_context* ctx) { up_trigger_check_region(ctx); }

// ---------------------------------------------------------------------------
// Region down_trigger_check_region: bank 0x04, 78 instruction(s) in 2 routine(s):
//   down_trigger_check           0x40E6-0x4188  reconstructed
//   down_trigger_return          0x418D-0x418D  exact
// ---------------------------------------------------------------------------
void func_04_40e6(gb_context* ctx) { down_trigger_check_region(ctx); }
static void down_trigger_check_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x40E6: L_40E6: {
        // OR A
        GBRT_COUNT_NATIVE(734);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x40E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E7: L_40E7: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E8: L_40E8: {
        // LD A,(0xC3DC)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3DC, 16);
        ctx->pc = 0x40EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EB: L_40EB: {
        // OR A
        GBRT_COUNT_NATIVE(734);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x40EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EC: L_40EC: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40ED: L_40ED: {
        // LD A,(0xDFB8)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB8, 16);
        ctx->pc = 0x40F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F0: L_40F0: {
        // OR A
        GBRT_COUNT_NATIVE(734);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x40F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F1: L_40F1: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40F2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F2: L_40F2: {
        // LD A,(0xDFB9)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB9, 16);
        ctx->pc = 0x40F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F5: L_40F5: {
        // OR A
        GBRT_COUNT_NATIVE(734);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x40F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F6: L_40F6: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F7: L_40F7: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x40F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F9: L_40F9: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(734);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x40FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FB: L_40FB: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x40FC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FC: L_40FC: {
        // CALL 0x418E
        GBRT_COUNT_NATIVE(734);
        gbrt_timed_call(ctx, 0x418E, 0x40FF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[736] && gb_rom_bank_of(ctx, 0x418E) == 0x04) return func_04_418e(ctx);
        return;
    }
    case 0x40FF: L_40FF: {
        // RET NC
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4100, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4100: L_4100: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4102: L_4102: {
        // OR A
        GBRT_COUNT_NATIVE(734);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4103;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4103: L_4103: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4104, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4104: L_4104: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x4106;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4106: L_4106: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(734);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4108;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4108: L_4108: {
        // RET Z
        GBRT_COUNT_NATIVE(734);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4109, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4109: L_4109: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(734);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x410B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410B: L_410B: {
        // RET NZ
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x410C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410C: L_410C: {
        // PUSH BC
        GBRT_COUNT_NATIVE(734);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x410D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410D: L_410D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(734);
        ctx->a = 0x01;
        ctx->pc = 0x410F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410F: L_410F: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x4112;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4112: L_4112: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(734);
        ctx->a = 0x00;
        ctx->pc = 0x4114;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4114: L_4114: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x4117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4117: L_4117: {
        // RST 08H
        GBRT_COUNT_NATIVE(734);
        gbrt_timed_rst(ctx, 0x0008, 0x4118);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x411C: L_411C: {
        // LD A,B
        GBRT_COUNT_NATIVE(734);
        ctx->a = ctx->b;
        ctx->pc = 0x411D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411D: L_411D: {
        // CP (HL)
        GBRT_COUNT_NATIVE(734);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x411E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411E: L_411E: {
        // JR Z,10
        GBRT_COUNT_NATIVE(734);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x412A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[734] && gb_rom_bank_of(ctx, 0x412A) == 0x04) goto L_412A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4120, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4120: L_4120: {
        // JP NC,0x418D
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x418D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[735] && gb_rom_bank_of(ctx, 0x418D) == 0x04) goto L_418D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4123, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4123: L_4123: {
        // LD A,C
        GBRT_COUNT_NATIVE(734);
        ctx->a = ctx->c;
        ctx->pc = 0x4124;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4124: L_4124: {
        // CP (HL)
        GBRT_COUNT_NATIVE(734);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4125;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4125: L_4125: {
        // JR Z,3
        GBRT_COUNT_NATIVE(734);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x412A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[734] && gb_rom_bank_of(ctx, 0x412A) == 0x04) goto L_412A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4127, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4127: L_4127: {
        // JP C,0x418D
        GBRT_COUNT_NATIVE(734);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x418D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[735] && gb_rom_bank_of(ctx, 0x418D) == 0x04) goto L_418D;
            return;
        }
        gbrt_timed_jump(ctx, 0x412A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412A: L_412A: {
        // SUB A
        GBRT_COUNT_NATIVE(734);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x412B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412B: L_412B: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x412D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412D: L_412D: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x412F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412F: L_412F: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x4131;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4131: L_4131: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x4134;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4134: L_4134: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(734);
        ctx->a = 0x01;
        ctx->pc = 0x4136;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4136: L_4136: {
        // LD (0xDFB8),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFB8, ctx->a, 16);
        ctx->pc = 0x4139;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4139: L_4139: {
        // XOR A
        GBRT_COUNT_NATIVE(734);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x413A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413A: L_413A: {
        // LD (0xDFB9),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFB9, ctx->a, 16);
        ctx->pc = 0x413D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413D: L_413D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x413F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413F: L_413F: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(734);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x4141;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4141: L_4141: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x4143;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4143: L_4143: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(734);
        ctx->a = 0x02;
        ctx->pc = 0x4145;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4145: L_4145: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x4148;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4148: L_4148: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x414A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414A: L_414A: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(734);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x414C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414C: L_414C: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x414E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414E: L_414E: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x4150;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4150: L_4150: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(734);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x4152;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4152: L_4152: {
        // JR NZ,57
        GBRT_COUNT_NATIVE(734);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x418D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[735] && gb_rom_bank_of(ctx, 0x418D) == 0x04) goto L_418D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4154, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4154: L_4154: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(734);
        ctx->a = 0x01;
        ctx->pc = 0x4156;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4156: L_4156: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x4159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4159: L_4159: {
        // LD A,(0xDFE4)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE4, 16);
        ctx->pc = 0x415C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415C: L_415C: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x415F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415F: L_415F: {
        // LD A,(0xDFE5)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE5, 16);
        ctx->pc = 0x4162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4162: L_4162: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x4165;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4165: L_4165: {
        // LD A,(0xDFE6)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE6, 16);
        ctx->pc = 0x4168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4168: L_4168: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x416B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416B: L_416B: {
        // LD A,(0xDFE7)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE7, 16);
        ctx->pc = 0x416E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416E: L_416E: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x4171;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4171: L_4171: {
        // LD A,(0xDFE8)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE8, 16);
        ctx->pc = 0x4174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4174: L_4174: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x4177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4177: L_4177: {
        // LD A,(0xDFE9)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE9, 16);
        ctx->pc = 0x417A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417A: L_417A: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x417D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417D: L_417D: {
        // LD A,(0xDFEA)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEA, 16);
        ctx->pc = 0x4180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4180: L_4180: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x4183;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4183: L_4183: {
        // LD A,(0xDFEB)
        GBRT_COUNT_NATIVE(734);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEB, 16);
        ctx->pc = 0x4186;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4186: L_4186: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(734);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x4189;
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x418D: L_418D: {
        // RET
        GBRT_COUNT_NATIVE(735);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_40f0(gb_context* ctx) { down_trigger_check_region(ctx); }
void func_04_40f6(gb_context* ctx) { down_trigger_check_region(ctx); }
void func_04_412a(gb_context* ctx) { down_trigger_check_region(ctx); }
void func_04_4148(gb_context* ctx) { down_trigger_check_region(ctx); }
void func_04_418d(gb_context* ctx) { down_trigger_check_region(ctx); }

// ---------------------------------------------------------------------------
// Region read_trigger_cell_range_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   read_trigger_cell_range      0x418E-0x419C  reconstructed
// ---------------------------------------------------------------------------
void func_04_418e(gb_context* ctx) { read_trigger_cell_range_region(ctx); }
static void read_trigger_cell_range_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x418E: L_418E: {
        // LD A,(0xDFFC)
        GBRT_COUNT_NATIVE(736);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFFC, 16);
        ctx->pc = 0x4191;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4191: L_4191: {
        // AND A
        GBRT_COUNT_NATIVE(736);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4192;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4192: L_4192: {
        // JR Z,7
        GBRT_COUNT_NATIVE(736);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x419B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[736] && gb_rom_bank_of(ctx, 0x419B) == 0x04) goto L_419B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4194, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4194: L_4194: {
        // LD C,A
        GBRT_COUNT_NATIVE(736);
        ctx->c = ctx->a;
        ctx->pc = 0x4195;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4195: L_4195: {
        // LD A,(0xDFFD)
        GBRT_COUNT_NATIVE(736);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFFD, 16);
        ctx->pc = 0x4198;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4198: L_4198: {
        // LD B,A
        GBRT_COUNT_NATIVE(736);
        ctx->b = ctx->a;
        ctx->pc = 0x4199;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4199: L_4199: {
        // SCF
        GBRT_COUNT_NATIVE(736);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x419A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419A: L_419A: {
        // RET
        GBRT_COUNT_NATIVE(736);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x419B: L_419B: {
        // AND A
        GBRT_COUNT_NATIVE(736);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x419C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419C: L_419C: {
        // RET
        GBRT_COUNT_NATIVE(736);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_419b(gb_context* ctx) { read_trigger_cell_range_region(ctx); }

// ---------------------------------------------------------------------------
// Region patrol_behaviour_region: bank 0x04, 32 instruction(s) in 1 routine(s):
//   patrol_object_behaviour      0x4849-0x488D  reconstructed
// ---------------------------------------------------------------------------
void func_04_4849(gb_context* ctx) { patrol_behaviour_region(ctx); }
static void patrol_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4849: L_4849: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x5B76, 0x484C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x484C: L_484C: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x423C, 0x484F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x484F: L_484F: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x3416, 0x4852);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x4852: L_4852: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(737);
        ctx->a = 0x01;
        ctx->pc = 0x4854;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4854: L_4854: {
        // LD (0xDFB5),A
        GBRT_COUNT_NATIVE(737);
        gb_timed_fast_write8(ctx, 0xDFB5, ctx->a, 16);
        ctx->pc = 0x4857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4857: L_4857: {
        // LD (0xDFB6),A
        GBRT_COUNT_NATIVE(737);
        gb_timed_fast_write8(ctx, 0xDFB6, ctx->a, 16);
        ctx->pc = 0x485A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485A: L_485A: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(737);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x485C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485C: L_485C: {
        // AND A
        GBRT_COUNT_NATIVE(737);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x485D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485D: L_485D: {
        // JR Z,10
        GBRT_COUNT_NATIVE(737);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4869, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[737] && gb_rom_bank_of(ctx, 0x4869) == 0x04) goto L_4869;
            return;
        }
        gbrt_timed_jump(ctx, 0x485F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485F: L_485F: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(737);
        ctx->e = 0x06;
        ctx->pc = 0x4861;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4861: L_4861: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x2F74, 0x4864);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x4864: L_4864: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(737);
        ctx->a = 0x02;
        ctx->pc = 0x4866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4866: L_4866: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(737);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4867;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4867: L_4867: {
        // JR 30
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_jump(ctx, 0x4887, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[737] && gb_rom_bank_of(ctx, 0x4887) == 0x04) goto L_4887;
        return;
    }
    case 0x4869: L_4869: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(737);
        ctx->de = 0x0001;
        ctx->pc = 0x486C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486C: L_486C: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(737);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x486E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486E: L_486E: {
        // AND A
        GBRT_COUNT_NATIVE(737);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x486F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486F: L_486F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(737);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4874, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[737] && gb_rom_bank_of(ctx, 0x4874) == 0x04) goto L_4874;
            return;
        }
        gbrt_timed_jump(ctx, 0x4871, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4871: L_4871: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(737);
        ctx->de = 0xFFFF;
        ctx->pc = 0x4874;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4874: L_4874: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x2F46, 0x4877);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x4877: L_4877: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(737);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4879;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4879: L_4879: {
        // INC A
        GBRT_COUNT_NATIVE(737);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x487A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487A: L_487A: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(737);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x487C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487C: L_487C: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(737);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4885, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[737] && gb_rom_bank_of(ctx, 0x4885) == 0x04) goto L_4885;
            return;
        }
        gbrt_timed_jump(ctx, 0x487E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487E: L_487E: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(737);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x4880;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4880: L_4880: {
        // XOR 0x01
        GBRT_COUNT_NATIVE(737);
        gb_xor8(ctx, 0x01);
        ctx->pc = 0x4882;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4882: L_4882: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(737);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4884;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4884: L_4884: {
        // XOR A
        GBRT_COUNT_NATIVE(737);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4885;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4885: L_4885: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(737);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4887;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4887: L_4887: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x5BAB, 0x488A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x488A: L_488A: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_call(ctx, 0x3457, 0x488D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x488D: L_488D: {
        // RET
        GBRT_COUNT_NATIVE(737);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4869(gb_context* ctx) { patrol_behaviour_region(ctx); }
void func_04_4874(gb_context* ctx) { patrol_behaviour_region(ctx); }
void func_04_4885(gb_context* ctx) { patrol_behaviour_region(ctx); }
void func_04_4887(gb_context* ctx) { patrol_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region move_left_behaviour_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   move_left_behaviour          0x488E-0x48BE  reconstructed
// ---------------------------------------------------------------------------
void func_04_488e(gb_context* ctx) { move_left_behaviour_region(ctx); }
static void move_left_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x488E: L_488E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_call(ctx, 0x5B76, 0x4891);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4891: L_4891: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(738);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x4893;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4893: L_4893: {
        // OR 0x01
        GBRT_COUNT_NATIVE(738);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x4895;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4895: L_4895: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(738);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4897;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4897: L_4897: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(738);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4899;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4899: L_4899: {
        // CP 0x42
        GBRT_COUNT_NATIVE(738);
        gb_cp8(ctx, 0x42);
        ctx->pc = 0x489B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x489B: L_489B: {
        // JR Z,17
        GBRT_COUNT_NATIVE(738);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48AE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[738] && gb_rom_bank_of(ctx, 0x48AE) == 0x04) goto L_48AE;
            return;
        }
        gbrt_timed_jump(ctx, 0x489D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x489D: L_489D: {
        // INC A
        GBRT_COUNT_NATIVE(738);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x489E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x489E: L_489E: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(738);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x48A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A0: L_48A0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(738);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x48A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A2: L_48A2: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(738);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x48A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A4: L_48A4: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(738);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x48A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A6: L_48A6: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(738);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x48A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A8: L_48A8: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(738);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x48AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AA: L_48AA: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(738);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x48AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AC: L_48AC: {
        // JR 10
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_jump(ctx, 0x48B8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[738] && gb_rom_bank_of(ctx, 0x48B8) == 0x04) goto L_48B8;
        return;
    }
    case 0x48AE: L_48AE: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(738);
        ctx->e = 0x06;
        ctx->pc = 0x48B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B0: L_48B0: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_call(ctx, 0x2F74, 0x48B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x48B3: L_48B3: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(738);
        ctx->a = 0x02;
        ctx->pc = 0x48B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B5: L_48B5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(738);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B6: L_48B6: {
        // JR 3
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_jump(ctx, 0x48BB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[738] && gb_rom_bank_of(ctx, 0x48BB) == 0x04) goto L_48BB;
        return;
    }
    case 0x48B8: L_48B8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_call(ctx, 0x3416, 0x48BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x48BB: L_48BB: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_call(ctx, 0x5BAB, 0x48BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x48BE: L_48BE: {
        // RET
        GBRT_COUNT_NATIVE(738);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_48a8(gb_context* ctx) { move_left_behaviour_region(ctx); }
void func_04_48ae(gb_context* ctx) { move_left_behaviour_region(ctx); }
void func_04_48b8(gb_context* ctx) { move_left_behaviour_region(ctx); }
void func_04_48bb(gb_context* ctx) { move_left_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region popup_behaviour_region: bank 0x04, 63 instruction(s) in 1 routine(s):
//   popup_object_behaviour       0x48BF-0x493C  reconstructed
// ---------------------------------------------------------------------------
void func_04_48bf(gb_context* ctx) { popup_behaviour_region(ctx); }
static void popup_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48BF: L_48BF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x3416, 0x48C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x48C2: L_48C2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x5B76, 0x48C5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x48C5: L_48C5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(739);
        ctx->a = 0x01;
        ctx->pc = 0x48C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C7: L_48C7: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(739);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x48C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C9: L_48C9: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x48CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CB: L_48CB: {
        // AND A
        GBRT_COUNT_NATIVE(739);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CC: L_48CC: {
        // JR Z,26
        GBRT_COUNT_NATIVE(739);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x48E8) == 0x04) goto L_48E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x48CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CE: L_48CE: {
        // DEC A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x48CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CF: L_48CF: {
        // JR Z,38
        GBRT_COUNT_NATIVE(739);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x48F7) == 0x04) goto L_48F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x48D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D1: L_48D1: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(739);
        ctx->e = 0x06;
        ctx->pc = 0x48D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D3: L_48D3: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x2F74, 0x48D6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x48D6: L_48D6: {
        // XOR A
        GBRT_COUNT_NATIVE(739);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x48D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D7: L_48D7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(739);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D8: L_48D8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x48DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DA: L_48DA: {
        // DEC A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x48DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DB: L_48DB: {
        // JR NZ,87
        GBRT_COUNT_NATIVE(739);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4934, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x4934) == 0x04) goto L_4934;
            return;
        }
        gbrt_timed_jump(ctx, 0x48DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DD: L_48DD: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x48DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DF: L_48DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(739);
        ctx->l = ctx->a;
        ctx->pc = 0x48E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E0: L_48E0: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x48E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E2: L_48E2: {
        // LD H,A
        GBRT_COUNT_NATIVE(739);
        ctx->h = ctx->a;
        ctx->pc = 0x48E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E3: L_48E3: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x3376, 0x48E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x48E6: L_48E6: {
        // JR 81
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_jump(ctx, 0x4939, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[739] && gb_rom_bank_of(ctx, 0x4939) == 0x04) goto L_4939;
        return;
    }
    case 0x48E8: L_48E8: {
        // CALL 0x4943
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x4943, 0x48EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[732] && gb_rom_bank_of(ctx, 0x4943) == 0x04) return func_04_4943(ctx);
        return;
    }
    case 0x48EB: L_48EB: {
        // JR C,73
        GBRT_COUNT_NATIVE(739);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4936, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x4936) == 0x04) goto L_4936;
            return;
        }
        gbrt_timed_jump(ctx, 0x48ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48ED: L_48ED: {
        // LD A,(0xFFB8)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 16);
        ctx->pc = 0x48F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F0: L_48F0: {
        // OR 0x05
        GBRT_COUNT_NATIVE(739);
        gb_or8(ctx, 0x05);
        ctx->pc = 0x48F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F2: L_48F2: {
        // LD (0xFFB8),A
        GBRT_COUNT_NATIVE(739);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 16);
        ctx->pc = 0x48F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F5: L_48F5: {
        // JR 36
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_jump(ctx, 0x491B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[739] && gb_rom_bank_of(ctx, 0x491B) == 0x04) goto L_491B;
        return;
    }
    case 0x48F7: L_48F7: {
        // CALL 0x4943
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x4943, 0x48FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[732] && gb_rom_bank_of(ctx, 0x4943) == 0x04) return func_04_4943(ctx);
        return;
    }
    case 0x48FA: L_48FA: {
        // JR C,58
        GBRT_COUNT_NATIVE(739);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4936, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x4936) == 0x04) goto L_4936;
            return;
        }
        gbrt_timed_jump(ctx, 0x48FC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FC: L_48FC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(739);
        ctx->a = 0x01;
        ctx->pc = 0x48FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FE: L_48FE: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(739);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4900: L_4900: {
        // LD A,(0xFFC9)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 16);
        ctx->pc = 0x4903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4903: L_4903: {
        // CP 0x30
        GBRT_COUNT_NATIVE(739);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x4905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4905: L_4905: {
        // JR NC,-31
        GBRT_COUNT_NATIVE(739);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x48E8) == 0x04) goto L_48E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x4907, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4907: L_4907: {
        // SRL A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x4909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4909: L_4909: {
        // SRL A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x490B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490B: L_490B: {
        // SRL A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x490D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490D: L_490D: {
        // LD HL,0x493D
        GBRT_COUNT_NATIVE(739);
        ctx->hl = 0x493D;
        ctx->pc = 0x4910;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4910: L_4910: {
        // RST 18H
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_rst(ctx, 0x0018, 0x4911);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x4911: L_4911: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(739);
        ctx->e = 0x06;
        ctx->pc = 0x4913;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4913: L_4913: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x2F74, 0x4916);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x4916: L_4916: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(739);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4917: L_4917: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(739);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4918;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4918: L_4918: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x423C, 0x491B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x491B: L_491B: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x491D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491D: L_491D: {
        // AND A
        GBRT_COUNT_NATIVE(739);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x491E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491E: L_491E: {
        // JR Z,3
        GBRT_COUNT_NATIVE(739);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4923, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x4923) == 0x04) goto L_4923;
            return;
        }
        gbrt_timed_jump(ctx, 0x4920, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4920: L_4920: {
        // DEC A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4921: L_4921: {
        // JR 17
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_jump(ctx, 0x4934, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[739] && gb_rom_bank_of(ctx, 0x4934) == 0x04) goto L_4934;
        return;
    }
    case 0x4923: L_4923: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4925;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4925: L_4925: {
        // INC A
        GBRT_COUNT_NATIVE(739);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4926;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4926: L_4926: {
        // CP 0x02
        GBRT_COUNT_NATIVE(739);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x4928;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4928: L_4928: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(739);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x492B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[739] && gb_rom_bank_of(ctx, 0x492B) == 0x04) goto L_492B;
            return;
        }
        gbrt_timed_jump(ctx, 0x492A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492A: L_492A: {
        // XOR A
        GBRT_COUNT_NATIVE(739);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x492B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492B: L_492B: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(739);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x492D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492D: L_492D: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x1497, 0x4930);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x4930: L_4930: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(739);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x4932;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(739);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4934: L_4934: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(739);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x5BAB, 0x4939);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4939: L_4939: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_call(ctx, 0x3457, 0x493C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x493C: L_493C: {
        // RET
        GBRT_COUNT_NATIVE(739);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_48cb(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_48d1(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_48e0(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_48e8(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_48f7(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4900(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4903(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_491b(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4920(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4923(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_492b(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4934(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4936(gb_context* ctx) { popup_behaviour_region(ctx); }
void func_04_4939(gb_context* ctx) { popup_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region screen_edge_object_region: bank 0x04, 25 instruction(s) in 1 routine(s):
//   screen_edge_object_behaviour 0x466D-0x46A1  reconstructed
// ---------------------------------------------------------------------------
void func_04_466d(gb_context* ctx) { screen_edge_object_region(ctx); }
static void screen_edge_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x466D: L_466D: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_call(ctx, 0x3416, 0x4670);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x4670: L_4670: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_call(ctx, 0x5B76, 0x4673);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4673: L_4673: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4676: L_4676: {
        // ADD A,0x98
        GBRT_COUNT_NATIVE(740);
        gb_add8(ctx, 0x98);
        ctx->pc = 0x4678;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4678: L_4678: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(740);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x467A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467A: L_467A: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x467D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467D: L_467D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(740);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x467F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467F: L_467F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(740);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4681;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4681: L_4681: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4683;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4683: L_4683: {
        // AND A
        GBRT_COUNT_NATIVE(740);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4684: L_4684: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(740);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4692, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[740] && gb_rom_bank_of(ctx, 0x4692) == 0x04) goto L_4692;
            return;
        }
        gbrt_timed_jump(ctx, 0x4686, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4686: L_4686: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4688: L_4688: {
        // LD L,A
        GBRT_COUNT_NATIVE(740);
        ctx->l = ctx->a;
        ctx->pc = 0x4689;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4689: L_4689: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x468B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468B: L_468B: {
        // LD H,A
        GBRT_COUNT_NATIVE(740);
        ctx->h = ctx->a;
        ctx->pc = 0x468C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468C: L_468C: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_call(ctx, 0x3376, 0x468F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x468F: L_468F: {
        // JP 0x3457
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_jump(ctx, 0x3457, 16);
        return;
    }
    case 0x4692: L_4692: {
        // DEC A
        GBRT_COUNT_NATIVE(740);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4693;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4693: L_4693: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(740);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4695;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4695: L_4695: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(740);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x4697;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4697: L_4697: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(740);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x469C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[740] && gb_rom_bank_of(ctx, 0x469C) == 0x04) goto L_469C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4699, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4699: L_4699: {
        // XOR A
        GBRT_COUNT_NATIVE(740);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x469A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469A: L_469A: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(740);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x469C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469C: L_469C: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_call(ctx, 0x5BAB, 0x469F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x469F: L_469F: {
        // JP 0x3457
        GBRT_COUNT_NATIVE(740);
        gbrt_timed_jump(ctx, 0x3457, 16);
        return;
    }
    }
}
void func_04_4692(gb_context* ctx) { screen_edge_object_region(ctx); }
void func_04_469c(gb_context* ctx) { screen_edge_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region phase_y_object_region: bank 0x04, 11 instruction(s) in 1 routine(s):
//   phase_y_object_behaviour     0x46A2-0x46BD  reconstructed
// ---------------------------------------------------------------------------
void func_04_46a2(gb_context* ctx) { phase_y_object_region(ctx); }
static void phase_y_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x46A2: L_46A2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x5B76, 0x46A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x46A5: L_46A5: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(741);
        ctx->c = 0x00;
        ctx->pc = 0x46A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A7: L_46A7: {
        // CALL 0x46BE
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x46BE, 0x46AA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[742] && gb_rom_bank_of(ctx, 0x46BE) == 0x04) return func_04_46be(ctx);
        return;
    }
    case 0x46AA: L_46AA: {
        // JR 8
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_jump(ctx, 0x46B4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[741] && gb_rom_bank_of(ctx, 0x46B4) == 0x04) goto L_46B4;
        return;
    }
    case 0x46AC: L_46AC: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x5B76, 0x46AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x46AF: L_46AF: {
        // LD C,0x18
        GBRT_COUNT_NATIVE(741);
        ctx->c = 0x18;
        ctx->pc = 0x46B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B1: L_46B1: {
        // CALL 0x46BE
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x46BE, 0x46B4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[742] && gb_rom_bank_of(ctx, 0x46BE) == 0x04) return func_04_46be(ctx);
        return;
    }
    case 0x46B4: L_46B4: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x423C, 0x46B7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x46B7: L_46B7: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x5BAB, 0x46BA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x46BA: L_46BA: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_call(ctx, 0x3457, 0x46BD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x46BD: L_46BD: {
        // RET
        GBRT_COUNT_NATIVE(741);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_46ac(gb_context* ctx) { phase_y_object_region(ctx); }
void func_04_46b4(gb_context* ctx) { phase_y_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_screen_setup_region: bank 0x04, 308 instruction(s) in 7 routine(s):
//   set_y_from_phase             0x46BE-0x46EE  reconstructed
//   once_only_flag_behaviour     0x615D-0x6174  reconstructed
//   once_only_scene_behaviour    0x617B-0x6182  reconstructed
//   scene_screen_setup           0x619A-0x6223  reconstructed
//   wandering_object_behaviour   0x46EF-0x46FC  reconstructed
//   wandering_object_body        0x46FF-0x47D3  reconstructed
//   wandering_object_tail_copy   0x6739-0x67D3  reconstructed
// ---------------------------------------------------------------------------
void func_04_46be(gb_context* ctx) { scene_screen_setup_region(ctx); }
static void scene_screen_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x46BE: L_46BE: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x46C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C0: L_46C0: {
        // LD L,A
        GBRT_COUNT_NATIVE(742);
        ctx->l = ctx->a;
        ctx->pc = 0x46C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C1: L_46C1: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x46C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C3: L_46C3: {
        // OR L
        GBRT_COUNT_NATIVE(742);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x46C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C4: L_46C4: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(742);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46CE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[742] && gb_rom_bank_of(ctx, 0x46CE) == 0x04) goto L_46CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x46C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C6: L_46C6: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x46C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C8: L_46C8: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(742);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x46CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CA: L_46CA: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x46CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CC: L_46CC: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(742);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x46CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CE: L_46CE: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x46D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D1: L_46D1: {
        // ADD A,C
        GBRT_COUNT_NATIVE(742);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x46D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D2: L_46D2: {
        // CP 0x30
        GBRT_COUNT_NATIVE(742);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x46D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D4: L_46D4: {
        // JR C,2
        GBRT_COUNT_NATIVE(742);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x46D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[742] && gb_rom_bank_of(ctx, 0x46D8) == 0x04) goto L_46D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x46D6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D6: L_46D6: {
        // SUB 0x30
        GBRT_COUNT_NATIVE(742);
        gb_sub8(ctx, 0x30);
        ctx->pc = 0x46D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D8: L_46D8: {
        // LD C,A
        GBRT_COUNT_NATIVE(742);
        ctx->c = ctx->a;
        ctx->pc = 0x46D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D9: L_46D9: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(742);
        ctx->b = 0x00;
        ctx->pc = 0x46DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DB: L_46DB: {
        // CP 0x18
        GBRT_COUNT_NATIVE(742);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x46DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DD: L_46DD: {
        // JR C,4
        GBRT_COUNT_NATIVE(742);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x46E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[742] && gb_rom_bank_of(ctx, 0x46E3) == 0x04) goto L_46E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x46DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DF: L_46DF: {
        // SUB 0x30
        GBRT_COUNT_NATIVE(742);
        gb_sub8(ctx, 0x30);
        ctx->pc = 0x46E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E1: L_46E1: {
        // CPL
        GBRT_COUNT_NATIVE(742);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x46E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E2: L_46E2: {
        // INC A
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x46E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E3: L_46E3: {
        // LD C,A
        GBRT_COUNT_NATIVE(742);
        ctx->c = ctx->a;
        ctx->pc = 0x46E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E4: L_46E4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x46E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E6: L_46E6: {
        // ADD A,C
        GBRT_COUNT_NATIVE(742);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x46E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E7: L_46E7: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(742);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x46E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E9: L_46E9: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(742);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x46EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EB: L_46EB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(742);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x46EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EC: L_46EC: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(742);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x46EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EE: L_46EE: {
        // RET
        GBRT_COUNT_NATIVE(742);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46EF: L_46EF: {
        // LD HL,0xC3E0
        GBRT_COUNT_NATIVE(746);
        ctx->hl = 0xC3E0;
        ctx->pc = 0x46F2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F2: L_46F2: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(746);
        ctx->a = 0x0C;
        ctx->pc = 0x46F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F4: L_46F4: {
        // CALL 0x6187
        GBRT_COUNT_NATIVE(746);
        gbrt_timed_call(ctx, 0x6187, 0x46F7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[849] && gb_rom_bank_of(ctx, 0x6187) == 0x04) return func_04_6187(ctx);
        return;
    }
    case 0x46F7: L_46F7: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(746);
        ctx->a = 0x04;
        ctx->pc = 0x46F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F9: L_46F9: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(746);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x46FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FB: L_46FB: {
        // JR 16
        GBRT_COUNT_NATIVE(746);
        gbrt_timed_jump(ctx, 0x470D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x470D) == 0x04) goto L_470D;
        return;
    }
    case 0x4701: L_4701: {
        // JR 10
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_jump(ctx, 0x470D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x470D) == 0x04) goto L_470D;
        return;
    }
    case 0x4703: L_4703: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x02;
        ctx->pc = 0x4705;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4705: L_4705: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x4707;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4707: L_4707: {
        // JR 4
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_jump(ctx, 0x470D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x470D) == 0x04) goto L_470D;
        return;
    }
    case 0x4709: L_4709: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x02;
        ctx->pc = 0x470B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470B: L_470B: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x470D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470D: L_470D: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x423C, 0x4710);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x4710: L_4710: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x3416, 0x4713);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x4713: L_4713: {
        // PUSH HL
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4714: L_4714: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x5B76, 0x4717);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4717: L_4717: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x4719;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4719: L_4719: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(747);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x471B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x471B: L_471B: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(747);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4722, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x4722) == 0x04) goto L_4722;
            return;
        }
        gbrt_timed_jump(ctx, 0x471D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x471D: L_471D: {
        // CALL 0x30D1
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x30D1, 0x4720);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[232] && gb_rom_bank_of(ctx, 0x30D1) == 0x00) return func_30d1(ctx);
        return;
    }
    case 0x4720: L_4720: {
        // JR 82
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_jump(ctx, 0x4774, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x4774) == 0x04) goto L_4774;
        return;
    }
    case 0x4722: L_4722: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x4724;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4724: L_4724: {
        // AND A
        GBRT_COUNT_NATIVE(747);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4725;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4725: L_4725: {
        // JR Z,68
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x476B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x476B) == 0x04) goto L_476B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4727, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4727: L_4727: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x4729;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4729: L_4729: {
        // DEC A
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x472A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472A: L_472A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(747);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x472C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472C: L_472C: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(747);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4740, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x4740) == 0x04) goto L_4740;
            return;
        }
        gbrt_timed_jump(ctx, 0x472E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472E: L_472E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4730;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4730: L_4730: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4732;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4732: L_4732: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(747);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x4734;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4734: L_4734: {
        // LD L,A
        GBRT_COUNT_NATIVE(747);
        ctx->l = ctx->a;
        ctx->pc = 0x4735;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4735: L_4735: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4737: L_4737: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(747);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4739: L_4739: {
        // LD H,A
        GBRT_COUNT_NATIVE(747);
        ctx->h = ctx->a;
        ctx->pc = 0x473A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473A: L_473A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x473C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473C: L_473C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(747);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x473D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473D: L_473D: {
        // JP 0x47CC
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_jump(ctx, 0x47CC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
        return;
    }
    case 0x4740: L_4740: {
        // CALL 0x30D1
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x30D1, 0x4743);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[232] && gb_rom_bank_of(ctx, 0x30D1) == 0x00) return func_30d1(ctx);
        return;
    }
    case 0x4743: L_4743: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4745: L_4745: {
        // LD C,A
        GBRT_COUNT_NATIVE(747);
        ctx->c = ctx->a;
        ctx->pc = 0x4746;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4746: L_4746: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x4748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4748: L_4748: {
        // SUB C
        GBRT_COUNT_NATIVE(747);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4749;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4749: L_4749: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(747);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x474B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474B: L_474B: {
        // JR Z,2
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x474F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x474F) == 0x04) goto L_474F;
            return;
        }
        gbrt_timed_jump(ctx, 0x474D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474D: L_474D: {
        // CPL
        GBRT_COUNT_NATIVE(747);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x474E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474E: L_474E: {
        // INC A
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x474F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474F: L_474F: {
        // CP 0x14
        GBRT_COUNT_NATIVE(747);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x4751;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4751: L_4751: {
        // JR C,33
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x4774) == 0x04) goto L_4774;
            return;
        }
        gbrt_timed_jump(ctx, 0x4753, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4753: L_4753: {
        // LDH A,(0xFFBC)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBC, 12);
        ctx->pc = 0x4755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4755: L_4755: {
        // SUB C
        GBRT_COUNT_NATIVE(747);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4756;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4756: L_4756: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(747);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4758;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4758: L_4758: {
        // JR Z,2
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x475C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x475C) == 0x04) goto L_475C;
            return;
        }
        gbrt_timed_jump(ctx, 0x475A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475A: L_475A: {
        // CPL
        GBRT_COUNT_NATIVE(747);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x475B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475B: L_475B: {
        // INC A
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x475C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475C: L_475C: {
        // CP 0x14
        GBRT_COUNT_NATIVE(747);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x475E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475E: L_475E: {
        // JR C,20
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x4774) == 0x04) goto L_4774;
            return;
        }
        gbrt_timed_jump(ctx, 0x4760, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4760: L_4760: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x4762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4762: L_4762: {
        // DEC A
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4763;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4763: L_4763: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x4765;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4765: L_4765: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(747);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x4774) == 0x04) goto L_4774;
            return;
        }
        gbrt_timed_jump(ctx, 0x4767, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4767: L_4767: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x10;
        ctx->pc = 0x4769;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4769: L_4769: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x476B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476B: L_476B: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x1497, 0x476E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x476E: L_476E: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(747);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x4770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4770: L_4770: {
        // ADD A,0x40
        GBRT_COUNT_NATIVE(747);
        gb_add8(ctx, 0x40);
        ctx->pc = 0x4772;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4772: L_4772: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x4774;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4774: L_4774: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4776;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4776: L_4776: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(747);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4778;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4778: L_4778: {
        // JR NZ,43
        GBRT_COUNT_NATIVE(747);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47A5) == 0x04) goto L_47A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x477A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477A: L_477A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x00;
        ctx->pc = 0x477C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477C: L_477C: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x477E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477E: L_477E: {
        // CALL 0x47D4
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x47D4, 0x4781);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[751] && gb_rom_bank_of(ctx, 0x47D4) == 0x04) return func_04_47d4(ctx);
        return;
    }
    case 0x4781: L_4781: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4783: L_4783: {
        // ADD A,E
        GBRT_COUNT_NATIVE(747);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4784;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4784: L_4784: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4786;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4786: L_4786: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4788: L_4788: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(747);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x478A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478A: L_478A: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x478C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478C: L_478C: {
        // LD HL,0xFFBD
        GBRT_COUNT_NATIVE(747);
        ctx->hl = 0xFFBD;
        ctx->pc = 0x478F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478F: L_478F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(747);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4790;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4790: L_4790: {
        // JR C,58
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4792, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4792: L_4792: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(747);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x479C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x479C) == 0x04) goto L_479C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4794, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4794: L_4794: {
        // DEC HL
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x4795;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4795: L_4795: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4797;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4797: L_4797: {
        // CP (HL)
        GBRT_COUNT_NATIVE(747);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4798;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4798: L_4798: {
        // JR C,50
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x479A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479A: L_479A: {
        // JR Z,48
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x479C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479C: L_479C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x479E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479E: L_479E: {
        // OR 0x80
        GBRT_COUNT_NATIVE(747);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x47A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A0: L_47A0: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x47A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A2: L_47A2: {
        // JP 0x47C8
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_jump(ctx, 0x47C8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x47C8) == 0x04) goto L_47C8;
        return;
    }
    case 0x47A5: L_47A5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x01;
        ctx->pc = 0x47A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A7: L_47A7: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x47A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A9: L_47A9: {
        // CALL 0x47D4
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x47D4, 0x47AC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[751] && gb_rom_bank_of(ctx, 0x47D4) == 0x04) return func_04_47d4(ctx);
        return;
    }
    case 0x47AC: L_47AC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x47AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AE: L_47AE: {
        // SUB E
        GBRT_COUNT_NATIVE(747);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x47AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AF: L_47AF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x47B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B1: L_47B1: {
        // LD E,A
        GBRT_COUNT_NATIVE(747);
        ctx->e = ctx->a;
        ctx->pc = 0x47B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B2: L_47B2: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x47B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B4: L_47B4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(747);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x47B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B6: L_47B6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x47B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B8: L_47B8: {
        // LD D,A
        GBRT_COUNT_NATIVE(747);
        ctx->d = ctx->a;
        ctx->pc = 0x47B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B9: L_47B9: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x47BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BB: L_47BB: {
        // SUB E
        GBRT_COUNT_NATIVE(747);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x47BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BC: L_47BC: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x47BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BE: L_47BE: {
        // SBC A,D
        GBRT_COUNT_NATIVE(747);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x47BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BF: L_47BF: {
        // JP C,0x47CC
        GBRT_COUNT_NATIVE(747);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47CC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x47C2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C2: L_47C2: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(747);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x47C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C4: L_47C4: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(747);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x47C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C6: L_47C6: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x47C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C8: L_47C8: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(747);
        ctx->a = 0x10;
        ctx->pc = 0x47CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CA: L_47CA: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(747);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x47CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CC: L_47CC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x5BAB, 0x47CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x47CF: L_47CF: {
        // POP HL
        GBRT_COUNT_NATIVE(747);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x47D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D0: L_47D0: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_call(ctx, 0x3457, 0x47D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x47D3: L_47D3: {
        // RET
        GBRT_COUNT_NATIVE(747);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x615D: L_615D: {
        // LD HL,0xC2F7
        GBRT_COUNT_NATIVE(743);
        ctx->hl = 0xC2F7;
        ctx->pc = 0x6160;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6160: L_6160: {
        // RST 18H
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_rst(ctx, 0x0018, 0x6161);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x6161: L_6161: {
        // JR 4
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_jump(ctx, 0x6167, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[743] && gb_rom_bank_of(ctx, 0x6167) == 0x04) goto L_6167;
        return;
    }
    case 0x6163: L_6163: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(743);
        ctx->a = 0x03;
        ctx->pc = 0x6165;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6165: L_6165: {
        // JR -10
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_jump(ctx, 0x615D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[743] && gb_rom_bank_of(ctx, 0x615D) == 0x04) goto L_615D;
        return;
    }
    case 0x6167: L_6167: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(743);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6168: L_6168: {
        // AND A
        GBRT_COUNT_NATIVE(743);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6169;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6169: L_6169: {
        // JR Z,4
        GBRT_COUNT_NATIVE(743);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x616F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[743] && gb_rom_bank_of(ctx, 0x616F) == 0x04) goto L_616F;
            return;
        }
        gbrt_timed_jump(ctx, 0x616B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616B: L_616B: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_call(ctx, 0x2F9A, 0x616E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x616E: L_616E: {
        // RET
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x616F: L_616F: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_call(ctx, 0x423C, 0x6172);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6172: L_6172: {
        // JP 0x3457
        GBRT_COUNT_NATIVE(743);
        gbrt_timed_jump(ctx, 0x3457, 16);
        return;
    }
    case 0x617B: L_617B: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(744);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x617D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617D: L_617D: {
        // LD HL,0xDC9A
        GBRT_COUNT_NATIVE(744);
        ctx->hl = 0xDC9A;
        ctx->pc = 0x6180;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6180: L_6180: {
        // RST 18H
        GBRT_COUNT_NATIVE(744);
        gbrt_timed_rst(ctx, 0x0018, 0x6181);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x6181: L_6181: {
        // JR -28
        GBRT_COUNT_NATIVE(744);
        gbrt_timed_jump(ctx, 0x6167, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[743] && gb_rom_bank_of(ctx, 0x6167) == 0x04) goto L_6167;
        return;
    }
    case 0x619A: L_619A: {
        // LDH A,(0xFFFF)
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 11);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x619C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619C: L_619C: {
        // PUSH AF
        GBRT_COUNT_NATIVE(745);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x619D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619D: L_619D: {
        // AND 0x01
        GBRT_COUNT_NATIVE(745);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x619F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619F: L_619F: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x61A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A1: L_61A1: {
        // LD HL,0x6078
        GBRT_COUNT_NATIVE(745);
        ctx->hl = 0x6078;
        ctx->pc = 0x61A4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A4: L_61A4: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(745);
        ctx->b = 0x13;
        ctx->pc = 0x61A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A6: L_61A6: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(745);
        ctx->c = 0x40;
        ctx->pc = 0x61A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A8: L_61A8: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(745);
        ctx->de = 0xD020;
        ctx->pc = 0x61AB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AB: L_61AB: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x196B, 0x61AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x61AE: L_61AE: {
        // XOR A
        GBRT_COUNT_NATIVE(745);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x61AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AF: L_61AF: {
        // LD (0xFF43),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x61B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B2: L_61B2: {
        // LD (0xFF42),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x61B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B5: L_61B5: {
        // LD A,0xC5
        GBRT_COUNT_NATIVE(745);
        ctx->a = 0xC5;
        ctx->pc = 0x61B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B7: L_61B7: {
        // CALL 0x0BDC
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x0BDC, 0x61BA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[189] && gb_rom_bank_of(ctx, 0x0BDC) == 0x00) return func_0bdc(ctx);
        return;
    }
    case 0x61BA: L_61BA: {
        // CALL 0x3ED6
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x3ED6, 0x61BD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[124] && gb_rom_bank_of(ctx, 0x3ED6) == 0x00) return func_3ed6(ctx);
        return;
    }
    case 0x61BD: L_61BD: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(745);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x61C0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C0: L_61C0: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(745);
        ctx->de = 0x9800;
        ctx->pc = 0x61C3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C3: L_61C3: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(745);
        ctx->bc = 0x1214;
        ctx->pc = 0x61C6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C6: L_61C6: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x3641, 0x61C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x61C9: L_61C9: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(745);
        ctx->hl = 0xC835;
        ctx->pc = 0x61CC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CC: L_61CC: {
        // LD DE,0x9A20
        GBRT_COUNT_NATIVE(745);
        ctx->de = 0x9A20;
        ctx->pc = 0x61CF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CF: L_61CF: {
        // LD BC,0x0114
        GBRT_COUNT_NATIVE(745);
        ctx->bc = 0x0114;
        ctx->pc = 0x61D2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D2: L_61D2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(745);
        ctx->a = 0x01;
        ctx->pc = 0x61D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D4: L_61D4: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x3641, 0x61D7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x61D7: L_61D7: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(745);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x61D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D9: L_61D9: {
        // PUSH AF
        GBRT_COUNT_NATIVE(745);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x61DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DA: L_61DA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(745);
        ctx->a = 0x01;
        ctx->pc = 0x61DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DC: L_61DC: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(745);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x61DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DE: L_61DE: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x61E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E0: L_61E0: {
        // LD HL,0xD005
        GBRT_COUNT_NATIVE(745);
        ctx->hl = 0xD005;
        ctx->pc = 0x61E3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E3: L_61E3: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(745);
        ctx->de = 0x9800;
        ctx->pc = 0x61E6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E6: L_61E6: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(745);
        ctx->bc = 0x1214;
        ctx->pc = 0x61E9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E9: L_61E9: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x3641, 0x61EC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x61EC: L_61EC: {
        // POP AF
        GBRT_COUNT_NATIVE(745);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x61ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61ED: L_61ED: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(745);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x61EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EF: L_61EF: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x61F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F1: L_61F1: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x1474, 0x61F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x61F4: L_61F4: {
        // LD BC,0x0000
        GBRT_COUNT_NATIVE(745);
        ctx->bc = 0x0000;
        ctx->pc = 0x61F7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F7: L_61F7: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(745);
        ctx->a = 0x00;
        ctx->pc = 0x61F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F9: L_61F9: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(745);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x61FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FB: L_61FB: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(745);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x61FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FD: L_61FD: {
        // PUSH BC
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x61FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FE: L_61FE: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x14A1, 0x6201);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x6201: L_6201: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x0B3B, 0x6204);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x6204: L_6204: {
        // CALL 0x6224
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x6224, 0x6207);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[850] && gb_rom_bank_of(ctx, 0x6224) == 0x04) return func_04_6224(ctx);
        return;
    }
    case 0x6207: L_6207: {
        // POP BC
        GBRT_COUNT_NATIVE(745);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6208;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6208: L_6208: {
        // INC BC
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x6209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6209: L_6209: {
        // LD A,B
        GBRT_COUNT_NATIVE(745);
        ctx->a = ctx->b;
        ctx->pc = 0x620A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620A: L_620A: {
        // CP 0x03
        GBRT_COUNT_NATIVE(745);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x620C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620C: L_620C: {
        // JR Z,15
        GBRT_COUNT_NATIVE(745);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x621D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[745] && gb_rom_bank_of(ctx, 0x621D) == 0x04) goto L_621D;
            return;
        }
        gbrt_timed_jump(ctx, 0x620E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620E: L_620E: {
        // AND A
        GBRT_COUNT_NATIVE(745);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x620F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620F: L_620F: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(745);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6216, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[745] && gb_rom_bank_of(ctx, 0x6216) == 0x04) goto L_6216;
            return;
        }
        gbrt_timed_jump(ctx, 0x6211, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6211: L_6211: {
        // LD A,C
        GBRT_COUNT_NATIVE(745);
        ctx->a = ctx->c;
        ctx->pc = 0x6212;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6212: L_6212: {
        // CP 0x78
        GBRT_COUNT_NATIVE(745);
        gb_cp8(ctx, 0x78);
        ctx->pc = 0x6214;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6214: L_6214: {
        // JR C,-25
        GBRT_COUNT_NATIVE(745);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x61FD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[745] && gb_rom_bank_of(ctx, 0x61FD) == 0x04) goto L_61FD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6216, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6216: L_6216: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(745);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x6219;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6219: L_6219: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(745);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x621B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621B: L_621B: {
        // JR Z,-32
        GBRT_COUNT_NATIVE(745);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x61FD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[745] && gb_rom_bank_of(ctx, 0x61FD) == 0x04) goto L_61FD;
            return;
        }
        gbrt_timed_jump(ctx, 0x621D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621D: L_621D: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_call(ctx, 0x148E, 0x6220);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x6220: L_6220: {
        // POP AF
        GBRT_COUNT_NATIVE(745);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6221;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6221: L_6221: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(745);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6223;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6223: L_6223: {
        // RET
        GBRT_COUNT_NATIVE(745);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6739: L_6739: {
        // LD H,A
        GBRT_COUNT_NATIVE(748);
        ctx->h = ctx->a;
        ctx->pc = 0x673A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673A: L_673A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x673C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673C: L_673C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(748);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x673D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673D: L_673D: {
        // JP 0x47CC
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_jump(ctx, 0x47CC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
        return;
    }
    case 0x6740: L_6740: {
        // CALL 0x30D1
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x30D1, 0x6743);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[232] && gb_rom_bank_of(ctx, 0x30D1) == 0x00) return func_30d1(ctx);
        return;
    }
    case 0x6743: L_6743: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6745: L_6745: {
        // LD C,A
        GBRT_COUNT_NATIVE(748);
        ctx->c = ctx->a;
        ctx->pc = 0x6746;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6746: L_6746: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x6748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6748: L_6748: {
        // SUB C
        GBRT_COUNT_NATIVE(748);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6749;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6749: L_6749: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(748);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x674B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674B: L_674B: {
        // JR Z,2
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x674F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x674F) == 0x04) goto L_674F;
            return;
        }
        gbrt_timed_jump(ctx, 0x674D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674D: L_674D: {
        // CPL
        GBRT_COUNT_NATIVE(748);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x674E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674E: L_674E: {
        // INC A
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x674F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674F: L_674F: {
        // CP 0x14
        GBRT_COUNT_NATIVE(748);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6751;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6751: L_6751: {
        // JR C,33
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x6774) == 0x04) goto L_6774;
            return;
        }
        gbrt_timed_jump(ctx, 0x6753, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6753: L_6753: {
        // LDH A,(0xFFBC)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBC, 12);
        ctx->pc = 0x6755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6755: L_6755: {
        // SUB C
        GBRT_COUNT_NATIVE(748);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6756;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6756: L_6756: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(748);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6758;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6758: L_6758: {
        // JR Z,2
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x675C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x675C) == 0x04) goto L_675C;
            return;
        }
        gbrt_timed_jump(ctx, 0x675A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675A: L_675A: {
        // CPL
        GBRT_COUNT_NATIVE(748);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x675B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675B: L_675B: {
        // INC A
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x675C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675C: L_675C: {
        // CP 0x14
        GBRT_COUNT_NATIVE(748);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x675E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675E: L_675E: {
        // JR C,20
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x6774) == 0x04) goto L_6774;
            return;
        }
        gbrt_timed_jump(ctx, 0x6760, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6760: L_6760: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6762: L_6762: {
        // DEC A
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6763;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6763: L_6763: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6765;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6765: L_6765: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(748);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x6774) == 0x04) goto L_6774;
            return;
        }
        gbrt_timed_jump(ctx, 0x6767, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6767: L_6767: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(748);
        ctx->a = 0x10;
        ctx->pc = 0x6769;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6769: L_6769: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x676B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676B: L_676B: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x1497, 0x676E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x676E: L_676E: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(748);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x6770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6770: L_6770: {
        // ADD A,0x40
        GBRT_COUNT_NATIVE(748);
        gb_add8(ctx, 0x40);
        ctx->pc = 0x6772;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6772: L_6772: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6774;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6774: L_6774: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6776;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6776: L_6776: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(748);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6778;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6778: L_6778: {
        // JR NZ,43
        GBRT_COUNT_NATIVE(748);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x67A5) == 0x04) goto L_67A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x677A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677A: L_677A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(748);
        ctx->a = 0x00;
        ctx->pc = 0x677C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677C: L_677C: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x677E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677E: L_677E: {
        // CALL 0x47D4
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x47D4, 0x6781);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[751] && gb_rom_bank_of(ctx, 0x47D4) == 0x04) return func_04_47d4(ctx);
        return;
    }
    case 0x6781: L_6781: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6783: L_6783: {
        // ADD A,E
        GBRT_COUNT_NATIVE(748);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x6784;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6784: L_6784: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6786;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6786: L_6786: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6788: L_6788: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(748);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x678A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678A: L_678A: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x678C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678C: L_678C: {
        // LD HL,0xFFBD
        GBRT_COUNT_NATIVE(748);
        ctx->hl = 0xFFBD;
        ctx->pc = 0x678F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678F: L_678F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(748);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6790;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6790: L_6790: {
        // JR C,58
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x67CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x67CC) == 0x04) goto L_67CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6792, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6792: L_6792: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(748);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x679C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x679C) == 0x04) goto L_679C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6794, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6794: L_6794: {
        // DEC HL
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6795;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6795: L_6795: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6797;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6797: L_6797: {
        // CP (HL)
        GBRT_COUNT_NATIVE(748);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6798;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6798: L_6798: {
        // JR C,50
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x67CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x67CC) == 0x04) goto L_67CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x679A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679A: L_679A: {
        // JR Z,48
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x67CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[748] && gb_rom_bank_of(ctx, 0x67CC) == 0x04) goto L_67CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x679C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679C: L_679C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x679E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x679E: L_679E: {
        // OR 0x80
        GBRT_COUNT_NATIVE(748);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x67A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A0: L_67A0: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x67A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A2: L_67A2: {
        // JP 0x47C8
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_jump(ctx, 0x47C8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[747] && gb_rom_bank_of(ctx, 0x47C8) == 0x04) goto L_47C8;
        return;
    }
    case 0x67A5: L_67A5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(748);
        ctx->a = 0x01;
        ctx->pc = 0x67A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A7: L_67A7: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x67A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A9: L_67A9: {
        // CALL 0x47D4
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x47D4, 0x67AC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[751] && gb_rom_bank_of(ctx, 0x47D4) == 0x04) return func_04_47d4(ctx);
        return;
    }
    case 0x67AC: L_67AC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x67AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AE: L_67AE: {
        // SUB E
        GBRT_COUNT_NATIVE(748);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x67AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AF: L_67AF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x67B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B1: L_67B1: {
        // LD E,A
        GBRT_COUNT_NATIVE(748);
        ctx->e = ctx->a;
        ctx->pc = 0x67B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B2: L_67B2: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x67B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B4: L_67B4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(748);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x67B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B6: L_67B6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x67B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B8: L_67B8: {
        // LD D,A
        GBRT_COUNT_NATIVE(748);
        ctx->d = ctx->a;
        ctx->pc = 0x67B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B9: L_67B9: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x67BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BB: L_67BB: {
        // SUB E
        GBRT_COUNT_NATIVE(748);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x67BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BC: L_67BC: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x67BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BE: L_67BE: {
        // SBC A,D
        GBRT_COUNT_NATIVE(748);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x67BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BF: L_67BF: {
        // JP C,0x47CC
        GBRT_COUNT_NATIVE(748);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47CC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[747] && gb_rom_bank_of(ctx, 0x47CC) == 0x04) goto L_47CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x67C2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C2: L_67C2: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(748);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x67C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C4: L_67C4: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(748);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x67C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C6: L_67C6: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x67C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C8: L_67C8: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(748);
        ctx->a = 0x10;
        ctx->pc = 0x67CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CA: L_67CA: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(748);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x67CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CC: L_67CC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x5BAB, 0x67CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x67CF: L_67CF: {
        // POP HL
        GBRT_COUNT_NATIVE(748);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x67D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D0: L_67D0: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_call(ctx, 0x3457, 0x67D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x67D3: L_67D3: {
        // RET
        GBRT_COUNT_NATIVE(748);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_46c6(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_46ca(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_46ce(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_46d8(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_46e3(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_46ef(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4701(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4703(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4709(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_470d(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4710(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4722(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_472a(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4737(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4740(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_474f(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_475c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4767(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_476b(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4774(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4788(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_4798(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_479a(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_479c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_479e(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47a5(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47b1(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47c2(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47c4(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47c8(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_47cc(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_615d(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6163(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6167(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_616f(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_617b(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_619a(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_61fd(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6216(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_621d(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6221(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6739(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6740(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_674f(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_675c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6774(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_677c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_677e(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6788(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_678a(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_678c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6795(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6797(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_6798(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_679a(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_679c(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67a5(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67af(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67b1(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67bb(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67c2(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67c4(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67cc(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67cf(gb_context* ctx) { scene_screen_setup_region(ctx); }
void func_04_67d0(gb_context* ctx) { scene_screen_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region horizontal_platform_region: bank 0x04, 86 instruction(s) in 2 routine(s):
//   horizontal_platform_behaviour 0x45AD-0x4618  reconstructed
//   horizontal_platform_left     0x4633-0x466C  reconstructed
// ---------------------------------------------------------------------------
void func_04_45ad(gb_context* ctx) { horizontal_platform_region(ctx); }
static void horizontal_platform_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45AD: L_45AD: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_call(ctx, 0x423C, 0x45B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x45B0: L_45B0: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_call(ctx, 0x3416, 0x45B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x45B3: L_45B3: {
        // PUSH HL
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x45B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B4: L_45B4: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_call(ctx, 0x5B76, 0x45B7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x45B7: L_45B7: {
        // LD HL,0xFFCA
        GBRT_COUNT_NATIVE(749);
        ctx->hl = 0xFFCA;
        ctx->pc = 0x45BA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BA: L_45BA: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(749);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x45BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BB: L_45BB: {
        // JP NZ,0x4665
        GBRT_COUNT_NATIVE(749);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x45BE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BE: L_45BE: {
        // CALL 0x30D1
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_call(ctx, 0x30D1, 0x45C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[232] && gb_rom_bank_of(ctx, 0x30D1) == 0x00) return func_30d1(ctx);
        return;
    }
    case 0x45C1: L_45C1: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x45C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C3: L_45C3: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x45C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C5: L_45C5: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x45C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C7: L_45C7: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(749);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x45C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C9: L_45C9: {
        // LD C,A
        GBRT_COUNT_NATIVE(749);
        ctx->c = ctx->a;
        ctx->pc = 0x45CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CA: L_45CA: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x45CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CC: L_45CC: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(749);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x45CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CE: L_45CE: {
        // LD B,A
        GBRT_COUNT_NATIVE(749);
        ctx->b = ctx->a;
        ctx->pc = 0x45CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CF: L_45CF: {
        // SRL B
        GBRT_COUNT_NATIVE(749);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x45D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D1: L_45D1: {
        // RR C
        GBRT_COUNT_NATIVE(749);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x45D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D3: L_45D3: {
        // SRL B
        GBRT_COUNT_NATIVE(749);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x45D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D5: L_45D5: {
        // RR C
        GBRT_COUNT_NATIVE(749);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x45D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D7: L_45D7: {
        // SRL B
        GBRT_COUNT_NATIVE(749);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x45D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D9: L_45D9: {
        // RR C
        GBRT_COUNT_NATIVE(749);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x45DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DB: L_45DB: {
        // SRL B
        GBRT_COUNT_NATIVE(749);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x45DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DD: L_45DD: {
        // RR C
        GBRT_COUNT_NATIVE(749);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x45DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DF: L_45DF: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x45E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E1: L_45E1: {
        // AND A
        GBRT_COUNT_NATIVE(749);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x45E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E2: L_45E2: {
        // JP NZ,0x4633
        GBRT_COUNT_NATIVE(749);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4633, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4633) == 0x04) goto L_4633;
            return;
        }
        gbrt_timed_jump(ctx, 0x45E5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E5: L_45E5: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x45E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E7: L_45E7: {
        // CP C
        GBRT_COUNT_NATIVE(749);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x45E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E8: L_45E8: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(749);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45F6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[749] && gb_rom_bank_of(ctx, 0x45F6) == 0x04) goto L_45F6;
            return;
        }
        gbrt_timed_jump(ctx, 0x45EA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EA: L_45EA: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x45EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EC: L_45EC: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(749);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x45EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EE: L_45EE: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x45F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F0: L_45F0: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x45F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F2: L_45F2: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(749);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x45F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F4: L_45F4: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x45F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F6: L_45F6: {
        // XOR A
        GBRT_COUNT_NATIVE(749);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x45F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F7: L_45F7: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x45F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F9: L_45F9: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x45FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FB: L_45FB: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(749);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x45FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FD: L_45FD: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x45FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FF: L_45FF: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4601;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4601: L_4601: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(749);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4603;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4603: L_4603: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4605;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4605: L_4605: {
        // LD HL,0xFFBC
        GBRT_COUNT_NATIVE(749);
        ctx->hl = 0xFFBC;
        ctx->pc = 0x4608;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4608: L_4608: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x460A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460A: L_460A: {
        // CP (HL)
        GBRT_COUNT_NATIVE(749);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x460B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460B: L_460B: {
        // JR NZ,88
        GBRT_COUNT_NATIVE(749);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x460D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460D: L_460D: {
        // INC HL
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x460E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460E: L_460E: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(749);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4610;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4610: L_4610: {
        // CP (HL)
        GBRT_COUNT_NATIVE(749);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4611;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4611: L_4611: {
        // JR NZ,82
        GBRT_COUNT_NATIVE(749);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x4613, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4613: L_4613: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(749);
        ctx->a = 0x01;
        ctx->pc = 0x4615;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4615: L_4615: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(749);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4617;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4617: L_4617: {
        // JR 76
        GBRT_COUNT_NATIVE(749);
        gbrt_timed_jump(ctx, 0x4665, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
        return;
    }
    case 0x4633: L_4633: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(750);
        ctx->a = 0x01;
        ctx->pc = 0x4635;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4635: L_4635: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4637: L_4637: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x4639;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4639: L_4639: {
        // CP C
        GBRT_COUNT_NATIVE(750);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x463A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463A: L_463A: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(750);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4648, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4648) == 0x04) goto L_4648;
            return;
        }
        gbrt_timed_jump(ctx, 0x463C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463C: L_463C: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x463E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463E: L_463E: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(750);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x4640;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4640: L_4640: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x4642;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4642: L_4642: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4644;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4644: L_4644: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(750);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4646;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4646: L_4646: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x4648;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4648: L_4648: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x464A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464A: L_464A: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(750);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x464C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464C: L_464C: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x464E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464E: L_464E: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4650;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4650: L_4650: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(750);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4652;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4652: L_4652: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4654;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4654: L_4654: {
        // LD HL,0xFFBA
        GBRT_COUNT_NATIVE(750);
        ctx->hl = 0xFFBA;
        ctx->pc = 0x4657;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4657: L_4657: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4659;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4659: L_4659: {
        // CP (HL)
        GBRT_COUNT_NATIVE(750);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x465A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465A: L_465A: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(750);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x465C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465C: L_465C: {
        // INC HL
        GBRT_COUNT_NATIVE(750);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x465D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465D: L_465D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(750);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x465F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465F: L_465F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(750);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4660;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4660: L_4660: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(750);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[750] && gb_rom_bank_of(ctx, 0x4665) == 0x04) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x4662, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4662: L_4662: {
        // XOR A
        GBRT_COUNT_NATIVE(750);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4663;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4663: L_4663: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(750);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4665;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4665: L_4665: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(750);
        gbrt_timed_call(ctx, 0x5BAB, 0x4668);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4668: L_4668: {
        // POP HL
        GBRT_COUNT_NATIVE(750);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4669: L_4669: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(750);
        gbrt_timed_call(ctx, 0x3457, 0x466C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x466C: L_466C: {
        // RET
        GBRT_COUNT_NATIVE(750);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_45c3(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_45c9(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_45cf(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_45ea(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_45f0(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_45f6(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_4611(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_4633(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_463e(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_4648(gb_context* ctx) { horizontal_platform_region(ctx); }
void func_04_4665(gb_context* ctx) { horizontal_platform_region(ctx); }

// ---------------------------------------------------------------------------
// Region fractional_step_region: bank 0x04, 17 instruction(s) in 1 routine(s):
//   fractional_step              0x47D4-0x47EE  exact
// ---------------------------------------------------------------------------
void func_04_47d4(gb_context* ctx) { fractional_step_region(ctx); }
static void fractional_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x47D4: L_47D4: {
        // LD A,(0xC3E1)
        GBRT_COUNT_NATIVE(751);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3E1, 16);
        ctx->pc = 0x47D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D7: L_47D7: {
        // LD E,A
        GBRT_COUNT_NATIVE(751);
        ctx->e = ctx->a;
        ctx->pc = 0x47D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D8: L_47D8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(751);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x47DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DA: L_47DA: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(751);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x47DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DC: L_47DC: {
        // ADD A,E
        GBRT_COUNT_NATIVE(751);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x47DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DD: L_47DD: {
        // LD E,A
        GBRT_COUNT_NATIVE(751);
        ctx->e = ctx->a;
        ctx->pc = 0x47DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DE: L_47DE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(751);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x47E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E0: L_47E0: {
        // LD D,A
        GBRT_COUNT_NATIVE(751);
        ctx->d = ctx->a;
        ctx->pc = 0x47E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E1: L_47E1: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(751);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x47E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E3: L_47E3: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(751);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x47E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E5: L_47E5: {
        // OR D
        GBRT_COUNT_NATIVE(751);
        gb_or8(ctx, ctx->d);
        ctx->pc = 0x47E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E6: L_47E6: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(751);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x47E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E8: L_47E8: {
        // LD A,E
        GBRT_COUNT_NATIVE(751);
        ctx->a = ctx->e;
        ctx->pc = 0x47E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E9: L_47E9: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(751);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x47EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EB: L_47EB: {
        // SWAP A
        GBRT_COUNT_NATIVE(751);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x47ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47ED: L_47ED: {
        // LD E,A
        GBRT_COUNT_NATIVE(751);
        ctx->e = ctx->a;
        ctx->pc = 0x47EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EE: L_47EE: {
        // RET
        GBRT_COUNT_NATIVE(751);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_47dc(gb_context* ctx) { fractional_step_region(ctx); }
void func_04_47dd(gb_context* ctx) { fractional_step_region(ctx); }
void func_04_47e0(gb_context* ctx) { fractional_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region timed_mover_region: bank 0x04, 43 instruction(s) in 1 routine(s):
//   timed_mover_behaviour        0x47EF-0x4847  reconstructed
// ---------------------------------------------------------------------------
void func_04_47ef(gb_context* ctx) { timed_mover_region(ctx); }
static void timed_mover_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x47EF: L_47EF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x423C, 0x47F2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x47F2: L_47F2: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x3416, 0x47F5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x47F5: L_47F5: {
        // PUSH HL
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x47F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F6: L_47F6: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x5B76, 0x47F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x47F9: L_47F9: {
        // JR 21
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_jump(ctx, 0x4810, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[752] && gb_rom_bank_of(ctx, 0x4810) == 0x04) goto L_4810;
        return;
    }
    case 0x47FB: L_47FB: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x423C, 0x47FE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x47FE: L_47FE: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x3416, 0x4801);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x4801: L_4801: {
        // PUSH HL
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4802;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4802: L_4802: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x5B76, 0x4805);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4805: L_4805: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(752);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x4807;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4807: L_4807: {
        // CP 0x18
        GBRT_COUNT_NATIVE(752);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x4809;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4809: L_4809: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(752);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4810, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[752] && gb_rom_bank_of(ctx, 0x4810) == 0x04) goto L_4810;
            return;
        }
        gbrt_timed_jump(ctx, 0x480B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x480B: L_480B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(752);
        ctx->a = 0x01;
        ctx->pc = 0x480D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x480D: L_480D: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(752);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x4810;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4810: L_4810: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(752);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x4812;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4812: L_4812: {
        // AND A
        GBRT_COUNT_NATIVE(752);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4813;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4813: L_4813: {
        // JR Z,44
        GBRT_COUNT_NATIVE(752);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[752] && gb_rom_bank_of(ctx, 0x4841) == 0x04) goto L_4841;
            return;
        }
        gbrt_timed_jump(ctx, 0x4815, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4815: L_4815: {
        // CP 0x01
        GBRT_COUNT_NATIVE(752);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x4817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4817: L_4817: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(752);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x482C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[752] && gb_rom_bank_of(ctx, 0x482C) == 0x04) goto L_482C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4819, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4819: L_4819: {
        // LD HL,0xFFCB
        GBRT_COUNT_NATIVE(752);
        ctx->hl = 0xFFCB;
        ctx->pc = 0x481C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481C: L_481C: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(752);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x481D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481D: L_481D: {
        // JR NZ,34
        GBRT_COUNT_NATIVE(752);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[752] && gb_rom_bank_of(ctx, 0x4841) == 0x04) goto L_4841;
            return;
        }
        gbrt_timed_jump(ctx, 0x481F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481F: L_481F: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(752);
        ctx->a = 0x0D;
        ctx->pc = 0x4821;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4821: L_4821: {
        // RST 10H
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_rst(ctx, 0x0010, 0x4822);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x4822: L_4822: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(752);
        ctx->a = 0x18;
        ctx->pc = 0x4824;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4824: L_4824: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(752);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4825;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4825: L_4825: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(752);
        ctx->a = 0x02;
        ctx->pc = 0x4827;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4827: L_4827: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(752);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4829;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4829: L_4829: {
        // JP 0x4841
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_jump(ctx, 0x4841, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[752] && gb_rom_bank_of(ctx, 0x4841) == 0x04) goto L_4841;
        return;
    }
    case 0x482C: L_482C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(752);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x482E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x482E: L_482E: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(752);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x4830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4830: L_4830: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(752);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4832: L_4832: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(752);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x483C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[752] && gb_rom_bank_of(ctx, 0x483C) == 0x04) goto L_483C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4834, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4834: L_4834: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(752);
        ctx->a = 0x11;
        ctx->pc = 0x4836;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4836: L_4836: {
        // RST 10H
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_rst(ctx, 0x0010, 0x4837);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x4837: L_4837: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(752);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x4839;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4839: L_4839: {
        // INC A
        GBRT_COUNT_NATIVE(752);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x483A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483A: L_483A: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(752);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x483C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483C: L_483C: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(752);
        ctx->b = 0x03;
        ctx->pc = 0x483E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483E: L_483E: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x3382, 0x4841);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x4841: L_4841: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_call(ctx, 0x5BAB, 0x4844);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4844: L_4844: {
        // POP HL
        GBRT_COUNT_NATIVE(752);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4845: L_4845: {
        // JP 0x3457
        GBRT_COUNT_NATIVE(752);
        gbrt_timed_jump(ctx, 0x3457, 16);
        return;
    }
    }
}
void func_04_47f2(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_47fb(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_480d(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_4810(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_4821(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_482c(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_4830(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_483c(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_483e(gb_context* ctx) { timed_mover_region(ctx); }
void func_04_4841(gb_context* ctx) { timed_mover_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_rise_follow_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   player_rise_follow           0x419D-0x41AE  reconstructed
// ---------------------------------------------------------------------------
void func_04_419d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x419D: L_419D: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(753);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x41A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A0: L_41A0: {
        // AND A
        GBRT_COUNT_NATIVE(753);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A1: L_41A1: {
        // RET Z
        GBRT_COUNT_NATIVE(753);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41A2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A2: L_41A2: {
        // LD A,(0xDEF5)
        GBRT_COUNT_NATIVE(753);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF5, 16);
        ctx->pc = 0x41A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A5: L_41A5: {
        // CP 0x01
        GBRT_COUNT_NATIVE(753);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x41A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A7: L_41A7: {
        // RET Z
        GBRT_COUNT_NATIVE(753);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41A8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A8: L_41A8: {
        // CP 0x03
        GBRT_COUNT_NATIVE(753);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x41AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AA: L_41AA: {
        // RET Z
        GBRT_COUNT_NATIVE(753);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AB: L_41AB: {
        // CALL 0x4211
        GBRT_COUNT_NATIVE(753);
        gbrt_timed_call(ctx, 0x4211, 0x41AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[755] && gb_rom_bank_of(ctx, 0x4211) == 0x04) return func_04_4211(ctx);
        return;
    }
    case 0x41AE: L_41AE: {
        // RET
        GBRT_COUNT_NATIVE(753);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_rise_step_region: bank 0x04, 58 instruction(s) in 1 routine(s):
//   player_rise_step             0x41AF-0x4210  reconstructed
// ---------------------------------------------------------------------------
void func_04_41af(gb_context* ctx) { player_rise_step_region(ctx); }
static void player_rise_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x41AF: L_41AF: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x41B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B1: L_41B1: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(754);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x41B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B3: L_41B3: {
        // RET NZ
        GBRT_COUNT_NATIVE(754);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41B4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B4: L_41B4: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x41B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B7: L_41B7: {
        // AND A
        GBRT_COUNT_NATIVE(754);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B8: L_41B8: {
        // RET Z
        GBRT_COUNT_NATIVE(754);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41B9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B9: L_41B9: {
        // LD B,0x68
        GBRT_COUNT_NATIVE(754);
        ctx->b = 0x68;
        ctx->pc = 0x41BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BB: L_41BB: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x41BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BD: L_41BD: {
        // CP 0x05
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x41BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(754);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[754] && gb_rom_bank_of(ctx, 0x41C3) == 0x04) goto L_41C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x41C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // LD B,0xE8
        GBRT_COUNT_NATIVE(754);
        ctx->b = 0xE8;
        ctx->pc = 0x41C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // LD A,(0xDEF5)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF5, 16);
        ctx->pc = 0x41C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C6: L_41C6: {
        // CP 0x01
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x41C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C8: L_41C8: {
        // JR Z,43
        GBRT_COUNT_NATIVE(754);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[754] && gb_rom_bank_of(ctx, 0x41F5) == 0x04) goto L_41F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x41CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CA: L_41CA: {
        // CP 0x03
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x41CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CC: L_41CC: {
        // JP Z,0x4203
        GBRT_COUNT_NATIVE(754);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4203, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[754] && gb_rom_bank_of(ctx, 0x4203) == 0x04) goto L_4203;
            return;
        }
        gbrt_timed_jump(ctx, 0x41CF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CF: L_41CF: {
        // CALL 0x4211
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_call(ctx, 0x4211, 0x41D2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[755] && gb_rom_bank_of(ctx, 0x4211) == 0x04) return func_04_4211(ctx);
        return;
    }
    case 0x41D2: L_41D2: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x41D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D4: L_41D4: {
        // LD H,A
        GBRT_COUNT_NATIVE(754);
        ctx->h = ctx->a;
        ctx->pc = 0x41D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D5: L_41D5: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x41D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D7: L_41D7: {
        // LD L,A
        GBRT_COUNT_NATIVE(754);
        ctx->l = ctx->a;
        ctx->pc = 0x41D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D8: L_41D8: {
        // CP B
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x41D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D9: L_41D9: {
        // RET C
        GBRT_COUNT_NATIVE(754);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DA: L_41DA: {
        // DEC HL
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x41DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DB: L_41DB: {
        // LD A,L
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->l;
        ctx->pc = 0x41DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DC: L_41DC: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x41DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DE: L_41DE: {
        // LD A,H
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->h;
        ctx->pc = 0x41DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DF: L_41DF: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x41E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E1: L_41E1: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x41E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E3: L_41E3: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(754);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x41E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E5: L_41E5: {
        // CP 0x20
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x41E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E7: L_41E7: {
        // RET NC
        GBRT_COUNT_NATIVE(754);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E8: L_41E8: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x41EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // AND 0x03
        GBRT_COUNT_NATIVE(754);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x41EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EC: L_41EC: {
        // RET NZ
        GBRT_COUNT_NATIVE(754);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41ED: L_41ED: {
        // DEC HL
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x41EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EE: L_41EE: {
        // LD A,L
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->l;
        ctx->pc = 0x41EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EF: L_41EF: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x41F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // LD A,H
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->h;
        ctx->pc = 0x41F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F2: L_41F2: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x41F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // RET
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x41F5: L_41F5: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x41F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F7: L_41F7: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(754);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x41F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F9: L_41F9: {
        // SWAP A
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x41FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FB: L_41FB: {
        // CP 0x06
        GBRT_COUNT_NATIVE(754);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x41FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FD: L_41FD: {
        // RET C
        GBRT_COUNT_NATIVE(754);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41FE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FE: L_41FE: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(754);
        ctx->a = 0x03;
        ctx->pc = 0x4200;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4200: L_4200: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4203;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4203: L_4203: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4205;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4205: L_4205: {
        // LD H,A
        GBRT_COUNT_NATIVE(754);
        ctx->h = ctx->a;
        ctx->pc = 0x4206;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4206: L_4206: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(754);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4208;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4208: L_4208: {
        // LD L,A
        GBRT_COUNT_NATIVE(754);
        ctx->l = ctx->a;
        ctx->pc = 0x4209;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4209: L_4209: {
        // INC HL
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x420A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420A: L_420A: {
        // LD A,L
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->l;
        ctx->pc = 0x420B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420B: L_420B: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x420D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420D: L_420D: {
        // LD A,H
        GBRT_COUNT_NATIVE(754);
        ctx->a = ctx->h;
        ctx->pc = 0x420E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420E: L_420E: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(754);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x4210;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4210: L_4210: {
        // RET
        GBRT_COUNT_NATIVE(754);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_41c3(gb_context* ctx) { player_rise_step_region(ctx); }
void func_04_41d8(gb_context* ctx) { player_rise_step_region(ctx); }
void func_04_41e8(gb_context* ctx) { player_rise_step_region(ctx); }
void func_04_41f5(gb_context* ctx) { player_rise_step_region(ctx); }
void func_04_4203(gb_context* ctx) { player_rise_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region move_player_toward_target_x_region: bank 0x04, 25 instruction(s) in 1 routine(s):
//   move_player_toward_target_x  0x4211-0x423A  reconstructed
// ---------------------------------------------------------------------------
void func_04_4211(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
static void move_player_toward_target_x_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4211: L_4211: {
        // LD A,(0xC2F0)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2F0, 16);
        ctx->pc = 0x4214;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4214: L_4214: {
        // LD L,A
        GBRT_COUNT_NATIVE(755);
        ctx->l = ctx->a;
        ctx->pc = 0x4215;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4215: L_4215: {
        // LD A,(0xC2F1)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2F1, 16);
        ctx->pc = 0x4218;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4218: L_4218: {
        // LD H,A
        GBRT_COUNT_NATIVE(755);
        ctx->h = ctx->a;
        ctx->pc = 0x4219;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4219: L_4219: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x421B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421B: L_421B: {
        // SUB L
        GBRT_COUNT_NATIVE(755);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x421C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421C: L_421C: {
        // LD L,A
        GBRT_COUNT_NATIVE(755);
        ctx->l = ctx->a;
        ctx->pc = 0x421D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421D: L_421D: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x421F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421F: L_421F: {
        // SBC A,H
        GBRT_COUNT_NATIVE(755);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x4220;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4220: L_4220: {
        // LD H,A
        GBRT_COUNT_NATIVE(755);
        ctx->h = ctx->a;
        ctx->pc = 0x4221;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4221: L_4221: {
        // LD A,H
        GBRT_COUNT_NATIVE(755);
        ctx->a = ctx->h;
        ctx->pc = 0x4222;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4222: L_4222: {
        // OR L
        GBRT_COUNT_NATIVE(755);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x4223;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4223: L_4223: {
        // RET Z
        GBRT_COUNT_NATIVE(755);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4224, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4224: L_4224: {
        // BIT 7,H
        GBRT_COUNT_NATIVE(755);
        gb_bit(ctx, 7, ctx->h);
        ctx->pc = 0x4226;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4226: L_4226: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(755);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[755] && gb_rom_bank_of(ctx, 0x422D) == 0x04) goto L_422D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4228, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4228: L_4228: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(755);
        ctx->de = 0xFFFF;
        ctx->pc = 0x422B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // JR 3
        GBRT_COUNT_NATIVE(755);
        gbrt_timed_jump(ctx, 0x4230, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[755] && gb_rom_bank_of(ctx, 0x4230) == 0x04) goto L_4230;
        return;
    }
    case 0x422D: L_422D: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(755);
        ctx->de = 0x0001;
        ctx->pc = 0x4230;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4230: L_4230: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4232: L_4232: {
        // ADD A,E
        GBRT_COUNT_NATIVE(755);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4233;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4233: L_4233: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(755);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x4235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4235: L_4235: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(755);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4237;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // ADC A,D
        GBRT_COUNT_NATIVE(755);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4238;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4238: L_4238: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(755);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x423A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // RET
        GBRT_COUNT_NATIVE(755);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4218(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
void func_04_4221(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
void func_04_4228(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
void func_04_422d(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
void func_04_4230(gb_context* ctx) { move_player_toward_target_x_region(ctx); }
void func_04_4238(gb_context* ctx) { move_player_toward_target_x_region(ctx); }

// ---------------------------------------------------------------------------
// Region runner_behaviour_region: bank 0x04, 533 instruction(s) in 3 routine(s):
//   runner_body                  0x497F-0x4B3C  reconstructed
//   runner_object_behaviour      0x6960-0x69F7  reconstructed
//   runner_upper_copy_rest       0x69F8-0x6B3C  reconstructed
// ---------------------------------------------------------------------------
void func_04_497f(gb_context* ctx) { runner_behaviour_region(ctx); }
static void runner_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x497F: L_497F: {
        // LD E,A
        GBRT_COUNT_NATIVE(756);
        ctx->e = ctx->a;
        ctx->pc = 0x4980;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4980: L_4980: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4982: L_4982: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4984;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4984: L_4984: {
        // LD D,A
        GBRT_COUNT_NATIVE(756);
        ctx->d = ctx->a;
        ctx->pc = 0x4985;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4985: L_4985: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4986;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4986: L_4986: {
        // CP D
        GBRT_COUNT_NATIVE(756);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4987;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4987: L_4987: {
        // JP NZ,0x498C
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x498C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x498C) == 0x04) goto L_498C;
            return;
        }
        gbrt_timed_jump(ctx, 0x498A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498A: L_498A: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x498B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498B: L_498B: {
        // CP E
        GBRT_COUNT_NATIVE(756);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x498C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498C: L_498C: {
        // JP C,0x4B13
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x498F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498F: L_498F: {
        // XOR A
        GBRT_COUNT_NATIVE(756);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4990;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4990: L_4990: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4992;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4992: L_4992: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x4994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4994: L_4994: {
        // AND 0xFB
        GBRT_COUNT_NATIVE(756);
        gb_and8(ctx, 0xFB);
        ctx->pc = 0x4996;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4996: L_4996: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x4998;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4998: L_4998: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x499A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499A: L_499A: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x499B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499B: L_499B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x499D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499D: L_499D: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x499E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499E: L_499E: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x49A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A0: L_49A0: {
        // AND 0x03
        GBRT_COUNT_NATIVE(756);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x49A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A2: L_49A2: {
        // JR Z,1
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49A5) == 0x04) goto L_49A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x49A4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A4: L_49A4: {
        // INC HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x49A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A5: L_49A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x49A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A6: L_49A6: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x49A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A8: L_49A8: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x49A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A9: L_49A9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x49AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AB: L_49AB: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x49AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AD: L_49AD: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(756);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x49AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AF: L_49AF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x49B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B1: L_49B1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x49B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B3: L_49B3: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x49B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B5: L_49B5: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x49B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B7: L_49B7: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x4316, 0x49BA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x49BA: L_49BA: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x49BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BC: L_49BC: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(756);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x49BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BE: L_49BE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x49C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C0: L_49C0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x49C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C2: L_49C2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x49C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C4: L_49C4: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x49C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C6: L_49C6: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x49C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C9: L_49C9: {
        // CP (HL)
        GBRT_COUNT_NATIVE(756);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x49CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CA: L_49CA: {
        // JR Z,8
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49D4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49D4) == 0x04) goto L_49D4;
            return;
        }
        gbrt_timed_jump(ctx, 0x49CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CC: L_49CC: {
        // JR NC,18
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x49E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49E0) == 0x04) goto L_49E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x49CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CE: L_49CE: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x49D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D1: L_49D1: {
        // CP (HL)
        GBRT_COUNT_NATIVE(756);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x49D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D2: L_49D2: {
        // JR C,12
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x49E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49E0) == 0x04) goto L_49E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x49D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D4: L_49D4: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x49D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D6: L_49D6: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(756);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x49D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D8: L_49D8: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x49DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DA: L_49DA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x49DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DC: L_49DC: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x49DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DE: L_49DE: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x49E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E0: L_49E0: {
        // CALL 0x4D0B
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x4D0B, 0x49E3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[761] && gb_rom_bank_of(ctx, 0x4D0B) == 0x04) return func_04_4d0b(ctx);
        return;
    }
    case 0x49E3: L_49E3: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x49E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E5: L_49E5: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(756);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x49E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E7: L_49E7: {
        // SWAP A
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x49E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E9: L_49E9: {
        // CP 0x02
        GBRT_COUNT_NATIVE(756);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x49EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EB: L_49EB: {
        // JP NZ,0x4A6D
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A6D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x49EE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EE: L_49EE: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x49F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F1: L_49F1: {
        // DEC A
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x49F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F2: L_49F2: {
        // JP Z,0x49F8
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49F8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49F8) == 0x04) goto L_49F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x49F5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F5: L_49F5: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x49F8: L_49F8: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x49FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FA: L_49FA: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x49FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FB: L_49FB: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x49FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FD: L_49FD: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x49FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FE: L_49FE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x49FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FF: L_49FF: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x4A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A01: L_4A01: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A02: L_4A02: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x4A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A04: L_4A04: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A05: L_4A05: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A06: L_4A06: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x4A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A08: L_4A08: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A09: L_4A09: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x4A0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0B: L_4A0B: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0C: L_4A0C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0D: L_4A0D: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x4A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0F: L_4A0F: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A10: L_4A10: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x4A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A12: L_4A12: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4A13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A13: L_4A13: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A14: L_4A14: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x4DA5, 0x4A17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x4A17: L_4A17: {
        // OR A
        GBRT_COUNT_NATIVE(756);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4A18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A18: L_4A18: {
        // JP NZ,0x4A1D
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A1D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A1D) == 0x04) goto L_4A1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A1B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1B: L_4A1B: {
        // JR 49
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_jump(ctx, 0x4A4E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A4E) == 0x04) goto L_4A4E;
        return;
    }
    case 0x4A1D: L_4A1D: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1E: L_4A1E: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1F: L_4A1F: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4A21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A21: L_4A21: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A22: L_4A22: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4A24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A24: L_4A24: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A25: L_4A25: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A26: L_4A26: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4A28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A28: L_4A28: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A29: L_4A29: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4A2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2B: L_4A2B: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2C: L_4A2C: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2D: L_4A2D: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2F: L_4A2F: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A30: L_4A30: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4A32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A32: L_4A32: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A33: L_4A33: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A34: L_4A34: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4A36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A36: L_4A36: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A37: L_4A37: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4A39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A39: L_4A39: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4A3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3B: L_4A3B: {
        // LD B,A
        GBRT_COUNT_NATIVE(756);
        ctx->b = ctx->a;
        ctx->pc = 0x4A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3C: L_4A3C: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x02;
        ctx->pc = 0x4A3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3E: L_4A3E: {
        // SUB B
        GBRT_COUNT_NATIVE(756);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x4A3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3F: L_4A3F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(756);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4A41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A41: L_4A41: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A4B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A4B) == 0x04) goto L_4A4B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A43: L_4A43: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x02;
        ctx->pc = 0x4A45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A45: L_4A45: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4A47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A47: L_4A47: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x01;
        ctx->pc = 0x4A49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A49: L_4A49: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4B: L_4A4B: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x4A4E: L_4A4E: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4F: L_4A4F: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A50: L_4A50: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A52: L_4A52: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A53: L_4A53: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4A55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A55: L_4A55: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A56: L_4A56: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A57: L_4A57: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4A59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A59: L_4A59: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5A: L_4A5A: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4A5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5C: L_4A5C: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5D: L_4A5D: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5E: L_4A5E: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4A60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A60: L_4A60: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A61: L_4A61: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A63: L_4A63: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A64: L_4A64: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4A65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A65: L_4A65: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4A67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A67: L_4A67: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4A68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A68: L_4A68: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6A: L_4A6A: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x4A6D: L_4A6D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4A6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6F: L_4A6F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(756);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x4A71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A71: L_4A71: {
        // JP Z,0x4A8D
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A8D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A8D) == 0x04) goto L_4A8D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A74, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A74: L_4A74: {
        // CP 0x05
        GBRT_COUNT_NATIVE(756);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x4A76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A76: L_4A76: {
        // JP Z,0x4B13
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A79, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A79: L_4A79: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x4A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7B: L_4A7B: {
        // DEC A
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4A7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7C: L_4A7C: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4A7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7E: L_4A7E: {
        // JP NZ,0x4B13
        GBRT_COUNT_NATIVE(756);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A81: L_4A81: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A83: L_4A83: {
        // INC A
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4A84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A84: L_4A84: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4A86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A86: L_4A86: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x12;
        ctx->pc = 0x4A88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A88: L_4A88: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4A8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8A: L_4A8A: {
        // JP 0x4B13
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_jump(ctx, 0x4B13, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
        return;
    }
    case 0x4A8D: L_4A8D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4A8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8F: L_4A8F: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A90: L_4A90: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x4A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A92: L_4A92: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4A93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A93: L_4A93: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A94: L_4A94: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x4A96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A96: L_4A96: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A97: L_4A97: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A99: L_4A99: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9A: L_4A9A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9B: L_4A9B: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x4A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9D: L_4A9D: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4A9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9E: L_4A9E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA0: L_4AA0: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4AA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA1: L_4AA1: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4AA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA2: L_4AA2: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x4AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA4: L_4AA4: {
        // LD L,A
        GBRT_COUNT_NATIVE(756);
        ctx->l = ctx->a;
        ctx->pc = 0x4AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA5: L_4AA5: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x4AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA7: L_4AA7: {
        // LD H,A
        GBRT_COUNT_NATIVE(756);
        ctx->h = ctx->a;
        ctx->pc = 0x4AA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA8: L_4AA8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA9: L_4AA9: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAB: L_4AAB: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4AAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAD: L_4AAD: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAF: L_4AAF: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4AB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB1: L_4AB1: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB3: L_4AB3: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB5: L_4AB5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB7: L_4AB7: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4AB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB9: L_4AB9: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABB: L_4ABB: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(756);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x4ABD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABD: L_4ABD: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABF: L_4ABF: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4AC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC1: L_4AC1: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4AC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC3: L_4AC3: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC5: L_4AC5: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4AC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC7: L_4AC7: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(756);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4AC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC9: L_4AC9: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4ACB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACB: L_4ACB: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACD: L_4ACD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4ACF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACF: L_4ACF: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4AD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD1: L_4AD1: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD3: L_4AD3: {
        // ADD A,0xCE
        GBRT_COUNT_NATIVE(756);
        gb_add8(ctx, 0xCE);
        ctx->pc = 0x4AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD5: L_4AD5: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD7: L_4AD7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD9: L_4AD9: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4ADB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADB: L_4ADB: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADD: L_4ADD: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4ADF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADF: L_4ADF: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(756);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x4AE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE1: L_4AE1: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4AE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE3: L_4AE3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(756);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4AE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE5: L_4AE5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(756);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4AE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE7: L_4AE7: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE9: L_4AE9: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x1A71, 0x4AEC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x4AEC: L_4AEC: {
        // OR A
        GBRT_COUNT_NATIVE(756);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4AED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AED: L_4AED: {
        // JR Z,43
        GBRT_COUNT_NATIVE(756);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B1A) == 0x04) goto L_4B1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEF: L_4AEF: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4AF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF0: L_4AF0: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4AF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF1: L_4AF1: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF3: L_4AF3: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4AF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF4: L_4AF4: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF6: L_4AF6: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF7: L_4AF7: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4AF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF8: L_4AF8: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFA: L_4AFA: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4AFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFB: L_4AFB: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFD: L_4AFD: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFE: L_4AFE: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFF: L_4AFF: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x4B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B01: L_4B01: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B02: L_4B02: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4B04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B04: L_4B04: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B05: L_4B05: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4B06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B06: L_4B06: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4B08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B08: L_4B08: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B09: L_4B09: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0B: L_4B0B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x01;
        ctx->pc = 0x4B0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0D: L_4B0D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0F: L_4B0F: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(756);
        ctx->a = 0x12;
        ctx->pc = 0x4B11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B11: L_4B11: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B13: L_4B13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x5BAB, 0x4B16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4B16: L_4B16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x3457, 0x4B19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x4B19: L_4B19: {
        // RET
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B1A: L_4B1A: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1B: L_4B1B: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4B1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1C: L_4B1C: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4B1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1E: L_4B1E: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1F: L_4B1F: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4B21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B21: L_4B21: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B22: L_4B22: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4B23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B23: L_4B23: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B25: L_4B25: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B26: L_4B26: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B28: L_4B28: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B29: L_4B29: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2A: L_4B2A: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x4B2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2C: L_4B2C: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2D: L_4B2D: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4B2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2F: L_4B2F: {
        // POP HL
        GBRT_COUNT_NATIVE(756);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B30: L_4B30: {
        // LD A,L
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->l;
        ctx->pc = 0x4B31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B31: L_4B31: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4B33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B33: L_4B33: {
        // LD A,H
        GBRT_COUNT_NATIVE(756);
        ctx->a = ctx->h;
        ctx->pc = 0x4B34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B34: L_4B34: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(756);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4B36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B36: L_4B36: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x5BAB, 0x4B39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x4B39: L_4B39: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_call(ctx, 0x3457, 0x4B3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x4B3C: L_4B3C: {
        // RET
        GBRT_COUNT_NATIVE(756);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6960: L_6960: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(757);
        gbrt_timed_call(ctx, 0x5B76, 0x6963);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6963: L_6963: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6965: L_6965: {
        // CP 0x06
        GBRT_COUNT_NATIVE(757);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x6967;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6967: L_6967: {
        // JR NZ,47
        GBRT_COUNT_NATIVE(757);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6998, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[757] && gb_rom_bank_of(ctx, 0x6998) == 0x04) goto L_6998;
            return;
        }
        gbrt_timed_jump(ctx, 0x6969, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6969: L_6969: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x696B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696B: L_696B: {
        // OR 0x04
        GBRT_COUNT_NATIVE(757);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x696D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696D: L_696D: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x696F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696F: L_696F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x6972;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6972: L_6972: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(757);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x6974;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6974: L_6974: {
        // LD L,A
        GBRT_COUNT_NATIVE(757);
        ctx->l = ctx->a;
        ctx->pc = 0x6975;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6975: L_6975: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x6978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6978: L_6978: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(757);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x697A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697A: L_697A: {
        // LD H,A
        GBRT_COUNT_NATIVE(757);
        ctx->h = ctx->a;
        ctx->pc = 0x697B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697B: L_697B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x697D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697D: L_697D: {
        // ADD A,0x46
        GBRT_COUNT_NATIVE(757);
        gb_add8(ctx, 0x46);
        ctx->pc = 0x697F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697F: L_697F: {
        // LD E,A
        GBRT_COUNT_NATIVE(757);
        ctx->e = ctx->a;
        ctx->pc = 0x6980;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6980: L_6980: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6982: L_6982: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(757);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6984;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6984: L_6984: {
        // LD D,A
        GBRT_COUNT_NATIVE(757);
        ctx->d = ctx->a;
        ctx->pc = 0x6985;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6985: L_6985: {
        // LD A,H
        GBRT_COUNT_NATIVE(757);
        ctx->a = ctx->h;
        ctx->pc = 0x6986;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6986: L_6986: {
        // CP D
        GBRT_COUNT_NATIVE(757);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x6987;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6987: L_6987: {
        // JP NZ,0x498C
        GBRT_COUNT_NATIVE(757);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x498C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x498C) == 0x04) goto L_498C;
            return;
        }
        gbrt_timed_jump(ctx, 0x698A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698A: L_698A: {
        // LD A,L
        GBRT_COUNT_NATIVE(757);
        ctx->a = ctx->l;
        ctx->pc = 0x698B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698B: L_698B: {
        // CP E
        GBRT_COUNT_NATIVE(757);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x698C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698C: L_698C: {
        // JP C,0x4B13
        GBRT_COUNT_NATIVE(757);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x698F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698F: L_698F: {
        // XOR A
        GBRT_COUNT_NATIVE(757);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6990;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6990: L_6990: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6992;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6992: L_6992: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x6994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6994: L_6994: {
        // AND 0xFB
        GBRT_COUNT_NATIVE(757);
        gb_and8(ctx, 0xFB);
        ctx->pc = 0x6996;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6996: L_6996: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6998;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6998: L_6998: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x699A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699A: L_699A: {
        // LD L,A
        GBRT_COUNT_NATIVE(757);
        ctx->l = ctx->a;
        ctx->pc = 0x699B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699B: L_699B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x699D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699D: L_699D: {
        // LD H,A
        GBRT_COUNT_NATIVE(757);
        ctx->h = ctx->a;
        ctx->pc = 0x699E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699E: L_699E: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x69A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A0: L_69A0: {
        // AND 0x03
        GBRT_COUNT_NATIVE(757);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x69A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A2: L_69A2: {
        // JR Z,1
        GBRT_COUNT_NATIVE(757);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[757] && gb_rom_bank_of(ctx, 0x69A5) == 0x04) goto L_69A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x69A4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A4: L_69A4: {
        // INC HL
        GBRT_COUNT_NATIVE(757);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x69A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A5: L_69A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(757);
        ctx->a = ctx->l;
        ctx->pc = 0x69A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A6: L_69A6: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x69A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A8: L_69A8: {
        // LD A,H
        GBRT_COUNT_NATIVE(757);
        ctx->a = ctx->h;
        ctx->pc = 0x69A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A9: L_69A9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x69AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AB: L_69AB: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x69AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AD: L_69AD: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(757);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x69AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AF: L_69AF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x69B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B1: L_69B1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x69B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B3: L_69B3: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(757);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x69B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B5: L_69B5: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x69B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B7: L_69B7: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(757);
        gbrt_timed_call(ctx, 0x4316, 0x69BA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x69BA: L_69BA: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x69BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BC: L_69BC: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(757);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x69BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BE: L_69BE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x69C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C0: L_69C0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x69C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C2: L_69C2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(757);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x69C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C4: L_69C4: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x69C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C6: L_69C6: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x69C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C9: L_69C9: {
        // CP (HL)
        GBRT_COUNT_NATIVE(757);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x69CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CA: L_69CA: {
        // JR Z,8
        GBRT_COUNT_NATIVE(757);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69D4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[757] && gb_rom_bank_of(ctx, 0x69D4) == 0x04) goto L_69D4;
            return;
        }
        gbrt_timed_jump(ctx, 0x69CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CC: L_69CC: {
        // JR NC,18
        GBRT_COUNT_NATIVE(757);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[757] && gb_rom_bank_of(ctx, 0x69E0) == 0x04) goto L_69E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x69CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CE: L_69CE: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x69D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D1: L_69D1: {
        // CP (HL)
        GBRT_COUNT_NATIVE(757);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x69D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D2: L_69D2: {
        // JR C,12
        GBRT_COUNT_NATIVE(757);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[757] && gb_rom_bank_of(ctx, 0x69E0) == 0x04) goto L_69E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x69D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D4: L_69D4: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x69D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D6: L_69D6: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(757);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x69D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D8: L_69D8: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x69DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DA: L_69DA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x69DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DC: L_69DC: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(757);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x69DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69DE: L_69DE: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(757);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x69E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E0: L_69E0: {
        // CALL 0x4D0B
        GBRT_COUNT_NATIVE(757);
        gbrt_timed_call(ctx, 0x4D0B, 0x69E3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[761] && gb_rom_bank_of(ctx, 0x4D0B) == 0x04) return func_04_4d0b(ctx);
        return;
    }
    case 0x69E3: L_69E3: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x69E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E5: L_69E5: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(757);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x69E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E7: L_69E7: {
        // SWAP A
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x69E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69E9: L_69E9: {
        // CP 0x02
        GBRT_COUNT_NATIVE(757);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x69EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EB: L_69EB: {
        // JP NZ,0x4A6D
        GBRT_COUNT_NATIVE(757);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A6D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x69EE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EE: L_69EE: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x69F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F1: L_69F1: {
        // DEC A
        GBRT_COUNT_NATIVE(757);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x69F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F2: L_69F2: {
        // JP Z,0x49F8
        GBRT_COUNT_NATIVE(757);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49F8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x49F8) == 0x04) goto L_49F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x69F5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F5: L_69F5: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(757);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x69F8: L_69F8: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x69FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FA: L_69FA: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x69FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FB: L_69FB: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x69FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FD: L_69FD: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x69FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FE: L_69FE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x69FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FF: L_69FF: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x6A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A01: L_6A01: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A02: L_6A02: {
        // LDH A,(0xFFB3)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB3, 12);
        ctx->pc = 0x6A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A04: L_6A04: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A05: L_6A05: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A06: L_6A06: {
        // LDH A,(0xFFB4)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB4, 12);
        ctx->pc = 0x6A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A08: L_6A08: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A09: L_6A09: {
        // LDH A,(0xFFB5)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB5, 12);
        ctx->pc = 0x6A0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0B: L_6A0B: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0C: L_6A0C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0D: L_6A0D: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x6A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0F: L_6A0F: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A10: L_6A10: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x6A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A12: L_6A12: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6A13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A13: L_6A13: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6A14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A14: L_6A14: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x4DA5, 0x6A17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x6A17: L_6A17: {
        // OR A
        GBRT_COUNT_NATIVE(758);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6A18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A18: L_6A18: {
        // JP NZ,0x4A1D
        GBRT_COUNT_NATIVE(758);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A1D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A1D) == 0x04) goto L_4A1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A1B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1B: L_6A1B: {
        // JR 49
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_jump(ctx, 0x6A4E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[758] && gb_rom_bank_of(ctx, 0x6A4E) == 0x04) goto L_6A4E;
        return;
    }
    case 0x6A1D: L_6A1D: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1E: L_6A1E: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1F: L_6A1F: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6A21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A21: L_6A21: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A22: L_6A22: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6A24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A24: L_6A24: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A25: L_6A25: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A26: L_6A26: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6A28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A28: L_6A28: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A29: L_6A29: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6A2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2B: L_6A2B: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2C: L_6A2C: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2D: L_6A2D: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2F: L_6A2F: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A30: L_6A30: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6A32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A32: L_6A32: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A33: L_6A33: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A34: L_6A34: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6A36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A36: L_6A36: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A37: L_6A37: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6A39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A39: L_6A39: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6A3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3B: L_6A3B: {
        // LD B,A
        GBRT_COUNT_NATIVE(758);
        ctx->b = ctx->a;
        ctx->pc = 0x6A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3C: L_6A3C: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x02;
        ctx->pc = 0x6A3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3E: L_6A3E: {
        // SUB B
        GBRT_COUNT_NATIVE(758);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6A3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3F: L_6A3F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(758);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6A41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A41: L_6A41: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(758);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A4B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[758] && gb_rom_bank_of(ctx, 0x6A4B) == 0x04) goto L_6A4B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A43: L_6A43: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x02;
        ctx->pc = 0x6A45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A45: L_6A45: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6A47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A47: L_6A47: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x01;
        ctx->pc = 0x6A49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A49: L_6A49: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A4B: L_6A4B: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x6A4E: L_6A4E: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A4F: L_6A4F: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A50: L_6A50: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A52: L_6A52: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A53: L_6A53: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6A55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A55: L_6A55: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A56: L_6A56: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A57: L_6A57: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6A59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A59: L_6A59: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5A: L_6A5A: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6A5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5C: L_6A5C: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5D: L_6A5D: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5E: L_6A5E: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6A60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A60: L_6A60: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A61: L_6A61: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A63: L_6A63: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6A64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A64: L_6A64: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6A65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A65: L_6A65: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6A67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A67: L_6A67: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6A68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A68: L_6A68: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6A: L_6A6A: {
        // JP 0x4A6D
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_jump(ctx, 0x4A6D, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4A6D) == 0x04) goto L_4A6D;
        return;
    }
    case 0x6A6D: L_6A6D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6A6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6F: L_6A6F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(758);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6A71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A71: L_6A71: {
        // JP Z,0x4A8D
        GBRT_COUNT_NATIVE(758);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A8D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4A8D) == 0x04) goto L_4A8D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A74, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A74: L_6A74: {
        // CP 0x05
        GBRT_COUNT_NATIVE(758);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6A76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A76: L_6A76: {
        // JP Z,0x4B13
        GBRT_COUNT_NATIVE(758);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A79, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A79: L_6A79: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7B: L_6A7B: {
        // DEC A
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6A7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7C: L_6A7C: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6A7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7E: L_6A7E: {
        // JP NZ,0x4B13
        GBRT_COUNT_NATIVE(758);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B13, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A81: L_6A81: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A83: L_6A83: {
        // INC A
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6A84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A84: L_6A84: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6A86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A86: L_6A86: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x12;
        ctx->pc = 0x6A88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A88: L_6A88: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6A8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8A: L_6A8A: {
        // JP 0x4B13
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_jump(ctx, 0x4B13, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[756] && gb_rom_bank_of(ctx, 0x4B13) == 0x04) goto L_4B13;
        return;
    }
    case 0x6A8D: L_6A8D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6A8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8F: L_6A8F: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A90: L_6A90: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A92: L_6A92: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6A93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A93: L_6A93: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6A94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A94: L_6A94: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6A96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A96: L_6A96: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A97: L_6A97: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A99: L_6A99: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9A: L_6A9A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6A9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9B: L_6A9B: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9D: L_6A9D: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6A9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9E: L_6A9E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA0: L_6AA0: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6AA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA1: L_6AA1: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6AA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA2: L_6AA2: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x6AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA4: L_6AA4: {
        // LD L,A
        GBRT_COUNT_NATIVE(758);
        ctx->l = ctx->a;
        ctx->pc = 0x6AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA5: L_6AA5: {
        // LDH A,(0xFFB7)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB7, 12);
        ctx->pc = 0x6AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA7: L_6AA7: {
        // LD H,A
        GBRT_COUNT_NATIVE(758);
        ctx->h = ctx->a;
        ctx->pc = 0x6AA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA8: L_6AA8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA9: L_6AA9: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAB: L_6AAB: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6AAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAD: L_6AAD: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAF: L_6AAF: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6AB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB1: L_6AB1: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB3: L_6AB3: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB5: L_6AB5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB7: L_6AB7: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6AB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB9: L_6AB9: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABB: L_6ABB: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(758);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x6ABD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABD: L_6ABD: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABF: L_6ABF: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6AC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC1: L_6AC1: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(758);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6AC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC3: L_6AC3: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC5: L_6AC5: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6AC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC7: L_6AC7: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(758);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6AC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC9: L_6AC9: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6ACB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACB: L_6ACB: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACD: L_6ACD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(758);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6ACF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACF: L_6ACF: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6AD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD1: L_6AD1: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD3: L_6AD3: {
        // ADD A,0xCE
        GBRT_COUNT_NATIVE(758);
        gb_add8(ctx, 0xCE);
        ctx->pc = 0x6AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD5: L_6AD5: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD7: L_6AD7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD9: L_6AD9: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(758);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6ADB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADB: L_6ADB: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADD: L_6ADD: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6ADF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADF: L_6ADF: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(758);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x6AE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE1: L_6AE1: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6AE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE3: L_6AE3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(758);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6AE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE5: L_6AE5: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(758);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6AE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE7: L_6AE7: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE9: L_6AE9: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x1A71, 0x6AEC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x6AEC: L_6AEC: {
        // OR A
        GBRT_COUNT_NATIVE(758);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6AED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AED: L_6AED: {
        // JR Z,43
        GBRT_COUNT_NATIVE(758);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[758] && gb_rom_bank_of(ctx, 0x6B1A) == 0x04) goto L_6B1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AEF: L_6AEF: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6AF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF0: L_6AF0: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6AF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF1: L_6AF1: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF3: L_6AF3: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6AF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF4: L_6AF4: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF6: L_6AF6: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF7: L_6AF7: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6AF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF8: L_6AF8: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFA: L_6AFA: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6AFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFB: L_6AFB: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFD: L_6AFD: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFE: L_6AFE: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AFF: L_6AFF: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B01: L_6B01: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B02: L_6B02: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6B04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B04: L_6B04: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B05: L_6B05: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6B06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B06: L_6B06: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6B08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B08: L_6B08: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B09: L_6B09: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0B: L_6B0B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x01;
        ctx->pc = 0x6B0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0D: L_6B0D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0F: L_6B0F: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(758);
        ctx->a = 0x12;
        ctx->pc = 0x6B11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B11: L_6B11: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B13: L_6B13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x5BAB, 0x6B16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6B16: L_6B16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x3457, 0x6B19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6B19: L_6B19: {
        // RET
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B1A: L_6B1A: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1B: L_6B1B: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6B1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1C: L_6B1C: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6B1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1E: L_6B1E: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1F: L_6B1F: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6B21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B21: L_6B21: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B22: L_6B22: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6B23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B23: L_6B23: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B25: L_6B25: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B26: L_6B26: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B28: L_6B28: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B29: L_6B29: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2A: L_6B2A: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6B2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2C: L_6B2C: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2D: L_6B2D: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6B2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2F: L_6B2F: {
        // POP HL
        GBRT_COUNT_NATIVE(758);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6B30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B30: L_6B30: {
        // LD A,L
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->l;
        ctx->pc = 0x6B31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B31: L_6B31: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6B33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B33: L_6B33: {
        // LD A,H
        GBRT_COUNT_NATIVE(758);
        ctx->a = ctx->h;
        ctx->pc = 0x6B34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B34: L_6B34: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(758);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6B36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B36: L_6B36: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x5BAB, 0x6B39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6B39: L_6B39: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_call(ctx, 0x3457, 0x6B3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6B3C: L_6B3C: {
        // RET
        GBRT_COUNT_NATIVE(758);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_498c(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49a5(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49c2(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49ce(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49d4(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49e0(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_49f8(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a18(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a1b(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a1d(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a28(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a49(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a4b(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a4e(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a59(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a6a(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a6d(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4a8d(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4ab3(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4acd(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4b13(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4b1a(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4b1f(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_4b30(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6960(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6965(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6967(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6998(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69a5(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69c9(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69d4(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69e0(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69f8(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_69fa(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6a06(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6a21(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6a4b(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6a4e(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6a6d(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6aa7(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6acd(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6b02(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6b0f(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6b11(gb_context* ctx) { runner_behaviour_region(ctx); }
void func_04_6b1a(gb_context* ctx) { runner_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region strike_step_region: bank 0x04, 22 instruction(s) in 2 routine(s):
//   test_strike_step             0x4CF6-0x4D0A  reconstructed
//   test_strike_step_copy        0x6CF6-0x6D08  reconstructed
// ---------------------------------------------------------------------------
void func_04_4cf6(gb_context* ctx) { strike_step_region(ctx); }
static void strike_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4CF6: L_4CF6: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(759);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x4CF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF8: L_4CF8: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(759);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x4CFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFA: L_4CFA: {
        // SWAP A
        GBRT_COUNT_NATIVE(759);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x4CFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFC: L_4CFC: {
        // CP 0x02
        GBRT_COUNT_NATIVE(759);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x4CFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFE: L_4CFE: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(759);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[759] && gb_rom_bank_of(ctx, 0x4D07) == 0x04) goto L_4D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D00: L_4D00: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(759);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x4D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D03: L_4D03: {
        // DEC A
        GBRT_COUNT_NATIVE(759);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4D04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D04: L_4D04: {
        // JP Z,0x4D09
        GBRT_COUNT_NATIVE(759);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D09, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[759] && gb_rom_bank_of(ctx, 0x4D09) == 0x04) goto L_4D09;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D07: L_4D07: {
        // AND A
        GBRT_COUNT_NATIVE(759);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4D08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D08: L_4D08: {
        // RET
        GBRT_COUNT_NATIVE(759);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4D09: L_4D09: {
        // SCF
        GBRT_COUNT_NATIVE(759);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x4D0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0A: L_4D0A: {
        // RET
        GBRT_COUNT_NATIVE(759);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6CF6: L_6CF6: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(760);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF8: L_6CF8: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(760);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6CFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFA: L_6CFA: {
        // SWAP A
        GBRT_COUNT_NATIVE(760);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x6CFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFC: L_6CFC: {
        // CP 0x02
        GBRT_COUNT_NATIVE(760);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6CFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFE: L_6CFE: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(760);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[760] && gb_rom_bank_of(ctx, 0x6D07) == 0x04) goto L_6D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D00: L_6D00: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(760);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x6D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D03: L_6D03: {
        // DEC A
        GBRT_COUNT_NATIVE(760);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6D04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D04: L_6D04: {
        // JP Z,0x4D09
        GBRT_COUNT_NATIVE(760);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D09, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[759] && gb_rom_bank_of(ctx, 0x4D09) == 0x04) goto L_4D09;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D07: L_6D07: {
        // AND A
        GBRT_COUNT_NATIVE(760);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D08: L_6D08: {
        // RET
        GBRT_COUNT_NATIVE(760);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4d00(gb_context* ctx) { strike_step_region(ctx); }
void func_04_4d07(gb_context* ctx) { strike_step_region(ctx); }
void func_04_4d09(gb_context* ctx) { strike_step_region(ctx); }
void func_04_6cf6(gb_context* ctx) { strike_step_region(ctx); }
void func_04_6cfa(gb_context* ctx) { strike_step_region(ctx); }
void func_04_6d00(gb_context* ctx) { strike_step_region(ctx); }
void func_04_6d07(gb_context* ctx) { strike_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region vertical_tracking_region: bank 0x04, 158 instruction(s) in 2 routine(s):
//   track_player_vertically      0x4D0B-0x4DA4  reconstructed
//   track_player_vertically_copy 0x6D0B-0x6DA4  reconstructed
// ---------------------------------------------------------------------------
void func_04_4d0b(gb_context* ctx) { vertical_tracking_region(ctx); }
static void vertical_tracking_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4D0B: L_4D0B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x4D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0D: L_4D0D: {
        // AND 0x01
        GBRT_COUNT_NATIVE(761);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x4D0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0F: L_4D0F: {
        // JP NZ,0x4DA4
        GBRT_COUNT_NATIVE(761);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4DA4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D12, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D12: L_4D12: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D14: L_4D14: {
        // LD B,A
        GBRT_COUNT_NATIVE(761);
        ctx->b = ctx->a;
        ctx->pc = 0x4D15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D15: L_4D15: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4D17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D17: L_4D17: {
        // SUB B
        GBRT_COUNT_NATIVE(761);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x4D18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D18: L_4D18: {
        // JP Z,0x4DA4
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4DA4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D1B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1B: L_4D1B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(761);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4D1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1D: L_4D1D: {
        // JR Z,67
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D62, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4D62) == 0x04) goto L_4D62;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1F: L_4D1F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4D21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D21: L_4D21: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(761);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4D23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D23: L_4D23: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4D25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D25: L_4D25: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4D27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D27: L_4D27: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4D29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D29: L_4D29: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2B: L_4D2B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2D: L_4D2D: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(761);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x4D2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2F: L_4D2F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D31: L_4D31: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D33: L_4D33: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4D35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D35: L_4D35: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D37: L_4D37: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(761);
        gbrt_timed_call(ctx, 0x4316, 0x4D3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x4D3A: L_4D3A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3C: L_4D3C: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(761);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4D3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3E: L_4D3E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D40: L_4D40: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D42: L_4D42: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4D44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D44: L_4D44: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4D46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D46: L_4D46: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x4D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D49: L_4D49: {
        // CP (HL)
        GBRT_COUNT_NATIVE(761);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4A: L_4D4A: {
        // JR Z,8
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D54, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4D54) == 0x04) goto L_4D54;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4C: L_4D4C: {
        // JR NC,86
        GBRT_COUNT_NATIVE(761);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4E: L_4D4E: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x4D51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D51: L_4D51: {
        // CP (HL)
        GBRT_COUNT_NATIVE(761);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4D52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D52: L_4D52: {
        // JR C,80
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D54, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D54: L_4D54: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4D56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D56: L_4D56: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(761);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x4D58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D58: L_4D58: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5A: L_4D5A: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4D5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5C: L_4D5C: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4D5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5E: L_4D5E: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D60: L_4D60: {
        // JR 66
        GBRT_COUNT_NATIVE(761);
        gbrt_timed_jump(ctx, 0x4DA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
        return;
    }
    case 0x4D62: L_4D62: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D64: L_4D64: {
        // LD L,A
        GBRT_COUNT_NATIVE(761);
        ctx->l = ctx->a;
        ctx->pc = 0x4D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D65: L_4D65: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4D67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D67: L_4D67: {
        // LD H,A
        GBRT_COUNT_NATIVE(761);
        ctx->h = ctx->a;
        ctx->pc = 0x4D68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D68: L_4D68: {
        // DEC HL
        GBRT_COUNT_NATIVE(761);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x4D69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D69: L_4D69: {
        // LD A,L
        GBRT_COUNT_NATIVE(761);
        ctx->a = ctx->l;
        ctx->pc = 0x4D6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6A: L_4D6A: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4D6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6C: L_4D6C: {
        // LD A,H
        GBRT_COUNT_NATIVE(761);
        ctx->a = ctx->h;
        ctx->pc = 0x4D6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6D: L_4D6D: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4D6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6F: L_4D6F: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4D71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D71: L_4D71: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(761);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x4D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D73: L_4D73: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4D75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D75: L_4D75: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4D77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D77: L_4D77: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4D79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D79: L_4D79: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7B: L_4D7B: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(761);
        gbrt_timed_call(ctx, 0x4316, 0x4D7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x4D7E: L_4D7E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D80: L_4D80: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(761);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4D82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D82: L_4D82: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D84: L_4D84: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4D86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D86: L_4D86: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4D88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D88: L_4D88: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4D8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8A: L_4D8A: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x4D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8D: L_4D8D: {
        // CP (HL)
        GBRT_COUNT_NATIVE(761);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4D8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8E: L_4D8E: {
        // JR Z,8
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4D98) == 0x04) goto L_4D98;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D90: L_4D90: {
        // JR NC,18
        GBRT_COUNT_NATIVE(761);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D92, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D92: L_4D92: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x4D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D95: L_4D95: {
        // CP (HL)
        GBRT_COUNT_NATIVE(761);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4D96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D96: L_4D96: {
        // JR C,12
        GBRT_COUNT_NATIVE(761);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D98: L_4D98: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4D9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9A: L_4D9A: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(761);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4D9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9C: L_4D9C: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4D9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9E: L_4D9E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(761);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA0: L_4DA0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(761);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4DA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA2: L_4DA2: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(761);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4DA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA4: L_4DA4: {
        // RET
        GBRT_COUNT_NATIVE(761);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6D0B: L_6D0B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0D: L_6D0D: {
        // AND 0x01
        GBRT_COUNT_NATIVE(762);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x6D0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0F: L_6D0F: {
        // JP NZ,0x4DA4
        GBRT_COUNT_NATIVE(762);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4DA4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D12, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D12: L_6D12: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // LD B,A
        GBRT_COUNT_NATIVE(762);
        ctx->b = ctx->a;
        ctx->pc = 0x6D15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D15: L_6D15: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6D17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D17: L_6D17: {
        // SUB B
        GBRT_COUNT_NATIVE(762);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6D18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // JP Z,0x4DA4
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4DA4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[761] && gb_rom_bank_of(ctx, 0x4DA4) == 0x04) goto L_4DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1B: L_6D1B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(762);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6D1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1D: L_6D1D: {
        // JR Z,67
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D62, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6D62) == 0x04) goto L_6D62;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1F: L_6D1F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6D21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D21: L_6D21: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(762);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6D23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D23: L_6D23: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6D25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D25: L_6D25: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6D27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D27: L_6D27: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6D29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D29: L_6D29: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2B: L_6D2B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2D: L_6D2D: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(762);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x6D2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2F: L_6D2F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D31: L_6D31: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D33: L_6D33: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6D35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D35: L_6D35: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D37: L_6D37: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(762);
        gbrt_timed_call(ctx, 0x4316, 0x6D3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x6D3A: L_6D3A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3C: L_6D3C: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(762);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6D3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3E: L_6D3E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D40: L_6D40: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D42: L_6D42: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6D44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D44: L_6D44: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6D46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D46: L_6D46: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x6D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D49: L_6D49: {
        // CP (HL)
        GBRT_COUNT_NATIVE(762);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4A: L_6D4A: {
        // JR Z,8
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D54, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6D54) == 0x04) goto L_6D54;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4C: L_6D4C: {
        // JR NC,86
        GBRT_COUNT_NATIVE(762);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6DA4) == 0x04) goto L_6DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4E: L_6D4E: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x6D51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D51: L_6D51: {
        // CP (HL)
        GBRT_COUNT_NATIVE(762);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6D52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D52: L_6D52: {
        // JR C,80
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6DA4) == 0x04) goto L_6DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D54, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D54: L_6D54: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6D56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D56: L_6D56: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(762);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x6D58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D58: L_6D58: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5A: L_6D5A: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6D5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5C: L_6D5C: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6D5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5E: L_6D5E: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D60: L_6D60: {
        // JR 66
        GBRT_COUNT_NATIVE(762);
        gbrt_timed_jump(ctx, 0x6DA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[762] && gb_rom_bank_of(ctx, 0x6DA4) == 0x04) goto L_6DA4;
        return;
    }
    case 0x6D62: L_6D62: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D64: L_6D64: {
        // LD L,A
        GBRT_COUNT_NATIVE(762);
        ctx->l = ctx->a;
        ctx->pc = 0x6D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D65: L_6D65: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6D67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D67: L_6D67: {
        // LD H,A
        GBRT_COUNT_NATIVE(762);
        ctx->h = ctx->a;
        ctx->pc = 0x6D68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D68: L_6D68: {
        // DEC HL
        GBRT_COUNT_NATIVE(762);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6D69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D69: L_6D69: {
        // LD A,L
        GBRT_COUNT_NATIVE(762);
        ctx->a = ctx->l;
        ctx->pc = 0x6D6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6A: L_6D6A: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6D6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6C: L_6D6C: {
        // LD A,H
        GBRT_COUNT_NATIVE(762);
        ctx->a = ctx->h;
        ctx->pc = 0x6D6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6D: L_6D6D: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6D6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6F: L_6D6F: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6D71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D71: L_6D71: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(762);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x6D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D73: L_6D73: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6D75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D75: L_6D75: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6D77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D77: L_6D77: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6D79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D79: L_6D79: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7B: L_6D7B: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(762);
        gbrt_timed_call(ctx, 0x4316, 0x6D7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x6D7E: L_6D7E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D80: L_6D80: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(762);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6D82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D82: L_6D82: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D84: L_6D84: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6D86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D86: L_6D86: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6D88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D88: L_6D88: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6D8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8A: L_6D8A: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x6D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8D: L_6D8D: {
        // CP (HL)
        GBRT_COUNT_NATIVE(762);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6D8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8E: L_6D8E: {
        // JR Z,8
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6D98) == 0x04) goto L_6D98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D90: L_6D90: {
        // JR NC,18
        GBRT_COUNT_NATIVE(762);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6DA4) == 0x04) goto L_6DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D92, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D92: L_6D92: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x6D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D95: L_6D95: {
        // CP (HL)
        GBRT_COUNT_NATIVE(762);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6D96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D96: L_6D96: {
        // JR C,12
        GBRT_COUNT_NATIVE(762);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[762] && gb_rom_bank_of(ctx, 0x6DA4) == 0x04) goto L_6DA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D98: L_6D98: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6D9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9A: L_6D9A: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(762);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6D9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9C: L_6D9C: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6D9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9E: L_6D9E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(762);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA0: L_6DA0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(762);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA2: L_6DA2: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(762);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6DA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA4: L_6DA4: {
        // RET
        GBRT_COUNT_NATIVE(762);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4d21(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_4d54(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_4d62(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_4d6f(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_4d98(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_4da4(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d0b(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d0f(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d21(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d54(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d62(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6d98(gb_context* ctx) { vertical_tracking_region(ctx); }
void func_04_6da4(gb_context* ctx) { vertical_tracking_region(ctx); }

// ---------------------------------------------------------------------------
// Region strike_point_region: bank 0x04, 38 instruction(s) in 1 routine(s):
//   test_strike_point            0x4DA5-0x4DF0  reconstructed
// ---------------------------------------------------------------------------
void func_04_4da5(gb_context* ctx) { strike_point_region(ctx); }
static void strike_point_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4DA5: L_4DA5: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA7: L_4DA7: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x4DA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA9: L_4DA9: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4DAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAB: L_4DAB: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAD: L_4DAD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4DAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAF: L_4DAF: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB1: L_4DB1: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB3: L_4DB3: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x4DB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB5: L_4DB5: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB7: L_4DB7: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB9: L_4DB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4DBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBB: L_4DBB: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBD: L_4DBD: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4DBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBF: L_4DBF: {
        // ADD A,0xF6
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0xF6);
        ctx->pc = 0x4DC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC1: L_4DC1: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4DC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC3: L_4DC3: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC5: L_4DC5: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4DC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC7: L_4DC7: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4DC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC9: L_4DC9: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCB: L_4DCB: {
        // ADD A,0x0A
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0x0A);
        ctx->pc = 0x4DCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCD: L_4DCD: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x4DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCF: L_4DCF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4DD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD1: L_4DD1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4DD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD3: L_4DD3: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x4DD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD5: L_4DD5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD7: L_4DD7: {
        // ADD A,0xEC
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0xEC);
        ctx->pc = 0x4DD9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD9: L_4DD9: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x4DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDB: L_4DDB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDD: L_4DDD: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4DDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDF: L_4DDF: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x4DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE1: L_4DE1: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE3: L_4DE3: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(763);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4DE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE5: L_4DE5: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x4DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE7: L_4DE7: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(763);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE9: L_4DE9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(763);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4DEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEB: L_4DEB: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(763);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x4DED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DED: L_4DED: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(763);
        gbrt_timed_call(ctx, 0x1A71, 0x4DF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x4DF0: L_4DF0: {
        // RET
        GBRT_COUNT_NATIVE(763);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4dcd(gb_context* ctx) { strike_point_region(ctx); }

// ---------------------------------------------------------------------------
// Region top_of_screen_behaviour_region: bank 0x04, 51 instruction(s) in 1 routine(s):
//   top_of_screen_object_behaviour 0x435E-0x43C5  reconstructed
// ---------------------------------------------------------------------------
void func_04_435e(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
static void top_of_screen_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x435E: L_435E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x5B76, 0x4361);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x4361: L_4361: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4363;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4363: L_4363: {
        // AND A
        GBRT_COUNT_NATIVE(764);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4364;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4364: L_4364: {
        // JR Z,5
        GBRT_COUNT_NATIVE(764);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x436B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[764] && gb_rom_bank_of(ctx, 0x436B) == 0x04) goto L_436B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4366, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4366: L_4366: {
        // DEC A
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4367;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4367: L_4367: {
        // JR Z,20
        GBRT_COUNT_NATIVE(764);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x437D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[764] && gb_rom_bank_of(ctx, 0x437D) == 0x04) goto L_437D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4369, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4369: L_4369: {
        // JR 76
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_jump(ctx, 0x43B7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[764] && gb_rom_bank_of(ctx, 0x43B7) == 0x04) goto L_43B7;
        return;
    }
    case 0x436B: L_436B: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x04;
        ctx->pc = 0x436D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436D: L_436D: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x436F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436F: L_436F: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x1497, 0x4372);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x4372: L_4372: {
        // AND 0x27
        GBRT_COUNT_NATIVE(764);
        gb_and8(ctx, 0x27);
        ctx->pc = 0x4374;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4374: L_4374: {
        // INC A
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4375;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4375: L_4375: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4377: L_4377: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x01;
        ctx->pc = 0x4379;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4379: L_4379: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x437B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437B: L_437B: {
        // JR 66
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_jump(ctx, 0x43BF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[764] && gb_rom_bank_of(ctx, 0x43BF) == 0x04) goto L_43BF;
        return;
    }
    case 0x437D: L_437D: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x437F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437F: L_437F: {
        // DEC A
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4380;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4380: L_4380: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(764);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4390, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[764] && gb_rom_bank_of(ctx, 0x4390) == 0x04) goto L_4390;
            return;
        }
        gbrt_timed_jump(ctx, 0x4382, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4382: L_4382: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x20;
        ctx->pc = 0x4384;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4384: L_4384: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4386;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4386: L_4386: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4388;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4388: L_4388: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x0D;
        ctx->pc = 0x438A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438A: L_438A: {
        // RST 10H
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_rst(ctx, 0x0010, 0x438B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x438B: L_438B: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x02;
        ctx->pc = 0x438D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438D: L_438D: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x438F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438F: L_438F: {
        // XOR A
        GBRT_COUNT_NATIVE(764);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4390;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4390: L_4390: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4392;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4392: L_4392: {
        // CP 0x08
        GBRT_COUNT_NATIVE(764);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x4394;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4394: L_4394: {
        // JR NC,15
        GBRT_COUNT_NATIVE(764);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x43A5, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x4396, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4396: L_4396: {
        // CP 0x07
        GBRT_COUNT_NATIVE(764);
        gb_cp8(ctx, 0x07);
        ctx->pc = 0x4398;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4398: L_4398: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(764);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x43A2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[764] && gb_rom_bank_of(ctx, 0x43A2) == 0x04) goto L_43A2;
            return;
        }
        gbrt_timed_jump(ctx, 0x439A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439A: L_439A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x439C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439C: L_439C: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x439E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439E: L_439E: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x43A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A0: L_43A0: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x43A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A2: L_43A2: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(764);
        ctx->a = 0x00;
        ctx->pc = 0x43A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A4: L_43A4: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x43A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A6: L_43A6: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x43A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A9: L_43A9: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(764);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x43AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AB: L_43AB: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x43AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AD: L_43AD: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(764);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x43B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B0: L_43B0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(764);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B2: L_43B2: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(764);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x43B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B4: L_43B4: {
        // JP 0x43BF
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_jump(ctx, 0x43BF, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[764] && gb_rom_bank_of(ctx, 0x43BF) == 0x04) goto L_43BF;
        return;
    }
    case 0x43B7: L_43B7: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(764);
        ctx->b = 0x04;
        ctx->pc = 0x43B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B9: L_43B9: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x3382, 0x43BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x43BC: L_43BC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x423C, 0x43BF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x43BF: L_43BF: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x5BAB, 0x43C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x43C2: L_43C2: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_call(ctx, 0x3457, 0x43C5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x43C5: L_43C5: {
        // RET
        GBRT_COUNT_NATIVE(764);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_436b(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
void func_04_437d(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
void func_04_4390(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
void func_04_43a2(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
void func_04_43b7(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }
void func_04_43bf(gb_context* ctx) { top_of_screen_behaviour_region(ctx); }

// ---------------------------------------------------------------------------
// Region cell_stop_behaviour_region: bank 0x04, 34 instruction(s) in 1 routine(s):
//   cell_stop_object_behaviour   0x43C6-0x440B  reconstructed
// ---------------------------------------------------------------------------
void func_04_43c6(gb_context* ctx) { cell_stop_behaviour_region(ctx); }
static void cell_stop_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x43C6: L_43C6: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x5B76, 0x43C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x43C9: L_43C9: {
        // CALL 0x4316
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x4316, 0x43CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[728] && gb_rom_bank_of(ctx, 0x4316) == 0x04) return func_04_4316(ctx);
        return;
    }
    case 0x43CC: L_43CC: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x43CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CF: L_43CF: {
        // CP (HL)
        GBRT_COUNT_NATIVE(765);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x43D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D0: L_43D0: {
        // JR NC,10
        GBRT_COUNT_NATIVE(765);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x43DC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[765] && gb_rom_bank_of(ctx, 0x43DC) == 0x04) goto L_43DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x43D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D2: L_43D2: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(765);
        ctx->b = 0x02;
        ctx->pc = 0x43D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D4: L_43D4: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x3382, 0x43D7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x43D7: L_43D7: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x423C, 0x43DA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x43DA: L_43DA: {
        // JR 17
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_jump(ctx, 0x43ED, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[765] && gb_rom_bank_of(ctx, 0x43ED) == 0x04) goto L_43ED;
        return;
    }
    case 0x43DC: L_43DC: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x43DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DE: L_43DE: {
        // CP 0x02
        GBRT_COUNT_NATIVE(765);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x43E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E0: L_43E0: {
        // JR Z,11
        GBRT_COUNT_NATIVE(765);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x43ED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[765] && gb_rom_bank_of(ctx, 0x43ED) == 0x04) goto L_43ED;
            return;
        }
        gbrt_timed_jump(ctx, 0x43E2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E2: L_43E2: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(765);
        ctx->a = 0x11;
        ctx->pc = 0x43E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E4: L_43E4: {
        // RST 10H
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_rst(ctx, 0x0010, 0x43E5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x43E5: L_43E5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(765);
        ctx->a = 0x02;
        ctx->pc = 0x43E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E7: L_43E7: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(765);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x43E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E9: L_43E9: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(765);
        ctx->a = 0x28;
        ctx->pc = 0x43EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EB: L_43EB: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(765);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x43ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43ED: L_43ED: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x5BAB, 0x43F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x43F0: L_43F0: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x3416, 0x43F3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x43F3: L_43F3: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_call(ctx, 0x3457, 0x43F6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x43F6: L_43F6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x43F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F8: L_43F8: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(765);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x43FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FA: L_43FA: {
        // LD L,A
        GBRT_COUNT_NATIVE(765);
        ctx->l = ctx->a;
        ctx->pc = 0x43FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FB: L_43FB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x43FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FD: L_43FD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(765);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FF: L_43FF: {
        // LD H,A
        GBRT_COUNT_NATIVE(765);
        ctx->h = ctx->a;
        ctx->pc = 0x4400;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4400: L_4400: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(765);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4401: L_4401: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(765);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x4403;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4403: L_4403: {
        // RET NZ
        GBRT_COUNT_NATIVE(765);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4404, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4404: L_4404: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x4407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4407: L_4407: {
        // DEC A
        GBRT_COUNT_NATIVE(765);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4408;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4408: L_4408: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(765);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x440B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440B: L_440B: {
        // RET
        GBRT_COUNT_NATIVE(765);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_43dc(gb_context* ctx) { cell_stop_behaviour_region(ctx); }
void func_04_43e0(gb_context* ctx) { cell_stop_behaviour_region(ctx); }
void func_04_43ed(gb_context* ctx) { cell_stop_behaviour_region(ctx); }
void func_04_43fd(gb_context* ctx) { cell_stop_behaviour_region(ctx); }
