// Translated guest code, unit bank03_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void actor_logic_region(gb_context* ctx);
static void scene17_poses_region(gb_context* ctx);
static void action_byte_poses_region(gb_context* ctx);
static void action_map_test_region(gb_context* ctx);
static void air_pose_region(gb_context* ctx);
static void crouch_poses_region(gb_context* ctx);
static void scene16_poses_region(gb_context* ctx);
static void anim_select_region(gb_context* ctx);
static void anim_step_wrapped_region(gb_context* ctx);
static void block_object_handler_region(gb_context* ctx);
static void anim_variant_offset_region(gb_context* ctx);
static void moving_anim_region(gb_context* ctx);
static void standing_anim_region(gb_context* ctx);
static void item_object_handler_region(gb_context* ctx);
static void item_object_handler_2_region(gb_context* ctx);
static void scene_object_handler_7287_region(gb_context* ctx);
static void scene_object_handler_72d1_region(gb_context* ctx);
static void scene_object_handler_7332_region(gb_context* ctx);
static void scene_object_handler_7380_region(gb_context* ctx);
static void scene_object_handler_73b0_region(gb_context* ctx);
static void scene_object_handler_7428_region(gb_context* ctx);
static void scene_object_handler_74b9_region(gb_context* ctx);
static void held_object_frame_region(gb_context* ctx);
static void counted_anim_region(gb_context* ctx);
static void state_zero_frame_region(gb_context* ctx);
static void blink_expire_region(gb_context* ctx);
static void field_bits_frame_region(gb_context* ctx);
static void paused_anim_region(gb_context* ctx);
static void state_frame_region(gb_context* ctx);
static void platform_object_region(gb_context* ctx);
static void test_object_at_player_y_region(gb_context* ctx);
static void object_player_contact_region(gb_context* ctx);
static void print_variant_text(gb_context* ctx);
static void print_padded_name(gb_context* ctx);
static void start_item_handler(gb_context* ctx);
static void music_test_item_handler(gb_context* ctx);
static void sound_test_item_handler(gb_context* ctx);
static void step_option_value(gb_context* ctx);
static void step_clamped(gb_context* ctx);
static void select_item_record(gb_context* ctx);
static void options_menu_region(gb_context* ctx);
static void hidden_menu_region(gb_context* ctx);
static void menu_loop_region(gb_context* ctx);
static void setup_menu_screen_region(gb_context* ctx);
static void reset_menu_state_region(gb_context* ctx);
static void load_menu_graphics_region(gb_context* ctx);
static void draw_option_values_region(gb_context* ctx);
static void put_hex_digit_tile_region(gb_context* ctx);
static void mode_screen_loop(gb_context* ctx);
static void landing_test_region(gb_context* ctx);
static void health_pickups_region(gb_context* ctx);
static void test_pick_up_object_region(gb_context* ctx);
static void test_object_approach_region(gb_context* ctx);
static void pushback_handler_region(gb_context* ctx);
static void platform_handlers_region(gb_context* ctx);
static void grab_platform_region(gb_context* ctx);
static void text_variant_select_region(gb_context* ctx);
static void title_menu_region(gb_context* ctx);
static void step_menu_cursor_horizontal_region(gb_context* ctx);
static void place_title_cursor_region(gb_context* ctx);
static void place_text_variant_cursor_region(gb_context* ctx);
static void setup_title_screen_region(gb_context* ctx);
static void load_title_graphics_region(gb_context* ctx);
static void damage_handlers_region(gb_context* ctx);
static void up_action_handlers_region(gb_context* ctx);
void func_03_6bb5(gb_context* ctx);
void func_03_6bcf(gb_context* ctx);
void func_03_6c0e(gb_context* ctx);
void func_03_6c7d(gb_context* ctx);
void func_03_6cb4(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_03_6cd9(gb_context* ctx);
void func_03_6d0f(gb_context* ctx);
void func_03_6f48(gb_context* ctx);
void func_03_7059(gb_context* ctx);
void func_03_7171(gb_context* ctx);
void func_03_7586(gb_context* ctx);
void func_03_75a4(gb_context* ctx);
void func_03_75c2(gb_context* ctx);
void func_03_7634(gb_context* ctx);
void func_03_77ae(gb_context* ctx);
void func_03_77bf(gb_context* ctx);
void func_03_77d6(gb_context* ctx);
void func_03_7822(gb_context* ctx);
void func_03_784b(gb_context* ctx);
void func_03_7859(gb_context* ctx);
void func_03_7882(gb_context* ctx);
void func_03_7897(gb_context* ctx);
void func_03_78b4(gb_context* ctx);
void func_03_78cd(gb_context* ctx);
void func_03_78fa(gb_context* ctx);
void func_03_7915(gb_context* ctx);
void func_03_7969(gb_context* ctx);
void func_03_79cd(gb_context* ctx);
void func_03_7a14(gb_context* ctx);
void func_03_7a20(gb_context* ctx);
void func_03_7a36(gb_context* ctx);
void func_03_7afb(gb_context* ctx);
void func_03_7b25(gb_context* ctx);
void func_03_7b2d(gb_context* ctx);
void func_03_7b3b(gb_context* ctx);
void func_03_7c45(gb_context* ctx);
void func_03_7cfb(gb_context* ctx);
void func_03_7d11(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_0bdc(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1997(gb_context* ctx);
void func_1ac6(gb_context* ctx);
void func_2b5a(gb_context* ctx);
void func_2d11(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_2f67(gb_context* ctx);
void func_2f74(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_3359(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_33c5(gb_context* ctx);
void func_34da(gb_context* ctx);
void func_34eb(gb_context* ctx);
void func_35b2(gb_context* ctx);
void func_35b5(gb_context* ctx);
void func_3641(gb_context* ctx);
void func_370a(gb_context* ctx);
void func_371e(gb_context* ctx);
void func_3732(gb_context* ctx);
void func_3910(gb_context* ctx);
void func_3930(gb_context* ctx);
void func_395a(gb_context* ctx);
void func_3981(gb_context* ctx);
void func_39cd(gb_context* ctx);
void func_3a06(gb_context* ctx);
void func_3a46(gb_context* ctx);
void func_3e3e(gb_context* ctx);
void func_3fc1(gb_context* ctx);
void func_3fe9(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region actor_logic_region: bank 0x03, 96 instruction(s) in 1 routine(s):
//   actor_logic                  0x67D6-0x68A5  reconstructed
// ---------------------------------------------------------------------------
void func_03_67d6(gb_context* ctx) { actor_logic_region(ctx); }
static void actor_logic_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x67D6: L_67D6: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x67D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D8: L_67D8: {
        // CP 0x17
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x67DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DA: L_67DA: {
        // JP Z,0x68AF
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68AF, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x67DD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DD: L_67DD: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x67E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E0: L_67E0: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x67E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E1: L_67E1: {
        // JP NZ,0x694B
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x694B, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x67E4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E4: L_67E4: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x67E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E7: L_67E7: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x67E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E8: L_67E8: {
        // JP NZ,0x6B12
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B12, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x67EB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EB: L_67EB: {
        // LD A,(0xDF68)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF68, 16);
        ctx->pc = 0x67EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EE: L_67EE: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(575);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x67F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F0: L_67F0: {
        // JP NZ,0x6B22
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B22, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x67F3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F3: L_67F3: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x67F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F6: L_67F6: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x67F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F7: L_67F7: {
        // JP NZ,0x6913
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6913, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x67FA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FA: L_67FA: {
        // LD A,(0xDFB4)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB4, 16);
        ctx->pc = 0x67FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FD: L_67FD: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x67FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67FE: L_67FE: {
        // JP NZ,0x693C
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x693C, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6801, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6801: L_6801: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x6804;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6804: L_6804: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6805;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6805: L_6805: {
        // JP NZ,0x69EA
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69EA, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6808, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6808: L_6808: {
        // LD A,(0xDF71)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF71, 16);
        ctx->pc = 0x680B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x680B: L_680B: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x680C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x680C: L_680C: {
        // JP NZ,0x6A96
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A96, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x680F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x680F: L_680F: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6811;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6811: L_6811: {
        // CP 0x16
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x16);
        ctx->pc = 0x6813;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6813: L_6813: {
        // JP Z,0x6CF8
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CF8, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6816, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6816: L_6816: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6818;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6818: L_6818: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6819: L_6819: {
        // JP NZ,0x6830
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6830, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6830) == 0x03) goto L_6830;
            return;
        }
        gbrt_timed_jump(ctx, 0x681C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681C: L_681C: {
        // LDH A,(0xFFDE)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDE, 12);
        ctx->pc = 0x681E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681E: L_681E: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x681F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681F: L_681F: {
        // JR Z,15
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6830, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6830) == 0x03) goto L_6830;
            return;
        }
        gbrt_timed_jump(ctx, 0x6821, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6821: L_6821: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(575);
        ctx->a = 0x04;
        ctx->pc = 0x6823;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6823: L_6823: {
        // RST 10H
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_rst(ctx, 0x0010, 0x6824);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6824: L_6824: {
        // LD A,0x1B
        GBRT_COUNT_NATIVE(575);
        ctx->a = 0x1B;
        ctx->pc = 0x6826;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6826: L_6826: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6828;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6828: L_6828: {
        // XOR A
        GBRT_COUNT_NATIVE(575);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6829;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6829: L_6829: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x682B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x682B: L_682B: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(575);
        ctx->a = 0x80;
        ctx->pc = 0x682D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x682D: L_682D: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6830;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6830: L_6830: {
        // LD A,(0xDFA1)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA1, 16);
        ctx->pc = 0x6833;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6833: L_6833: {
        // CP 0x01
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6835;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6835: L_6835: {
        // JP Z,0x687D
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x687D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x687D) == 0x03) goto L_687D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6838, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6838: L_6838: {
        // CP 0x02
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x683A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683A: L_683A: {
        // JP Z,0x6A32
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A32, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x683D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683D: L_683D: {
        // LD A,(0xDFA5)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA5, 16);
        ctx->pc = 0x6840;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6840: L_6840: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6841;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6841: L_6841: {
        // JP NZ,0x6B31
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B31, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6844, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6844: L_6844: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6847;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6847: L_6847: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6848;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6848: L_6848: {
        // JP NZ,0x6876
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6876, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6876) == 0x03) goto L_6876;
            return;
        }
        gbrt_timed_jump(ctx, 0x684B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684B: L_684B: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x684D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684D: L_684D: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x684E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684E: L_684E: {
        // JP NZ,0x6B0C
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B0C, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6851, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6851: L_6851: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6854;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6854: L_6854: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6855;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6855: L_6855: {
        // JP NZ,0x6B64
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B64, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6858, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6858: L_6858: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x685A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685A: L_685A: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x685C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685C: L_685C: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6868, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6868) == 0x03) goto L_6868;
            return;
        }
        gbrt_timed_jump(ctx, 0x685E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685E: L_685E: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x6860;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6860: L_6860: {
        // CP 0x06
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x6862;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6862: L_6862: {
        // JR Z,4
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6868, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6868) == 0x03) goto L_6868;
            return;
        }
        gbrt_timed_jump(ctx, 0x6864, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6864: L_6864: {
        // CP 0x05
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6866: L_6866: {
        // JR NZ,41
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6891, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6891) == 0x03) goto L_6891;
            return;
        }
        gbrt_timed_jump(ctx, 0x6868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6868: L_6868: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x686B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686B: L_686B: {
        // AND A
        GBRT_COUNT_NATIVE(575);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x686C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686C: L_686C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6872, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x6872) == 0x03) goto L_6872;
            return;
        }
        gbrt_timed_jump(ctx, 0x686E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686E: L_686E: {
        // CALL 0x6C7D
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_call(ctx, 0x6C7D, 0x6871);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[597] && gb_rom_bank_of(ctx, 0x6C7D) == 0x03) return func_03_6c7d(ctx);
        return;
    }
    case 0x6871: L_6871: {
        // RET
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6872: L_6872: {
        // CALL 0x6C0E
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_call(ctx, 0x6C0E, 0x6875);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[596] && gb_rom_bank_of(ctx, 0x6C0E) == 0x03) return func_03_6c0e(ctx);
        return;
    }
    case 0x6875: L_6875: {
        // RET
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6876: L_6876: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6879;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6879: L_6879: {
        // CALL 0x6BCF
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_call(ctx, 0x6BCF, 0x687C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[486] && gb_rom_bank_of(ctx, 0x6BCF) == 0x03) return func_03_6bcf(ctx);
        return;
    }
    case 0x687C: L_687C: {
        // RET
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x687D: L_687D: {
        // LD C,0x15
        GBRT_COUNT_NATIVE(575);
        ctx->c = 0x15;
        ctx->pc = 0x687F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687F: L_687F: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_call(ctx, 0x6CBF, 0x6882);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6882: L_6882: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(575);
        ctx->b = 0x00;
        ctx->pc = 0x6884;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6884: L_6884: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6886;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6886: L_6886: {
        // CP 0x10
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6888;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6888: L_6888: {
        // JP Z,0x688D
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x688D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[575] && gb_rom_bank_of(ctx, 0x688D) == 0x03) goto L_688D;
            return;
        }
        gbrt_timed_jump(ctx, 0x688B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x688B: L_688B: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(575);
        ctx->b = 0x10;
        ctx->pc = 0x688D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x688D: L_688D: {
        // LD A,B
        GBRT_COUNT_NATIVE(575);
        ctx->a = ctx->b;
        ctx->pc = 0x688E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x688E: L_688E: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6890;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6890: L_6890: {
        // RET
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6891: L_6891: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(575);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6894;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6894: L_6894: {
        // CP 0x80
        GBRT_COUNT_NATIVE(575);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6896;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6896: L_6896: {
        // RET Z
        GBRT_COUNT_NATIVE(575);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6897, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6897: L_6897: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_call(ctx, 0x6CD9, 0x689A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x689A: L_689A: {
        // RET NC
        GBRT_COUNT_NATIVE(575);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x689B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689B: L_689B: {
        // LD A,0x2F
        GBRT_COUNT_NATIVE(575);
        ctx->a = 0x2F;
        ctx->pc = 0x689D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689D: L_689D: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x689F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689F: L_689F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(575);
        ctx->a = 0x00;
        ctx->pc = 0x68A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A1: L_68A1: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(575);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x68A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A3: L_68A3: {
        // JP 0x67D6
        GBRT_COUNT_NATIVE(575);
        gbrt_timed_jump(ctx, 0x67D6, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[575] && gb_rom_bank_of(ctx, 0x67D6) == 0x03) goto L_67D6;
        return;
    }
    }
}
void func_03_6830(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_6868(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_6872(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_6876(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_687d(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_688d(gb_context* ctx) { actor_logic_region(ctx); }
void func_03_6891(gb_context* ctx) { actor_logic_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene17_poses_region: bank 0x03, 150 instruction(s) in 4 routine(s):
//   scene17_poses                0x68AF-0x6912  reconstructed
//   push_poses                   0x6913-0x693B  reconstructed
//   action_timer_pose            0x693C-0x694A  reconstructed
//   exit_poses                   0x694B-0x69DB  reconstructed
// ---------------------------------------------------------------------------
void func_03_68af(gb_context* ctx) { scene17_poses_region(ctx); }
static void scene17_poses_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x68AF: L_68AF: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x68B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B2: L_68B2: {
        // CP 0x80
        GBRT_COUNT_NATIVE(576);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x68B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B4: L_68B4: {
        // RET Z
        GBRT_COUNT_NATIVE(576);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x68B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B5: L_68B5: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x68B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B8: L_68B8: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(576);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x68BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BA: L_68BA: {
        // JP NZ,0x68D9
        GBRT_COUNT_NATIVE(576);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68D9, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[576] && gb_rom_bank_of(ctx, 0x68D9) == 0x03) goto L_68D9;
            return;
        }
        gbrt_timed_jump(ctx, 0x68BD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BD: L_68BD: {
        // LD C,0x24
        GBRT_COUNT_NATIVE(576);
        ctx->c = 0x24;
        ctx->pc = 0x68BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BF: L_68BF: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_call(ctx, 0x6CBF, 0x68C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x68C2: L_68C2: {
        // RET C
        GBRT_COUNT_NATIVE(576);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x68C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C3: L_68C3: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(576);
        ctx->c = 0x00;
        ctx->pc = 0x68C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C5: L_68C5: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x68C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C7: L_68C7: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(576);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x68C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C9: L_68C9: {
        // JR Z,2
        GBRT_COUNT_NATIVE(576);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[576] && gb_rom_bank_of(ctx, 0x68CD) == 0x03) goto L_68CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x68CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CB: L_68CB: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(576);
        ctx->c = 0x01;
        ctx->pc = 0x68CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CD: L_68CD: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x68CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CF: L_68CF: {
        // LD B,A
        GBRT_COUNT_NATIVE(576);
        ctx->b = ctx->a;
        ctx->pc = 0x68D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D0: L_68D0: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x68D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D2: L_68D2: {
        // OR B
        GBRT_COUNT_NATIVE(576);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x68D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D3: L_68D3: {
        // OR C
        GBRT_COUNT_NATIVE(576);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x68D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D4: L_68D4: {
        // RET Z
        GBRT_COUNT_NATIVE(576);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x68D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D5: L_68D5: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_call(ctx, 0x35B5, 0x68D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x68D8: L_68D8: {
        // RET
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x68D9: L_68D9: {
        // LD C,0x25
        GBRT_COUNT_NATIVE(576);
        ctx->c = 0x25;
        ctx->pc = 0x68DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DB: L_68DB: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_call(ctx, 0x6CBF, 0x68DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x68DE: L_68DE: {
        // RET C
        GBRT_COUNT_NATIVE(576);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x68DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DF: L_68DF: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_call(ctx, 0x6CD9, 0x68E2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x68E2: L_68E2: {
        // JP NC,0x68EE
        GBRT_COUNT_NATIVE(576);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x68EE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[576] && gb_rom_bank_of(ctx, 0x68EE) == 0x03) goto L_68EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x68E5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E5: L_68E5: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x68E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E8: L_68E8: {
        // RES 0,A
        GBRT_COUNT_NATIVE(576);
        ctx->a &= static_cast<u8>(~0x01);
        ctx->pc = 0x68EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68EA: L_68EA: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(576);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x68ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68ED: L_68ED: {
        // RET
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x68EE: L_68EE: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x68F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F0: L_68F0: {
        // CP 0x40
        GBRT_COUNT_NATIVE(576);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x68F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F2: L_68F2: {
        // RET NZ
        GBRT_COUNT_NATIVE(576);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x68F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F3: L_68F3: {
        // LD HL,0x5144
        GBRT_COUNT_NATIVE(576);
        ctx->hl = 0x5144;
        ctx->pc = 0x68F6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F6: L_68F6: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x68F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F8: L_68F8: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(576);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x68FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FA: L_68FA: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(576);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x68FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FC: L_68FC: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x68FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FE: L_68FE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(576);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6900;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6900: L_6900: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(576);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6902;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6902: L_6902: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6904;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6904: L_6904: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(576);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6906;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6906: L_6906: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(576);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6908;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6908: L_6908: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(576);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x690A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x690A: L_690A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(576);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x690C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x690C: L_690C: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(576);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x690E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x690E: L_690E: {
        // RST 08H
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_rst(ctx, 0x0008, 0x690F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6912: L_6912: {
        // RET
        GBRT_COUNT_NATIVE(576);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6913: L_6913: {
        // CP 0x01
        GBRT_COUNT_NATIVE(577);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6915;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6915: L_6915: {
        // LD C,0x1F
        GBRT_COUNT_NATIVE(577);
        ctx->c = 0x1F;
        ctx->pc = 0x6917;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6917: L_6917: {
        // JR Z,27
        GBRT_COUNT_NATIVE(577);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6934, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[577] && gb_rom_bank_of(ctx, 0x6934) == 0x03) goto L_6934;
            return;
        }
        gbrt_timed_jump(ctx, 0x6919, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6919: L_6919: {
        // CP 0x02
        GBRT_COUNT_NATIVE(577);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x691B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691B: L_691B: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(577);
        ctx->c = 0x20;
        ctx->pc = 0x691D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691D: L_691D: {
        // JR Z,21
        GBRT_COUNT_NATIVE(577);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6934, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[577] && gb_rom_bank_of(ctx, 0x6934) == 0x03) goto L_6934;
            return;
        }
        gbrt_timed_jump(ctx, 0x691F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691F: L_691F: {
        // LD C,0x21
        GBRT_COUNT_NATIVE(577);
        ctx->c = 0x21;
        ctx->pc = 0x6921;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6921: L_6921: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_call(ctx, 0x6CBF, 0x6924);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6924: L_6924: {
        // RET C
        GBRT_COUNT_NATIVE(577);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6925, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6925: L_6925: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_call(ctx, 0x35B5, 0x6928);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6928: L_6928: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(577);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x692A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692A: L_692A: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(577);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x692C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692C: L_692C: {
        // CP 0x30
        GBRT_COUNT_NATIVE(577);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x692E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692E: L_692E: {
        // RET NZ
        GBRT_COUNT_NATIVE(577);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x692F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692F: L_692F: {
        // XOR A
        GBRT_COUNT_NATIVE(577);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6930;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6930: L_6930: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(577);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x6933;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6933: L_6933: {
        // RET
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6934: L_6934: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_call(ctx, 0x6CBF, 0x6937);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6937: L_6937: {
        // RET C
        GBRT_COUNT_NATIVE(577);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6938, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6938: L_6938: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_call(ctx, 0x35B5, 0x693B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x693B: L_693B: {
        // RET
        GBRT_COUNT_NATIVE(577);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x693C: L_693C: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(578);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x693F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x693F: L_693F: {
        // CP 0x80
        GBRT_COUNT_NATIVE(578);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6941;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6941: L_6941: {
        // JR Z,7
        GBRT_COUNT_NATIVE(578);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x694A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[578] && gb_rom_bank_of(ctx, 0x694A) == 0x03) goto L_694A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6943, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6943: L_6943: {
        // LD BC,0x0035
        GBRT_COUNT_NATIVE(578);
        ctx->bc = 0x0035;
        ctx->pc = 0x6946;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6946: L_6946: {
        // CALL 0x6CB4
        GBRT_COUNT_NATIVE(578);
        gbrt_timed_call(ctx, 0x6CB4, 0x6949);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[589] && gb_rom_bank_of(ctx, 0x6CB4) == 0x03) return func_03_6cb4(ctx);
        return;
    }
    case 0x6949: L_6949: {
        // RET
        GBRT_COUNT_NATIVE(578);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x694A: L_694A: {
        // RET
        GBRT_COUNT_NATIVE(578);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x694B: L_694B: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x694E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x694E: L_694E: {
        // CP 0x80
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6950;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6950: L_6950: {
        // RET Z
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6951, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6951: L_6951: {
        // LD A,(0xDEE9)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE9, 16);
        ctx->pc = 0x6954;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6954: L_6954: {
        // AND A
        GBRT_COUNT_NATIVE(579);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6955;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6955: L_6955: {
        // JR Z,10
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6961, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x6961) == 0x03) goto L_6961;
            return;
        }
        gbrt_timed_jump(ctx, 0x6957, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6957: L_6957: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(579);
        ctx->a = 0x30;
        ctx->pc = 0x6959;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6959: L_6959: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(579);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x695B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x695B: L_695B: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x40;
        ctx->pc = 0x695D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x695D: L_695D: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x6CBF, 0x6960);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6960: L_6960: {
        // RET
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6961: L_6961: {
        // LD A,(0xDEF5)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF5, 16);
        ctx->pc = 0x6964;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6964: L_6964: {
        // AND A
        GBRT_COUNT_NATIVE(579);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6965;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6965: L_6965: {
        // JR Z,28
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6983, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x6983) == 0x03) goto L_6983;
            return;
        }
        gbrt_timed_jump(ctx, 0x6967, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6967: L_6967: {
        // CP 0x03
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6969;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6969: L_6969: {
        // JR Z,14
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6979, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x6979) == 0x03) goto L_6979;
            return;
        }
        gbrt_timed_jump(ctx, 0x696B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696B: L_696B: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x696D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696D: L_696D: {
        // CP 0x11
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x696F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x696F: L_696F: {
        // JR C,4
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6975, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x6975) == 0x03) goto L_6975;
            return;
        }
        gbrt_timed_jump(ctx, 0x6971, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6971: L_6971: {
        // CP 0x14
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6973;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6973: L_6973: {
        // JR C,4
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6979, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x6979) == 0x03) goto L_6979;
            return;
        }
        gbrt_timed_jump(ctx, 0x6975, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6975: L_6975: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x40;
        ctx->pc = 0x6977;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6977: L_6977: {
        // JR 2
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_jump(ctx, 0x697B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[579] && gb_rom_bank_of(ctx, 0x697B) == 0x03) goto L_697B;
        return;
    }
    case 0x6979: L_6979: {
        // LD C,0x17
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x17;
        ctx->pc = 0x697B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697B: L_697B: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x6CBF, 0x697E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x697E: L_697E: {
        // RET C
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x697F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x697F: L_697F: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x35B5, 0x6982);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6982: L_6982: {
        // RET
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6983: L_6983: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6985;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6985: L_6985: {
        // CP 0x19
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x6987;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6987: L_6987: {
        // JR Z,65
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6989, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6989: L_6989: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x698B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698B: L_698B: {
        // JR Z,61
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x698D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698D: L_698D: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x698F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x698F: L_698F: {
        // JR Z,57
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6991, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6991: L_6991: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x6993;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6993: L_6993: {
        // JR Z,53
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6995, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6995: L_6995: {
        // AND A
        GBRT_COUNT_NATIVE(579);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6996;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6996: L_6996: {
        // JR Z,12
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x69A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69A4) == 0x03) goto L_69A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6998, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6998: L_6998: {
        // CP 0x06
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x699A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699A: L_699A: {
        // JR C,46
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x699C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699C: L_699C: {
        // CP 0x11
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x699E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x699E: L_699E: {
        // JR C,4
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69A4) == 0x03) goto L_69A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x69A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A0: L_69A0: {
        // CP 0x14
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x69A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A2: L_69A2: {
        // JR C,18
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69B6) == 0x03) goto L_69B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x69A4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A4: L_69A4: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x69A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A6: L_69A6: {
        // CP 0x68
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x68);
        ctx->pc = 0x69A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69A8: L_69A8: {
        // JR C,32
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x69CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[579] && gb_rom_bank_of(ctx, 0x69CA) == 0x03) goto L_69CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x69AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AA: L_69AA: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x38;
        ctx->pc = 0x69AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AC: L_69AC: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(579);
        ctx->b = 0x12;
        ctx->pc = 0x69AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69AE: L_69AE: {
        // CALL 0x6CB4
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x6CB4, 0x69B1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[589] && gb_rom_bank_of(ctx, 0x6CB4) == 0x03) return func_03_6cb4(ctx);
        return;
    }
    case 0x69B1: L_69B1: {
        // RET C
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B2: L_69B2: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x35B5, 0x69B5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x69B5: L_69B5: {
        // RET
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x69B6: L_69B6: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x38;
        ctx->pc = 0x69B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69B8: L_69B8: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(579);
        ctx->b = 0x12;
        ctx->pc = 0x69BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BA: L_69BA: {
        // CALL 0x6CB4
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x6CB4, 0x69BD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[589] && gb_rom_bank_of(ctx, 0x6CB4) == 0x03) return func_03_6cb4(ctx);
        return;
    }
    case 0x69BD: L_69BD: {
        // RET C
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69BE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69BE: L_69BE: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x35B5, 0x69C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x69C1: L_69C1: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x69C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C3: L_69C3: {
        // CP 0x73
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x73);
        ctx->pc = 0x69C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C5: L_69C5: {
        // RET NZ
        GBRT_COUNT_NATIVE(579);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69C6: L_69C6: {
        // CALL 0x2B5A
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x2B5A, 0x69C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[253] && gb_rom_bank_of(ctx, 0x2B5A) == 0x00) return func_2b5a(ctx);
        return;
    }
    case 0x69C9: L_69C9: {
        // RET
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x69CA: L_69CA: {
        // LD C,0x3F
        GBRT_COUNT_NATIVE(579);
        ctx->c = 0x3F;
        ctx->pc = 0x69CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69CC: L_69CC: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x6CBF, 0x69CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x69CF: L_69CF: {
        // RET C
        GBRT_COUNT_NATIVE(579);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D0: L_69D0: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x35B5, 0x69D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x69D3: L_69D3: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(579);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x69D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D5: L_69D5: {
        // CP 0x93
        GBRT_COUNT_NATIVE(579);
        gb_cp8(ctx, 0x93);
        ctx->pc = 0x69D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D7: L_69D7: {
        // RET NZ
        GBRT_COUNT_NATIVE(579);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69D8: L_69D8: {
        // CALL 0x2B5A
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_call(ctx, 0x2B5A, 0x69DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[253] && gb_rom_bank_of(ctx, 0x2B5A) == 0x00) return func_2b5a(ctx);
        return;
    }
    case 0x69DB: L_69DB: {
        // RET
        GBRT_COUNT_NATIVE(579);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_68cd(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_68d9(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_68ee(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6913(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6934(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_693c(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_694a(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_694b(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6961(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6975(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6979(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_697b(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_6983(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_69a4(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_69b6(gb_context* ctx) { scene17_poses_region(ctx); }
void func_03_69ca(gb_context* ctx) { scene17_poses_region(ctx); }

// ---------------------------------------------------------------------------
// Region action_byte_poses_region: bank 0x03, 45 instruction(s) in 2 routine(s):
//   action_byte_poses            0x69EA-0x6A31  reconstructed
//   lost_life_pose               0x6A32-0x6A41  reconstructed
// ---------------------------------------------------------------------------
void func_03_69ea(gb_context* ctx) { action_byte_poses_region(ctx); }
static void action_byte_poses_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x69EA: L_69EA: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(580);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x69ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69ED: L_69ED: {
        // CP 0x80
        GBRT_COUNT_NATIVE(580);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x69EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69EF: L_69EF: {
        // RET Z
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x69F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F0: L_69F0: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(580);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x69F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F2: L_69F2: {
        // SWAP A
        GBRT_COUNT_NATIVE(580);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x69F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F4: L_69F4: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(580);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x69F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F6: L_69F6: {
        // LD B,A
        GBRT_COUNT_NATIVE(580);
        ctx->b = ctx->a;
        ctx->pc = 0x69F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69F7: L_69F7: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(580);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x69FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FA: L_69FA: {
        // CP 0x01
        GBRT_COUNT_NATIVE(580);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x69FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FC: L_69FC: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(580);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[580] && gb_rom_bank_of(ctx, 0x6A07) == 0x03) goto L_6A07;
            return;
        }
        gbrt_timed_jump(ctx, 0x69FE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FE: L_69FE: {
        // LD A,B
        GBRT_COUNT_NATIVE(580);
        ctx->a = ctx->b;
        ctx->pc = 0x69FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x69FF: L_69FF: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(580);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6A01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A01: L_6A01: {
        // JR Z,29
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A20, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[580] && gb_rom_bank_of(ctx, 0x6A20) == 0x03) goto L_6A20;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A03, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A03: L_6A03: {
        // LD C,0x22
        GBRT_COUNT_NATIVE(580);
        ctx->c = 0x22;
        ctx->pc = 0x6A05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A05: L_6A05: {
        // JR 12
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_jump(ctx, 0x6A13, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[580] && gb_rom_bank_of(ctx, 0x6A13) == 0x03) goto L_6A13;
        return;
    }
    case 0x6A07: L_6A07: {
        // LD A,B
        GBRT_COUNT_NATIVE(580);
        ctx->a = ctx->b;
        ctx->pc = 0x6A08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A08: L_6A08: {
        // CP 0x0B
        GBRT_COUNT_NATIVE(580);
        gb_cp8(ctx, 0x0B);
        ctx->pc = 0x6A0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0A: L_6A0A: {
        // JP Z,0x6A53
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A53, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A0D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0D: L_6A0D: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(580);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6A0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A0F: L_6A0F: {
        // JR Z,15
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A20, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[580] && gb_rom_bank_of(ctx, 0x6A20) == 0x03) goto L_6A20;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A11: L_6A11: {
        // LD C,0x23
        GBRT_COUNT_NATIVE(580);
        ctx->c = 0x23;
        ctx->pc = 0x6A13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A13: L_6A13: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_call(ctx, 0x6CBF, 0x6A16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6A16: L_6A16: {
        // RET C
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A17, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A17: L_6A17: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_call(ctx, 0x35B5, 0x6A1A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6A1A: L_6A1A: {
        // XOR A
        GBRT_COUNT_NATIVE(580);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1B: L_6A1B: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(580);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6A1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1D: L_6A1D: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(580);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x6A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A1F: L_6A1F: {
        // RET
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6A20: L_6A20: {
        // XOR A
        GBRT_COUNT_NATIVE(580);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A21: L_6A21: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(580);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6A23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A23: L_6A23: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(580);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6A25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A25: L_6A25: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(580);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x6A28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A28: L_6A28: {
        // LD C,0x2F
        GBRT_COUNT_NATIVE(580);
        ctx->c = 0x2F;
        ctx->pc = 0x6A2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2A: L_6A2A: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_call(ctx, 0x6CBF, 0x6A2D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6A2D: L_6A2D: {
        // RET C
        GBRT_COUNT_NATIVE(580);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A2E: L_6A2E: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_call(ctx, 0x35B5, 0x6A31);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6A31: L_6A31: {
        // RET
        GBRT_COUNT_NATIVE(580);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6A32: L_6A32: {
        // LD C,0x16
        GBRT_COUNT_NATIVE(581);
        ctx->c = 0x16;
        ctx->pc = 0x6A34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A34: L_6A34: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(581);
        gbrt_timed_call(ctx, 0x6CBF, 0x6A37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6A37: L_6A37: {
        // RET C
        GBRT_COUNT_NATIVE(581);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A38, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A38: L_6A38: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(581);
        gbrt_timed_call(ctx, 0x6CD9, 0x6A3B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6A3B: L_6A3B: {
        // RET NC
        GBRT_COUNT_NATIVE(581);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A3C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3C: L_6A3C: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(581);
        ctx->a = 0x03;
        ctx->pc = 0x6A3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A3E: L_6A3E: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(581);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x6A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A41: L_6A41: {
        // RET
        GBRT_COUNT_NATIVE(581);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6a07(gb_context* ctx) { action_byte_poses_region(ctx); }
void func_03_6a13(gb_context* ctx) { action_byte_poses_region(ctx); }
void func_03_6a20(gb_context* ctx) { action_byte_poses_region(ctx); }
void func_03_6a32(gb_context* ctx) { action_byte_poses_region(ctx); }

// ---------------------------------------------------------------------------
// Region action_map_test_region: bank 0x03, 83 instruction(s) in 2 routine(s):
//   action_map_test              0x6A53-0x6A95  reconstructed
//   forced_move_poses            0x6A96-0x6AF4  reconstructed
// ---------------------------------------------------------------------------
void func_03_6a53(gb_context* ctx) { action_map_test_region(ctx); }
static void action_map_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6A53: L_6A53: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(582);
        ctx->b = 0x03;
        ctx->pc = 0x6A55;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A55: L_6A55: {
        // CALL 0x34EB
        GBRT_COUNT_NATIVE(582);
        gbrt_timed_call(ctx, 0x34EB, 0x6A58);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[36] && gb_rom_bank_of(ctx, 0x34EB) == 0x00) return func_34eb(ctx);
        return;
    }
    case 0x6A58: L_6A58: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(582);
        ctx->a = 0x03;
        ctx->pc = 0x6A5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5A: L_6A5A: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x6A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5D: L_6A5D: {
        // XOR A
        GBRT_COUNT_NATIVE(582);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A5E: L_6A5E: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x6A61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A61: L_6A61: {
        // RST 08H
        GBRT_COUNT_NATIVE(582);
        gbrt_timed_rst(ctx, 0x0008, 0x6A62);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6A65: L_6A65: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(582);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x6A68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A68: L_6A68: {
        // LD B,A
        GBRT_COUNT_NATIVE(582);
        ctx->b = ctx->a;
        ctx->pc = 0x6A69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A69: L_6A69: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(582);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6A: L_6A6A: {
        // CP B
        GBRT_COUNT_NATIVE(582);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6A6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6B: L_6A6B: {
        // RET C
        GBRT_COUNT_NATIVE(582);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A6C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6C: L_6A6C: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(582);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x6A6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A6F: L_6A6F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(582);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6A70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A70: L_6A70: {
        // RET C
        GBRT_COUNT_NATIVE(582);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6A71, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A71: L_6A71: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(582);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A73: L_6A73: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(582);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6A75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A75: L_6A75: {
        // JR Z,14
        GBRT_COUNT_NATIVE(582);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6A85, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[582] && gb_rom_bank_of(ctx, 0x6A85) == 0x03) goto L_6A85;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A77: L_6A77: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(582);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6A79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A79: L_6A79: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(582);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6A7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7B: L_6A7B: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(582);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6A7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7D: L_6A7D: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6A7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A7F: L_6A7F: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(582);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6A81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A81: L_6A81: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(582);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6A83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A83: L_6A83: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6A85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A85: L_6A85: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(582);
        ctx->a = 0xC0;
        ctx->pc = 0x6A87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A87: L_6A87: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6A89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A89: L_6A89: {
        // XOR A
        GBRT_COUNT_NATIVE(582);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6A8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8A: L_6A8A: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8C: L_6A8C: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A8E: L_6A8E: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6A90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A90: L_6A90: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(582);
        ctx->a = 0x80;
        ctx->pc = 0x6A92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A92: L_6A92: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(582);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A95: L_6A95: {
        // RET
        GBRT_COUNT_NATIVE(582);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6A96: L_6A96: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(583);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6A98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A98: L_6A98: {
        // CP 0x10
        GBRT_COUNT_NATIVE(583);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6A9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9A: L_6A9A: {
        // JR Z,13
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6AA9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6AA9) == 0x03) goto L_6AA9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6A9C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9C: L_6A9C: {
        // CP 0x20
        GBRT_COUNT_NATIVE(583);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6A9E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6A9E: L_6A9E: {
        // JR Z,26
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ABA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6ABA) == 0x03) goto L_6ABA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AA0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA0: L_6AA0: {
        // CP 0x30
        GBRT_COUNT_NATIVE(583);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x6AA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA2: L_6AA2: {
        // JR Z,38
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ACA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6ACA) == 0x03) goto L_6ACA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AA4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA4: L_6AA4: {
        // CP 0x40
        GBRT_COUNT_NATIVE(583);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x6AA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA6: L_6AA6: {
        // JR Z,62
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6AE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6AE6) == 0x03) goto L_6AE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6AA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AA8: L_6AA8: {
        // RET
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6AA9: L_6AA9: {
        // LD C,0x37
        GBRT_COUNT_NATIVE(583);
        ctx->c = 0x37;
        ctx->pc = 0x6AAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAB: L_6AAB: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CBF, 0x6AAE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6AAE: L_6AAE: {
        // RET C
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AAF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AAF: L_6AAF: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CD9, 0x6AB2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6AB2: L_6AB2: {
        // RET NC
        GBRT_COUNT_NATIVE(583);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AB3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB3: L_6AB3: {
        // XOR A
        GBRT_COUNT_NATIVE(583);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6AB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB4: L_6AB4: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(583);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x6AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB7: L_6AB7: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(583);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6AB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AB9: L_6AB9: {
        // RET
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6ABA: L_6ABA: {
        // LD C,0x27
        GBRT_COUNT_NATIVE(583);
        ctx->c = 0x27;
        ctx->pc = 0x6ABC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ABC: L_6ABC: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CBF, 0x6ABF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6ABF: L_6ABF: {
        // RET C
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AC0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC0: L_6AC0: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CD9, 0x6AC3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6AC3: L_6AC3: {
        // RET NC
        GBRT_COUNT_NATIVE(583);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC4: L_6AC4: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(583);
        ctx->a = 0x30;
        ctx->pc = 0x6AC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC6: L_6AC6: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(583);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x6AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AC9: L_6AC9: {
        // RET
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6ACA: L_6ACA: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(583);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6ACC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACC: L_6ACC: {
        // AND A
        GBRT_COUNT_NATIVE(583);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6ACD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACD: L_6ACD: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(583);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6AD6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6AD6) == 0x03) goto L_6AD6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6ACF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ACF: L_6ACF: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(583);
        ctx->a = 0x40;
        ctx->pc = 0x6AD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD1: L_6AD1: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(583);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x6AD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD4: L_6AD4: {
        // JR 16
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_jump(ctx, 0x6AE6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[583] && gb_rom_bank_of(ctx, 0x6AE6) == 0x03) goto L_6AE6;
        return;
    }
    case 0x6AD6: L_6AD6: {
        // CP 0x10
        GBRT_COUNT_NATIVE(583);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6AD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AD8: L_6AD8: {
        // LD C,0x29
        GBRT_COUNT_NATIVE(583);
        ctx->c = 0x29;
        ctx->pc = 0x6ADA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADA: L_6ADA: {
        // JR C,2
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6ADE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[583] && gb_rom_bank_of(ctx, 0x6ADE) == 0x03) goto L_6ADE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6ADC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADC: L_6ADC: {
        // LD C,0x28
        GBRT_COUNT_NATIVE(583);
        ctx->c = 0x28;
        ctx->pc = 0x6ADE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ADE: L_6ADE: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CBF, 0x6AE1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6AE1: L_6AE1: {
        // RET C
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE2: L_6AE2: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x35B5, 0x6AE5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6AE5: L_6AE5: {
        // RET
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6AE6: L_6AE6: {
        // LD C,0x2B
        GBRT_COUNT_NATIVE(583);
        ctx->c = 0x2B;
        ctx->pc = 0x6AE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AE8: L_6AE8: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CBF, 0x6AEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6AEB: L_6AEB: {
        // RET C
        GBRT_COUNT_NATIVE(583);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AEC: L_6AEC: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_call(ctx, 0x6CD9, 0x6AEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6AEF: L_6AEF: {
        // RET NC
        GBRT_COUNT_NATIVE(583);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6AF0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF0: L_6AF0: {
        // XOR A
        GBRT_COUNT_NATIVE(583);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6AF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF1: L_6AF1: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(583);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x6AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6AF4: L_6AF4: {
        // RET
        GBRT_COUNT_NATIVE(583);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6a85(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6a96(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6aa9(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6aba(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6aca(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6ad6(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6ade(gb_context* ctx) { action_map_test_region(ctx); }
void func_03_6ae6(gb_context* ctx) { action_map_test_region(ctx); }

// ---------------------------------------------------------------------------
// Region air_pose_region: bank 0x03, 43 instruction(s) in 3 routine(s):
//   air_pose                     0x6B0C-0x6B11  reconstructed
//   panel_and_hold_poses         0x6B12-0x6B30  reconstructed
//   knockback_pose               0x6B31-0x6B5F  reconstructed
// ---------------------------------------------------------------------------
void func_03_6b0c(gb_context* ctx) { air_pose_region(ctx); }
static void air_pose_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6B0C: L_6B0C: {
        // LD C,0x19
        GBRT_COUNT_NATIVE(584);
        ctx->c = 0x19;
        ctx->pc = 0x6B0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B0E: L_6B0E: {
        // CALL 0x6D0F
        GBRT_COUNT_NATIVE(584);
        gbrt_timed_call(ctx, 0x6D0F, 0x6B11);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[685] && gb_rom_bank_of(ctx, 0x6D0F) == 0x03) return func_03_6d0f(ctx);
        return;
    }
    case 0x6B11: L_6B11: {
        // RET
        GBRT_COUNT_NATIVE(584);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B12: L_6B12: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(585);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6B15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B15: L_6B15: {
        // CP 0x80
        GBRT_COUNT_NATIVE(585);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6B17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B17: L_6B17: {
        // RET Z
        GBRT_COUNT_NATIVE(585);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6B18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B18: L_6B18: {
        // LD C,0x1E
        GBRT_COUNT_NATIVE(585);
        ctx->c = 0x1E;
        ctx->pc = 0x6B1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1A: L_6B1A: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(585);
        gbrt_timed_call(ctx, 0x6CBF, 0x6B1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6B1D: L_6B1D: {
        // RET C
        GBRT_COUNT_NATIVE(585);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6B1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1E: L_6B1E: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(585);
        gbrt_timed_call(ctx, 0x35B5, 0x6B21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6B21: L_6B21: {
        // RET
        GBRT_COUNT_NATIVE(585);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B22: L_6B22: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(585);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B25: L_6B25: {
        // CP 0x80
        GBRT_COUNT_NATIVE(585);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6B27;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B27: L_6B27: {
        // RET Z
        GBRT_COUNT_NATIVE(585);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6B28, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B28: L_6B28: {
        // XOR A
        GBRT_COUNT_NATIVE(585);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6B29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B29: L_6B29: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(585);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6B2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2B: L_6B2B: {
        // LD C,0x1B
        GBRT_COUNT_NATIVE(585);
        ctx->c = 0x1B;
        ctx->pc = 0x6B2D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2D: L_6B2D: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(585);
        gbrt_timed_call(ctx, 0x6CBF, 0x6B30);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6B30: L_6B30: {
        // RET
        GBRT_COUNT_NATIVE(585);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B31: L_6B31: {
        // LD C,0x18
        GBRT_COUNT_NATIVE(586);
        ctx->c = 0x18;
        ctx->pc = 0x6B33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B33: L_6B33: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(586);
        gbrt_timed_call(ctx, 0x6CBF, 0x6B36);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6B36: L_6B36: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(586);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B38: L_6B38: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(586);
        ctx->b = 0x00;
        ctx->pc = 0x6B3A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3A: L_6B3A: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(586);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x6B3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3C: L_6B3C: {
        // JR NC,14
        GBRT_COUNT_NATIVE(586);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[586] && gb_rom_bank_of(ctx, 0x6B4C) == 0x03) goto L_6B4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B3E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3E: L_6B3E: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(586);
        ctx->b = 0x10;
        ctx->pc = 0x6B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B40: L_6B40: {
        // CP 0x12
        GBRT_COUNT_NATIVE(586);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6B42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B42: L_6B42: {
        // JR NC,8
        GBRT_COUNT_NATIVE(586);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[586] && gb_rom_bank_of(ctx, 0x6B4C) == 0x03) goto L_6B4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B44: L_6B44: {
        // LD B,0x20
        GBRT_COUNT_NATIVE(586);
        ctx->b = 0x20;
        ctx->pc = 0x6B46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B46: L_6B46: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(586);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B48: L_6B48: {
        // JR NC,2
        GBRT_COUNT_NATIVE(586);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[586] && gb_rom_bank_of(ctx, 0x6B4C) == 0x03) goto L_6B4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B4A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4A: L_6B4A: {
        // LD B,0x30
        GBRT_COUNT_NATIVE(586);
        ctx->b = 0x30;
        ctx->pc = 0x6B4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4C: L_6B4C: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(586);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6B4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4E: L_6B4E: {
        // CP B
        GBRT_COUNT_NATIVE(586);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6B4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4F: L_6B4F: {
        // JR Z,11
        GBRT_COUNT_NATIVE(586);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[586] && gb_rom_bank_of(ctx, 0x6B5C) == 0x03) goto L_6B5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B51, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B51: L_6B51: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(586);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B54: L_6B54: {
        // AND A
        GBRT_COUNT_NATIVE(586);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6B55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B55: L_6B55: {
        // JR Z,5
        GBRT_COUNT_NATIVE(586);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[586] && gb_rom_bank_of(ctx, 0x6B5C) == 0x03) goto L_6B5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B57, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B57: L_6B57: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(586);
        ctx->a = 0x80;
        ctx->pc = 0x6B59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B59: L_6B59: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(586);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6B5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5C: L_6B5C: {
        // LD A,B
        GBRT_COUNT_NATIVE(586);
        ctx->a = ctx->b;
        ctx->pc = 0x6B5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5D: L_6B5D: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(586);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6B5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5F: L_6B5F: {
        // RET
        GBRT_COUNT_NATIVE(586);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6b12(gb_context* ctx) { air_pose_region(ctx); }
void func_03_6b22(gb_context* ctx) { air_pose_region(ctx); }
void func_03_6b31(gb_context* ctx) { air_pose_region(ctx); }
void func_03_6b4c(gb_context* ctx) { air_pose_region(ctx); }
void func_03_6b5c(gb_context* ctx) { air_pose_region(ctx); }

// ---------------------------------------------------------------------------
// Region crouch_poses_region: bank 0x03, 36 instruction(s) in 1 routine(s):
//   crouch_poses                 0x6B64-0x6BB4  reconstructed
// ---------------------------------------------------------------------------
void func_03_6b64(gb_context* ctx) { crouch_poses_region(ctx); }
static void crouch_poses_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6B64: L_6B64: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(587);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B67: L_6B67: {
        // CP 0x02
        GBRT_COUNT_NATIVE(587);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6B69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B69: L_6B69: {
        // JP Z,0x6B8F
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B8F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[587] && gb_rom_bank_of(ctx, 0x6B8F) == 0x03) goto L_6B8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B6C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6C: L_6B6C: {
        // CP 0x03
        GBRT_COUNT_NATIVE(587);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6B6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B6E: L_6B6E: {
        // JP Z,0x6BA8
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BA8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[587] && gb_rom_bank_of(ctx, 0x6BA8) == 0x03) goto L_6BA8;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B71, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B71: L_6B71: {
        // CP 0x04
        GBRT_COUNT_NATIVE(587);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6B73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B73: L_6B73: {
        // JP Z,0x6B95
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B95, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[587] && gb_rom_bank_of(ctx, 0x6B95) == 0x03) goto L_6B95;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B76, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B76: L_6B76: {
        // CP 0x01
        GBRT_COUNT_NATIVE(587);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6B78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B78: L_6B78: {
        // JP NZ,0x6B8E
        GBRT_COUNT_NATIVE(587);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B8E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[587] && gb_rom_bank_of(ctx, 0x6B8E) == 0x03) goto L_6B8E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B7B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7B: L_6B7B: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(587);
        ctx->c = 0x01;
        ctx->pc = 0x6B7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7D: L_6B7D: {
        // CALL 0x6BB5
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6BB5, 0x6B80);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[595] && gb_rom_bank_of(ctx, 0x6BB5) == 0x03) return func_03_6bb5(ctx);
        return;
    }
    case 0x6B80: L_6B80: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6CBF, 0x6B83);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6B83: L_6B83: {
        // RET C
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6B84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B84: L_6B84: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6CD9, 0x6B87);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6B87: L_6B87: {
        // JR NC,5
        GBRT_COUNT_NATIVE(587);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6B8E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[587] && gb_rom_bank_of(ctx, 0x6B8E) == 0x03) goto L_6B8E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B89: L_6B89: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(587);
        ctx->a = 0x02;
        ctx->pc = 0x6B8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8B: L_6B8B: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(587);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x6B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8E: L_6B8E: {
        // RET
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B8F: L_6B8F: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(587);
        ctx->a = 0x03;
        ctx->pc = 0x6B91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B91: L_6B91: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(587);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x6B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B94: L_6B94: {
        // RET
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6B95: L_6B95: {
        // LD C,0x05
        GBRT_COUNT_NATIVE(587);
        ctx->c = 0x05;
        ctx->pc = 0x6B97;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B97: L_6B97: {
        // CALL 0x6BB5
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6BB5, 0x6B9A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[595] && gb_rom_bank_of(ctx, 0x6BB5) == 0x03) return func_03_6bb5(ctx);
        return;
    }
    case 0x6B9A: L_6B9A: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6CBF, 0x6B9D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6B9D: L_6B9D: {
        // RET C
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6B9E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9E: L_6B9E: {
        // CALL 0x6CD9
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6CD9, 0x6BA1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[591] && gb_rom_bank_of(ctx, 0x6CD9) == 0x03) return func_03_6cd9(ctx);
        return;
    }
    case 0x6BA1: L_6BA1: {
        // RET NC
        GBRT_COUNT_NATIVE(587);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6BA2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA2: L_6BA2: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(587);
        ctx->a = 0x00;
        ctx->pc = 0x6BA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA4: L_6BA4: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(587);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x6BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA7: L_6BA7: {
        // RET
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6BA8: L_6BA8: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(587);
        ctx->c = 0x03;
        ctx->pc = 0x6BAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAA: L_6BAA: {
        // CALL 0x6BB5
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6BB5, 0x6BAD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[595] && gb_rom_bank_of(ctx, 0x6BB5) == 0x03) return func_03_6bb5(ctx);
        return;
    }
    case 0x6BAD: L_6BAD: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x6CBF, 0x6BB0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6BB0: L_6BB0: {
        // RET C
        GBRT_COUNT_NATIVE(587);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6BB1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB1: L_6BB1: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_call(ctx, 0x35B5, 0x6BB4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6BB4: L_6BB4: {
        // RET
        GBRT_COUNT_NATIVE(587);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6b8e(gb_context* ctx) { crouch_poses_region(ctx); }
void func_03_6b8f(gb_context* ctx) { crouch_poses_region(ctx); }
void func_03_6b95(gb_context* ctx) { crouch_poses_region(ctx); }
void func_03_6ba8(gb_context* ctx) { crouch_poses_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene16_poses_region: bank 0x03, 12 instruction(s) in 1 routine(s):
//   scene16_poses                0x6CF8-0x6D0E  reconstructed
// ---------------------------------------------------------------------------
void func_03_6cf8(gb_context* ctx) { scene16_poses_region(ctx); }
static void scene16_poses_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CF8: L_6CF8: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(588);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6CFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFA: L_6CFA: {
        // AND A
        GBRT_COUNT_NATIVE(588);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFB: L_6CFB: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(588);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D09, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[588] && gb_rom_bank_of(ctx, 0x6D09) == 0x03) goto L_6D09;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CFD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFD: L_6CFD: {
        // LD C,0x2A
        GBRT_COUNT_NATIVE(588);
        ctx->c = 0x2A;
        ctx->pc = 0x6CFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFF: L_6CFF: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(588);
        gbrt_timed_call(ctx, 0x6CBF, 0x6D02);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6D02: L_6D02: {
        // RET C
        GBRT_COUNT_NATIVE(588);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D03, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D03: L_6D03: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(588);
        ctx->a = 0x04;
        ctx->pc = 0x6D05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D05: L_6D05: {
        // CALL 0x35B2
        GBRT_COUNT_NATIVE(588);
        gbrt_timed_call(ctx, 0x35B2, 0x6D08);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B2) == 0x00) return func_35b2(ctx);
        return;
    }
    case 0x6D08: L_6D08: {
        // RET
        GBRT_COUNT_NATIVE(588);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6D09: L_6D09: {
        // LD C,0x1D
        GBRT_COUNT_NATIVE(588);
        ctx->c = 0x1D;
        ctx->pc = 0x6D0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0B: L_6D0B: {
        // CALL 0x6D0F
        GBRT_COUNT_NATIVE(588);
        gbrt_timed_call(ctx, 0x6D0F, 0x6D0E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[685] && gb_rom_bank_of(ctx, 0x6D0F) == 0x03) return func_03_6d0f(ctx);
        return;
    }
    case 0x6D0E: L_6D0E: {
        // RET
        GBRT_COUNT_NATIVE(588);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6d09(gb_context* ctx) { scene16_poses_region(ctx); }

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
        GBRT_COUNT_NATIVE(589);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB6: L_6CB6: {
        // CP C
        GBRT_COUNT_NATIVE(589);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB7: L_6CB7: {
        // JR Z,30
        GBRT_COUNT_NATIVE(589);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[590] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB9: L_6CB9: {
        // LD A,C
        GBRT_COUNT_NATIVE(589);
        ctx->a = ctx->c;
        ctx->pc = 0x6CBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBA: L_6CBA: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(589);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBC: L_6CBC: {
        // LD A,B
        GBRT_COUNT_NATIVE(589);
        ctx->a = ctx->b;
        ctx->pc = 0x6CBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBD: L_6CBD: {
        // JR 9
        GBRT_COUNT_NATIVE(589);
        gbrt_timed_jump(ctx, 0x6CC8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CC8) == 0x03) goto L_6CC8;
        return;
    }
    case 0x6CBF: L_6CBF: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(590);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x6CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // CP C
        GBRT_COUNT_NATIVE(590);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC2: L_6CC2: {
        // JR Z,19
        GBRT_COUNT_NATIVE(590);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[590] && gb_rom_bank_of(ctx, 0x6CD7) == 0x03) goto L_6CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC4: L_6CC4: {
        // LD A,C
        GBRT_COUNT_NATIVE(590);
        ctx->a = ctx->c;
        ctx->pc = 0x6CC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC5: L_6CC5: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(590);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x6CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC7: L_6CC7: {
        // XOR A
        GBRT_COUNT_NATIVE(590);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6CC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC8: L_6CC8: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(590);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCA: L_6CCA: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(590);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x6CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCD: L_6CCD: {
        // AND A
        GBRT_COUNT_NATIVE(590);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCE: L_6CCE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(590);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[590] && gb_rom_bank_of(ctx, 0x6CD5) == 0x03) goto L_6CD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD0: L_6CD0: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(590);
        ctx->a = 0x80;
        ctx->pc = 0x6CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD2: L_6CD2: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(590);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x6CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // SCF
        GBRT_COUNT_NATIVE(590);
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
        GBRT_COUNT_NATIVE(590);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6CD7: L_6CD7: {
        // AND A
        GBRT_COUNT_NATIVE(590);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD8: L_6CD8: {
        // RET
        GBRT_COUNT_NATIVE(590);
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
        GBRT_COUNT_NATIVE(591);
        gbrt_timed_call(ctx, 0x35B5, 0x6CDC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6CDC: L_6CDC: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(591);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // AND A
        GBRT_COUNT_NATIVE(591);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(591);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CE2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[591] && gb_rom_bank_of(ctx, 0x6CE2) == 0x03) goto L_6CE2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE1: L_6CE1: {
        // SCF
        GBRT_COUNT_NATIVE(591);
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
        GBRT_COUNT_NATIVE(591);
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
        GBRT_COUNT_NATIVE(592);
        ctx->c = ctx->a;
        ctx->pc = 0x6CE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE4: L_6CE4: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(592);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x6CE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE6: L_6CE6: {
        // INC A
        GBRT_COUNT_NATIVE(592);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE7: L_6CE7: {
        // LD A,C
        GBRT_COUNT_NATIVE(592);
        ctx->a = ctx->c;
        ctx->pc = 0x6CE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE8: L_6CE8: {
        // RET Z
        GBRT_COUNT_NATIVE(592);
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
        GBRT_COUNT_NATIVE(592);
        ctx->l = ctx->a;
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(592);
        ctx->h = 0x00;
        ctx->pc = 0x6CEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // PUSH DE
        GBRT_COUNT_NATIVE(592);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6CED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CED: L_6CED: {
        // LD DE,0x0068
        GBRT_COUNT_NATIVE(592);
        ctx->de = 0x0068;
        ctx->pc = 0x6CF0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF0: L_6CF0: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(592);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6CF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF1: L_6CF1: {
        // POP DE
        GBRT_COUNT_NATIVE(592);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF2: L_6CF2: {
        // BIT 7,(HL)
        GBRT_COUNT_NATIVE(592);
        gb_bit(ctx, 7, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x6CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF4: L_6CF4: {
        // RET Z
        GBRT_COUNT_NATIVE(592);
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
        GBRT_COUNT_NATIVE(592);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6CF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF6: L_6CF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(592);
        ctx->a = ctx->c;
        ctx->pc = 0x6CF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF7: L_6CF7: {
        // RET
        GBRT_COUNT_NATIVE(592);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region block_object_handler_region: bank 0x03, 60 instruction(s) in 2 routine(s):
//   block_object_handler         0x71B2-0x71D8  reconstructed
//   block_object_hold_tail       0x7246-0x7285  reconstructed
// ---------------------------------------------------------------------------
void func_03_71b2(gb_context* ctx) { block_object_handler_region(ctx); }
static void block_object_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x71B2: L_71B2: {
        // LD HL,0xFFAA
        GBRT_COUNT_NATIVE(593);
        ctx->hl = 0xFFAA;
        ctx->pc = 0x71B5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B5: L_71B5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(593);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x71B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B6: L_71B6: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(593);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x71B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B7: L_71B7: {
        // LD L,A
        GBRT_COUNT_NATIVE(593);
        ctx->l = ctx->a;
        ctx->pc = 0x71B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B8: L_71B8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(593);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x71B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B9: L_71B9: {
        // CALL 0x7059
        GBRT_COUNT_NATIVE(593);
        gbrt_timed_call(ctx, 0x7059, 0x71BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[660] && gb_rom_bank_of(ctx, 0x7059) == 0x03) return func_03_7059(ctx);
        return;
    }
    case 0x71BC: L_71BC: {
        // POP HL
        GBRT_COUNT_NATIVE(593);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x71BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BD: L_71BD: {
        // LD A,H
        GBRT_COUNT_NATIVE(593);
        ctx->a = ctx->h;
        ctx->pc = 0x71BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BE: L_71BE: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(593);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x71C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C0: L_71C0: {
        // LD A,L
        GBRT_COUNT_NATIVE(593);
        ctx->a = ctx->l;
        ctx->pc = 0x71C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C1: L_71C1: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(593);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x71C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C3: L_71C3: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(593);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x71C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C5: L_71C5: {
        // LD C,A
        GBRT_COUNT_NATIVE(593);
        ctx->c = ctx->a;
        ctx->pc = 0x71C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C6: L_71C6: {
        // LD A,H
        GBRT_COUNT_NATIVE(593);
        ctx->a = ctx->h;
        ctx->pc = 0x71C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C7: L_71C7: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(593);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x71C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C9: L_71C9: {
        // LD B,A
        GBRT_COUNT_NATIVE(593);
        ctx->b = ctx->a;
        ctx->pc = 0x71CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CA: L_71CA: {
        // LD E,0x04
        GBRT_COUNT_NATIVE(593);
        ctx->e = 0x04;
        ctx->pc = 0x71CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CC: L_71CC: {
        // SRL B
        GBRT_COUNT_NATIVE(593);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x71CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CE: L_71CE: {
        // RR C
        GBRT_COUNT_NATIVE(593);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x71D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D0: L_71D0: {
        // DEC E
        GBRT_COUNT_NATIVE(593);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x71D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D1: L_71D1: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(593);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[593] && gb_rom_bank_of(ctx, 0x71CC) == 0x03) goto L_71CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x71D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D3: L_71D3: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(593);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x71D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D5: L_71D5: {
        // CP C
        GBRT_COUNT_NATIVE(593);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x71D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D6: L_71D6: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(593);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71D9, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x71D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D8: L_71D8: {
        // RET
        GBRT_COUNT_NATIVE(593);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7246: L_7246: {
        // RST 08H
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_rst(ctx, 0x0008, 0x7247);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x724A: L_724A: {
        // POP HL
        GBRT_COUNT_NATIVE(594);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x724B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724B: L_724B: {
        // DEC HL
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x724C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724C: L_724C: {
        // DEC HL
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x724D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724D: L_724D: {
        // DEC HL
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x724E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724E: L_724E: {
        // RES 0,(HL)
        GBRT_COUNT_NATIVE(594);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x01);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7250: L_7250: {
        // LD A,L
        GBRT_COUNT_NATIVE(594);
        ctx->a = ctx->l;
        ctx->pc = 0x7251;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7251: L_7251: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(594);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x7253;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7253: L_7253: {
        // LD L,A
        GBRT_COUNT_NATIVE(594);
        ctx->l = ctx->a;
        ctx->pc = 0x7254;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7254: L_7254: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(594);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x7256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7256: L_7256: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(594);
        ctx->a = 0x01;
        ctx->pc = 0x7258;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7258: L_7258: {
        // LD (0xDFA8),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xDFA8, ctx->a, 16);
        ctx->pc = 0x725B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725B: L_725B: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(594);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x725D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725D: L_725D: {
        // CP B
        GBRT_COUNT_NATIVE(594);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x725E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725E: L_725E: {
        // JR C,18
        GBRT_COUNT_NATIVE(594);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7272, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[594] && gb_rom_bank_of(ctx, 0x7272) == 0x03) goto L_7272;
            return;
        }
        gbrt_timed_jump(ctx, 0x7260, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7260: L_7260: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(594);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7267, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[594] && gb_rom_bank_of(ctx, 0x7267) == 0x03) goto L_7267;
            return;
        }
        gbrt_timed_jump(ctx, 0x7262, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7262: L_7262: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(594);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7264;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7264: L_7264: {
        // CP C
        GBRT_COUNT_NATIVE(594);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x7265;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7265: L_7265: {
        // JR C,11
        GBRT_COUNT_NATIVE(594);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7272, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[594] && gb_rom_bank_of(ctx, 0x7272) == 0x03) goto L_7272;
            return;
        }
        gbrt_timed_jump(ctx, 0x7267, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7267: L_7267: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(594);
        ctx->a = 0x01;
        ctx->pc = 0x7269;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7269: L_7269: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x726C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726C: L_726C: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(594);
        ctx->a = 0x20;
        ctx->pc = 0x726E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726E: L_726E: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x7271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7271: L_7271: {
        // RET
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7272: L_7272: {
        // XOR A
        GBRT_COUNT_NATIVE(594);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7273;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7273: L_7273: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x7276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7276: L_7276: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(594);
        ctx->a = 0x10;
        ctx->pc = 0x7278;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7278: L_7278: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x727B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727B: L_727B: {
        // RET
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x727C: L_727C: {
        // LD HL,0xDF7A
        GBRT_COUNT_NATIVE(594);
        ctx->hl = 0xDF7A;
        ctx->pc = 0x727F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727F: L_727F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(594);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7280: L_7280: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x7282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7282: L_7282: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(594);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7283;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7283: L_7283: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(594);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x7285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7285: L_7285: {
        // RET
        GBRT_COUNT_NATIVE(594);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_71b7(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_71c5(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_71cc(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_71d3(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_7246(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_724a(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_7267(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_726e(gb_context* ctx) { block_object_handler_region(ctx); }
void func_03_7272(gb_context* ctx) { block_object_handler_region(ctx); }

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
        GBRT_COUNT_NATIVE(595);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB6: L_6BB6: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(595);
        gbrt_timed_call(ctx, 0x34DA, 0x6BB9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6BB9: L_6BB9: {
        // POP BC
        GBRT_COUNT_NATIVE(595);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBA: L_6BBA: {
        // CP 0x00
        GBRT_COUNT_NATIVE(595);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6BBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBC: L_6BBC: {
        // RET Z
        GBRT_COUNT_NATIVE(595);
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
        GBRT_COUNT_NATIVE(595);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BBF: L_6BBF: {
        // JR Z,8
        GBRT_COUNT_NATIVE(595);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[595] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC1: L_6BC1: {
        // CP 0x02
        GBRT_COUNT_NATIVE(595);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC3: L_6BC3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(595);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[595] && gb_rom_bank_of(ctx, 0x6BC9) == 0x03) goto L_6BC9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC5: L_6BC5: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(595);
        ctx->a = 0x06;
        ctx->pc = 0x6BC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC7: L_6BC7: {
        // JR 2
        GBRT_COUNT_NATIVE(595);
        gbrt_timed_jump(ctx, 0x6BCB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[595] && gb_rom_bank_of(ctx, 0x6BCB) == 0x03) goto L_6BCB;
        return;
    }
    case 0x6BC9: L_6BC9: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(595);
        ctx->a = 0x0C;
        ctx->pc = 0x6BCB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCB: L_6BCB: {
        // ADD A,C
        GBRT_COUNT_NATIVE(595);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6BCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCC: L_6BCC: {
        // LD C,A
        GBRT_COUNT_NATIVE(595);
        ctx->c = ctx->a;
        ctx->pc = 0x6BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCD: L_6BCD: {
        // RET
        GBRT_COUNT_NATIVE(595);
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
        GBRT_COUNT_NATIVE(596);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x6C11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C11: L_6C11: {
        // AND A
        GBRT_COUNT_NATIVE(596);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C12: L_6C12: {
        // JR NZ,0
        GBRT_COUNT_NATIVE(596);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C14, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C14) == 0x03) goto L_6C14;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C14: L_6C14: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x34DA, 0x6C17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C17: L_6C17: {
        // CP 0x01
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C19: L_6C19: {
        // JR Z,82
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C6D) == 0x03) goto L_6C6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1B: L_6C1B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1D: L_6C1D: {
        // JR Z,82
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C71, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C71) == 0x03) goto L_6C71;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C1F: L_6C1F: {
        // CP 0x03
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C21: L_6C21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(596);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C2D) == 0x03) goto L_6C2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C23: L_6C23: {
        // LD C,0x2D
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x2D;
        ctx->pc = 0x6C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C25: L_6C25: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C28: L_6C28: {
        // RET C
        GBRT_COUNT_NATIVE(596);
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
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x35B5, 0x6C2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C2C: L_6C2C: {
        // RET
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C2D: L_6C2D: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(596);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x6C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C2F: L_6C2F: {
        // CP 0x02
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C31: L_6C31: {
        // JP NZ,0x6C51
        GBRT_COUNT_NATIVE(596);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C51, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C51) == 0x03) goto L_6C51;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C34, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C34: L_6C34: {
        // LD C,0x2C
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x2C;
        ctx->pc = 0x6C36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C36: L_6C36: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C39: L_6C39: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(596);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3B: L_6C3B: {
        // CP 0x08
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x6C3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3D: L_6C3D: {
        // JR C,8
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C47) == 0x03) goto L_6C47;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C3F: L_6C3F: {
        // CP 0x10
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6C41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C41: L_6C41: {
        // JR C,9
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C4C) == 0x03) goto L_6C4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C43: L_6C43: {
        // XOR A
        GBRT_COUNT_NATIVE(596);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C44: L_6C44: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(596);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C46: L_6C46: {
        // RET
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C47: L_6C47: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(596);
        ctx->a = 0x20;
        ctx->pc = 0x6C49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C49: L_6C49: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(596);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4B: L_6C4B: {
        // RET
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C4C: L_6C4C: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(596);
        ctx->a = 0x10;
        ctx->pc = 0x6C4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C4E: L_6C4E: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(596);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C50: L_6C50: {
        // RET
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C51: L_6C51: {
        // LD HL,0xDF6A
        GBRT_COUNT_NATIVE(596);
        ctx->hl = 0xDF6A;
        ctx->pc = 0x6C54;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C54: L_6C54: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(596);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C55: L_6C55: {
        // AND A
        GBRT_COUNT_NATIVE(596);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C56: L_6C56: {
        // LD B,0x21
        GBRT_COUNT_NATIVE(596);
        ctx->b = 0x21;
        ctx->pc = 0x6C58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C58: L_6C58: {
        // JR Z,2
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C5C) == 0x03) goto L_6C5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C5A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5A: L_6C5A: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(596);
        ctx->b = 0x12;
        ctx->pc = 0x6C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5C: L_6C5C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(596);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5E: L_6C5E: {
        // CP B
        GBRT_COUNT_NATIVE(596);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6C5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C5F: L_6C5F: {
        // LD C,0x39
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x39;
        ctx->pc = 0x6C61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C61: L_6C61: {
        // JR C,2
        GBRT_COUNT_NATIVE(596);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6C65, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[596] && gb_rom_bank_of(ctx, 0x6C65) == 0x03) goto L_6C65;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C63, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C63: L_6C63: {
        // LD C,0x26
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x26;
        ctx->pc = 0x6C65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C65: L_6C65: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C68);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C68: L_6C68: {
        // RET C
        GBRT_COUNT_NATIVE(596);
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
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_call(ctx, 0x35B5, 0x6C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C6C: L_6C6C: {
        // RET
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C6D: L_6C6D: {
        // LD C,0x3D
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x3D;
        ctx->pc = 0x6C6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6F: L_6C6F: {
        // JR -76
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[596] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
        return;
    }
    case 0x6C71: L_6C71: {
        // LD C,0x3B
        GBRT_COUNT_NATIVE(596);
        ctx->c = 0x3B;
        ctx->pc = 0x6C73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C73: L_6C73: {
        // JR -80
        GBRT_COUNT_NATIVE(596);
        gbrt_timed_jump(ctx, 0x6C25, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[596] && gb_rom_bank_of(ctx, 0x6C25) == 0x03) goto L_6C25;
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
        GBRT_COUNT_NATIVE(597);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C80: L_6C80: {
        // CP 0x02
        GBRT_COUNT_NATIVE(597);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C82: L_6C82: {
        // JR Z,4
        GBRT_COUNT_NATIVE(597);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C88, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[597] && gb_rom_bank_of(ctx, 0x6C88) == 0x03) goto L_6C88;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C84, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C84: L_6C84: {
        // CP 0x03
        GBRT_COUNT_NATIVE(597);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6C86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C86: L_6C86: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(597);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[597] && gb_rom_bank_of(ctx, 0x6C8C) == 0x03) goto L_6C8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C88: L_6C88: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(597);
        ctx->c = 0x03;
        ctx->pc = 0x6C8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8A: L_6C8A: {
        // JR 21
        GBRT_COUNT_NATIVE(597);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[597] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C8C: L_6C8C: {
        // CALL 0x34DA
        GBRT_COUNT_NATIVE(597);
        gbrt_timed_call(ctx, 0x34DA, 0x6C8F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[29] && gb_rom_bank_of(ctx, 0x34DA) == 0x00) return func_34da(ctx);
        return;
    }
    case 0x6C8F: L_6C8F: {
        // CP 0x01
        GBRT_COUNT_NATIVE(597);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6C91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C91: L_6C91: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(597);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C97, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[597] && gb_rom_bank_of(ctx, 0x6C97) == 0x03) goto L_6C97;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C93: L_6C93: {
        // LD C,0x31
        GBRT_COUNT_NATIVE(597);
        ctx->c = 0x31;
        ctx->pc = 0x6C95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C95: L_6C95: {
        // JR 10
        GBRT_COUNT_NATIVE(597);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[597] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C97: L_6C97: {
        // CP 0x02
        GBRT_COUNT_NATIVE(597);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6C99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C99: L_6C99: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(597);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C9F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[597] && gb_rom_bank_of(ctx, 0x6C9F) == 0x03) goto L_6C9F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6C9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9B: L_6C9B: {
        // LD C,0x33
        GBRT_COUNT_NATIVE(597);
        ctx->c = 0x33;
        ctx->pc = 0x6C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9D: L_6C9D: {
        // JR 2
        GBRT_COUNT_NATIVE(597);
        gbrt_timed_jump(ctx, 0x6CA1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[597] && gb_rom_bank_of(ctx, 0x6CA1) == 0x03) goto L_6CA1;
        return;
    }
    case 0x6C9F: L_6C9F: {
        // LD C,0x2F
        GBRT_COUNT_NATIVE(597);
        ctx->c = 0x2F;
        ctx->pc = 0x6CA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA1: L_6CA1: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(597);
        gbrt_timed_call(ctx, 0x6CBF, 0x6CA4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6CA4: L_6CA4: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(597);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA6: L_6CA6: {
        // LD B,A
        GBRT_COUNT_NATIVE(597);
        ctx->b = ctx->a;
        ctx->pc = 0x6CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA7: L_6CA7: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(597);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6CA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // LD C,A
        GBRT_COUNT_NATIVE(597);
        ctx->c = ctx->a;
        ctx->pc = 0x6CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAA: L_6CAA: {
        // LD A,B
        GBRT_COUNT_NATIVE(597);
        ctx->a = ctx->b;
        ctx->pc = 0x6CAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAB: L_6CAB: {
        // INC A
        GBRT_COUNT_NATIVE(597);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6CAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(597);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAE: L_6CAE: {
        // OR C
        GBRT_COUNT_NATIVE(597);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6CAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAF: L_6CAF: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(597);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB1: L_6CB1: {
        // RET
        GBRT_COUNT_NATIVE(597);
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
// Region no_object_action_region: bank 0x03, 1 instruction(s) in 1 routine(s):
//   no_object_action             0x7286-0x7286  exact
// ---------------------------------------------------------------------------
void func_03_7286(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(598);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region hazard_object_handler_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   hazard_object_handler        0x73E3-0x73F1  reconstructed
// ---------------------------------------------------------------------------
void func_03_73e3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x73E3: L_73E3: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(599);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x73E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E5: L_73E5: {
        // LD L,A
        GBRT_COUNT_NATIVE(599);
        ctx->l = ctx->a;
        ctx->pc = 0x73E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E6: L_73E6: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(599);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x73E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E8: L_73E8: {
        // LD H,A
        GBRT_COUNT_NATIVE(599);
        ctx->h = ctx->a;
        ctx->pc = 0x73E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E9: L_73E9: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(599);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x73EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EC: L_73EC: {
        // CP (HL)
        GBRT_COUNT_NATIVE(599);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x73ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73ED: L_73ED: {
        // RET NZ
        GBRT_COUNT_NATIVE(599);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x73EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EE: L_73EE: {
        // CALL 0x6F48
        GBRT_COUNT_NATIVE(599);
        gbrt_timed_call(ctx, 0x6F48, 0x73F1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[675] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) return func_03_6f48(ctx);
        return;
    }
    case 0x73F1: L_73F1: {
        // RET
        GBRT_COUNT_NATIVE(599);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region item_object_handler_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   item_object_handler          0x73F2-0x7403  reconstructed
// ---------------------------------------------------------------------------
void func_03_73f2(gb_context* ctx) { item_object_handler_region(ctx); }
static void item_object_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x73F2: L_73F2: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(600);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x73F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F5: L_73F5: {
        // CP 0x02
        GBRT_COUNT_NATIVE(600);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x73F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F7: L_73F7: {
        // RET NZ
        GBRT_COUNT_NATIVE(600);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x73F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F8: L_73F8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(600);
        ctx->a = 0x01;
        ctx->pc = 0x73FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FA: L_73FA: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(600);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x73FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FD: L_73FD: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(600);
        ctx->a = 0x0A;
        ctx->pc = 0x73FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FF: L_73FF: {
        // RST 10H
        GBRT_COUNT_NATIVE(600);
        gbrt_timed_rst(ctx, 0x0010, 0x7400);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7400: L_7400: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(600);
        gbrt_timed_call(ctx, 0x2F9A, 0x7403);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x7403: L_7403: {
        // RET
        GBRT_COUNT_NATIVE(600);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_73fa(gb_context* ctx) { item_object_handler_region(ctx); }
void func_03_7400(gb_context* ctx) { item_object_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region item_object_handler_2_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   item_object_handler_2        0x7404-0x7415  reconstructed
// ---------------------------------------------------------------------------
void func_03_7404(gb_context* ctx) { item_object_handler_2_region(ctx); }
static void item_object_handler_2_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7404: L_7404: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(601);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x7407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7407: L_7407: {
        // CP 0x02
        GBRT_COUNT_NATIVE(601);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7409;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7409: L_7409: {
        // RET NZ
        GBRT_COUNT_NATIVE(601);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x740A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740A: L_740A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(601);
        ctx->a = 0x01;
        ctx->pc = 0x740C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740C: L_740C: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(601);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x740F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740F: L_740F: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(601);
        ctx->a = 0x0A;
        ctx->pc = 0x7411;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7411: L_7411: {
        // RST 10H
        GBRT_COUNT_NATIVE(601);
        gbrt_timed_rst(ctx, 0x0010, 0x7412);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7412: L_7412: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(601);
        gbrt_timed_call(ctx, 0x2F9A, 0x7415);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x7415: L_7415: {
        // RET
        GBRT_COUNT_NATIVE(601);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7411(gb_context* ctx) { item_object_handler_2_region(ctx); }

// ---------------------------------------------------------------------------
// Region item_object_handler_3_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   item_object_handler_3        0x7416-0x7427  reconstructed
// ---------------------------------------------------------------------------
void func_03_7416(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7416: L_7416: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(602);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x7419;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7419: L_7419: {
        // CP 0x02
        GBRT_COUNT_NATIVE(602);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x741B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741B: L_741B: {
        // RET NZ
        GBRT_COUNT_NATIVE(602);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x741C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741C: L_741C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(602);
        ctx->a = 0x01;
        ctx->pc = 0x741E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741E: L_741E: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(602);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x7421;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7421: L_7421: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(602);
        ctx->a = 0x0A;
        ctx->pc = 0x7423;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7423: L_7423: {
        // RST 10H
        GBRT_COUNT_NATIVE(602);
        gbrt_timed_rst(ctx, 0x0010, 0x7424);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7424: L_7424: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(602);
        gbrt_timed_call(ctx, 0x2F9A, 0x7427);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x7427: L_7427: {
        // RET
        GBRT_COUNT_NATIVE(602);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_object_handler_7287_region: bank 0x03, 34 instruction(s) in 1 routine(s):
//   scene_object_handler_7287    0x7287-0x72D0  reconstructed
// ---------------------------------------------------------------------------
void func_03_7287(gb_context* ctx) { scene_object_handler_7287_region(ctx); }
static void scene_object_handler_7287_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7287: L_7287: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(603);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x728A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728A: L_728A: {
        // LD B,A
        GBRT_COUNT_NATIVE(603);
        ctx->b = ctx->a;
        ctx->pc = 0x728B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728B: L_728B: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(603);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x728E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728E: L_728E: {
        // OR B
        GBRT_COUNT_NATIVE(603);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x728F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728F: L_728F: {
        // RET NZ
        GBRT_COUNT_NATIVE(603);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7290, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7290: L_7290: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_call(ctx, 0x7634, 0x7293);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x7293: L_7293: {
        // RET C
        GBRT_COUNT_NATIVE(603);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7294, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7294: L_7294: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(603);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x7297;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7297: L_7297: {
        // AND A
        GBRT_COUNT_NATIVE(603);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7298;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7298: L_7298: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(603);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[603] && gb_rom_bank_of(ctx, 0x72B0) == 0x03) goto L_72B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x729A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729A: L_729A: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x20;
        ctx->pc = 0x729C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729C: L_729C: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_call(ctx, 0x75C2, 0x729F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x729F: L_729F: {
        // RET C
        GBRT_COUNT_NATIVE(603);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x72A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A0: L_72A0: {
        // LD A,0xDA
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0xDA;
        ctx->pc = 0x72A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A2: L_72A2: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x72A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A5: L_72A5: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x60;
        ctx->pc = 0x72A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A7: L_72A7: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x72AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AA: L_72AA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x01;
        ctx->pc = 0x72AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AC: L_72AC: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x72AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AF: L_72AF: {
        // RET
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72B0: L_72B0: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x20;
        ctx->pc = 0x72B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B2: L_72B2: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_call(ctx, 0x75C2, 0x72B5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x72B5: L_72B5: {
        // RET C
        GBRT_COUNT_NATIVE(603);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x72B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B6: L_72B6: {
        // LD A,0xE0
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0xE0;
        ctx->pc = 0x72B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B8: L_72B8: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x72BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BB: L_72BB: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x60;
        ctx->pc = 0x72BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BD: L_72BD: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x72C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C0: L_72C0: {
        // LD A,0xE6
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0xE6;
        ctx->pc = 0x72C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C2: L_72C2: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x72C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C5: L_72C5: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(603);
        ctx->a = 0x60;
        ctx->pc = 0x72C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C7: L_72C7: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(603);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x72CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CA: L_72CA: {
        // LD HL,0x2DF5
        GBRT_COUNT_NATIVE(603);
        ctx->hl = 0x2DF5;
        ctx->pc = 0x72CD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CD: L_72CD: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_call(ctx, 0x2D56, 0x72D0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x72D0: L_72D0: {
        // RET
        GBRT_COUNT_NATIVE(603);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_72b0(gb_context* ctx) { scene_object_handler_7287_region(ctx); }
void func_03_72cd(gb_context* ctx) { scene_object_handler_7287_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_72d1_region: bank 0x03, 43 instruction(s) in 1 routine(s):
//   scene_object_handler_72d1    0x72D1-0x732F  reconstructed
// ---------------------------------------------------------------------------
void func_03_72d1(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
static void scene_object_handler_72d1_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x72D1: L_72D1: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(604);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x72D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D4: L_72D4: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(604);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x72D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D6: L_72D6: {
        // JR NZ,36
        GBRT_COUNT_NATIVE(604);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x72FC) == 0x03) goto L_72FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x72D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D8: L_72D8: {
        // LD HL,0xDF5E
        GBRT_COUNT_NATIVE(604);
        ctx->hl = 0xDF5E;
        ctx->pc = 0x72DB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DB: L_72DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(604);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x72DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DC: L_72DC: {
        // OR (HL)
        GBRT_COUNT_NATIVE(604);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_or8(ctx, v);
        ctx->pc = 0x72DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DD: L_72DD: {
        // JR NZ,29
        GBRT_COUNT_NATIVE(604);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x72FC) == 0x03) goto L_72FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x72DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DF: L_72DF: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(604);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x72E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E2: L_72E2: {
        // AND A
        GBRT_COUNT_NATIVE(604);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E3: L_72E3: {
        // JR Z,24
        GBRT_COUNT_NATIVE(604);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72FD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x72FD) == 0x03) goto L_72FD;
            return;
        }
        gbrt_timed_jump(ctx, 0x72E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E5: L_72E5: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x10;
        ctx->pc = 0x72E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E7: L_72E7: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_call(ctx, 0x75C2, 0x72EA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x72EA: L_72EA: {
        // JR C,16
        GBRT_COUNT_NATIVE(604);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x72FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x72FC) == 0x03) goto L_72FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x72EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EC: L_72EC: {
        // LD A,0xF8
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0xF8;
        ctx->pc = 0x72EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EE: L_72EE: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x72F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F1: L_72F1: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x60;
        ctx->pc = 0x72F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F3: L_72F3: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x72F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F6: L_72F6: {
        // LD HL,0x2E02
        GBRT_COUNT_NATIVE(604);
        ctx->hl = 0x2E02;
        ctx->pc = 0x72F9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F9: L_72F9: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_call(ctx, 0x2D56, 0x72FC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x72FC: L_72FC: {
        // RET
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72FD: L_72FD: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(604);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x7300;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7300: L_7300: {
        // AND A
        GBRT_COUNT_NATIVE(604);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7301;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7301: L_7301: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(604);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7315, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x7315) == 0x03) goto L_7315;
            return;
        }
        gbrt_timed_jump(ctx, 0x7303, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7303: L_7303: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x10;
        ctx->pc = 0x7305;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7305: L_7305: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_call(ctx, 0x75C2, 0x7308);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7308: L_7308: {
        // JR NC,4
        GBRT_COUNT_NATIVE(604);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x730E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[604] && gb_rom_bank_of(ctx, 0x730E) == 0x03) goto L_730E;
            return;
        }
        gbrt_timed_jump(ctx, 0x730A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730A: L_730A: {
        // CALL 0x7586
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_call(ctx, 0x7586, 0x730D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[652] && gb_rom_bank_of(ctx, 0x7586) == 0x03) return func_03_7586(ctx);
        return;
    }
    case 0x730D: L_730D: {
        // RET
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x730E: L_730E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x01;
        ctx->pc = 0x7310;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7310: L_7310: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x7313;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7313: L_7313: {
        // JR 6
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_jump(ctx, 0x731B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[604] && gb_rom_bank_of(ctx, 0x731B) == 0x03) goto L_731B;
        return;
    }
    case 0x7315: L_7315: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x10;
        ctx->pc = 0x7317;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7317: L_7317: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_call(ctx, 0x75C2, 0x731A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x731A: L_731A: {
        // RET C
        GBRT_COUNT_NATIVE(604);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x731B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x731B: L_731B: {
        // LD A,0xEC
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0xEC;
        ctx->pc = 0x731D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x731D: L_731D: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x7320;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7320: L_7320: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x60;
        ctx->pc = 0x7322;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7322: L_7322: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7325;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7325: L_7325: {
        // LD A,0xF2
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0xF2;
        ctx->pc = 0x7327;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7327: L_7327: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x732A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732A: L_732A: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(604);
        ctx->a = 0x60;
        ctx->pc = 0x732C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732C: L_732C: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(604);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x732F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732F: L_732F: {
        // RET
        GBRT_COUNT_NATIVE(604);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_72ea(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_72fc(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_72fd(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_7300(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_730e(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_7315(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_731b(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }
void func_03_7320(gb_context* ctx) { scene_object_handler_72d1_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_7332_region: bank 0x03, 42 instruction(s) in 1 routine(s):
//   scene_object_handler_7332    0x7332-0x737F  reconstructed
// ---------------------------------------------------------------------------
void func_03_7332(gb_context* ctx) { scene_object_handler_7332_region(ctx); }
static void scene_object_handler_7332_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7332: L_7332: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(605);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x7335;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7335: L_7335: {
        // AND A
        GBRT_COUNT_NATIVE(605);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7336;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7336: L_7336: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(605);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x734A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[605] && gb_rom_bank_of(ctx, 0x734A) == 0x03) goto L_734A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7338, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7338: L_7338: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0x20;
        ctx->pc = 0x733A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733A: L_733A: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_call(ctx, 0x75C2, 0x733D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x733D: L_733D: {
        // JR C,35
        GBRT_COUNT_NATIVE(605);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7362, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[605] && gb_rom_bank_of(ctx, 0x7362) == 0x03) goto L_7362;
            return;
        }
        gbrt_timed_jump(ctx, 0x733F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733F: L_733F: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0xFE;
        ctx->pc = 0x7341;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7341: L_7341: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7344;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7344: L_7344: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0x60;
        ctx->pc = 0x7346;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7346: L_7346: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7349;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7349: L_7349: {
        // RET
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x734A: L_734A: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0x20;
        ctx->pc = 0x734C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734C: L_734C: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_call(ctx, 0x75C2, 0x734F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x734F: L_734F: {
        // JR C,17
        GBRT_COUNT_NATIVE(605);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7362, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[605] && gb_rom_bank_of(ctx, 0x7362) == 0x03) goto L_7362;
            return;
        }
        gbrt_timed_jump(ctx, 0x7351, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7351: L_7351: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0x04;
        ctx->pc = 0x7353;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7353: L_7353: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7356;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7356: L_7356: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(605);
        ctx->a = 0x61;
        ctx->pc = 0x7358;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7358: L_7358: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x735B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735B: L_735B: {
        // LD HL,0x2DD0
        GBRT_COUNT_NATIVE(605);
        ctx->hl = 0x2DD0;
        ctx->pc = 0x735E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735E: L_735E: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_call(ctx, 0x2D56, 0x7361);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x7361: L_7361: {
        // RET
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7362: L_7362: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(605);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7364: L_7364: {
        // LD H,A
        GBRT_COUNT_NATIVE(605);
        ctx->h = ctx->a;
        ctx->pc = 0x7365;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7365: L_7365: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(605);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7367;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7367: L_7367: {
        // LD L,A
        GBRT_COUNT_NATIVE(605);
        ctx->l = ctx->a;
        ctx->pc = 0x7368;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7368: L_7368: {
        // LD DE,0x000E
        GBRT_COUNT_NATIVE(605);
        ctx->de = 0x000E;
        ctx->pc = 0x736B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736B: L_736B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(605);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x736C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736C: L_736C: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(605);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x736E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736E: L_736E: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(605);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x736F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736F: L_736F: {
        // LD E,A
        GBRT_COUNT_NATIVE(605);
        ctx->e = ctx->a;
        ctx->pc = 0x7370;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7370: L_7370: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(605);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7372;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7372: L_7372: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(605);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7374;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7374: L_7374: {
        // LD D,A
        GBRT_COUNT_NATIVE(605);
        ctx->d = ctx->a;
        ctx->pc = 0x7375;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7375: L_7375: {
        // DEC DE
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7376;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7376: L_7376: {
        // DEC DE
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7377: L_7377: {
        // DEC DE
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7378;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7378: L_7378: {
        // DEC DE
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7379: L_7379: {
        // LD A,D
        GBRT_COUNT_NATIVE(605);
        ctx->a = ctx->d;
        ctx->pc = 0x737A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737A: L_737A: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x737C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737C: L_737C: {
        // LD A,E
        GBRT_COUNT_NATIVE(605);
        ctx->a = ctx->e;
        ctx->pc = 0x737D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737D: L_737D: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(605);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x737F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737F: L_737F: {
        // RET
        GBRT_COUNT_NATIVE(605);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_734a(gb_context* ctx) { scene_object_handler_7332_region(ctx); }
void func_03_7361(gb_context* ctx) { scene_object_handler_7332_region(ctx); }
void func_03_7362(gb_context* ctx) { scene_object_handler_7332_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_7380_region: bank 0x03, 23 instruction(s) in 1 routine(s):
//   scene_object_handler_7380    0x7380-0x73AF  reconstructed
// ---------------------------------------------------------------------------
void func_03_7380(gb_context* ctx) { scene_object_handler_7380_region(ctx); }
static void scene_object_handler_7380_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7380: L_7380: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(606);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x7383;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7383: L_7383: {
        // AND A
        GBRT_COUNT_NATIVE(606);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7384;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7384: L_7384: {
        // RET NZ
        GBRT_COUNT_NATIVE(606);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7385, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7385: L_7385: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(606);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x7388;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7388: L_7388: {
        // AND A
        GBRT_COUNT_NATIVE(606);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7389;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7389: L_7389: {
        // RET NZ
        GBRT_COUNT_NATIVE(606);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x738A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738A: L_738A: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(606);
        ctx->a = 0x10;
        ctx->pc = 0x738C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738C: L_738C: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_call(ctx, 0x75C2, 0x738F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x738F: L_738F: {
        // JR NC,10
        GBRT_COUNT_NATIVE(606);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x739B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[606] && gb_rom_bank_of(ctx, 0x739B) == 0x03) goto L_739B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7391, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7391: L_7391: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(606);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x7394;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7394: L_7394: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(606);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x7396;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7396: L_7396: {
        // RET NZ
        GBRT_COUNT_NATIVE(606);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7397, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7397: L_7397: {
        // CALL 0x7586
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_call(ctx, 0x7586, 0x739A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[652] && gb_rom_bank_of(ctx, 0x7586) == 0x03) return func_03_7586(ctx);
        return;
    }
    case 0x739A: L_739A: {
        // RET
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x739B: L_739B: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(606);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x739E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739E: L_739E: {
        // AND A
        GBRT_COUNT_NATIVE(606);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x739F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739F: L_739F: {
        // JP NZ,0x73A9
        GBRT_COUNT_NATIVE(606);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x73A9, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[606] && gb_rom_bank_of(ctx, 0x73A9) == 0x03) goto L_73A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x73A2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A2: L_73A2: {
        // LD HL,0x2D8B
        GBRT_COUNT_NATIVE(606);
        ctx->hl = 0x2D8B;
        ctx->pc = 0x73A5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A5: L_73A5: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_call(ctx, 0x2D56, 0x73A8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x73A8: L_73A8: {
        // RET
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x73A9: L_73A9: {
        // LD HL,0x2D92
        GBRT_COUNT_NATIVE(606);
        ctx->hl = 0x2D92;
        ctx->pc = 0x73AC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AC: L_73AC: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_call(ctx, 0x2D56, 0x73AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x73AF: L_73AF: {
        // RET
        GBRT_COUNT_NATIVE(606);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7394(gb_context* ctx) { scene_object_handler_7380_region(ctx); }
void func_03_739b(gb_context* ctx) { scene_object_handler_7380_region(ctx); }
void func_03_73a9(gb_context* ctx) { scene_object_handler_7380_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_73b0_region: bank 0x03, 25 instruction(s) in 1 routine(s):
//   scene_object_handler_73b0    0x73B0-0x73E2  reconstructed
// ---------------------------------------------------------------------------
void func_03_73b0(gb_context* ctx) { scene_object_handler_73b0_region(ctx); }
static void scene_object_handler_73b0_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x73B0: L_73B0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(607);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x73B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B2: L_73B2: {
        // AND A
        GBRT_COUNT_NATIVE(607);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x73B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B3: L_73B3: {
        // RET NZ
        GBRT_COUNT_NATIVE(607);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x73B4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B4: L_73B4: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(607);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x73B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B7: L_73B7: {
        // LD B,A
        GBRT_COUNT_NATIVE(607);
        ctx->b = ctx->a;
        ctx->pc = 0x73B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B8: L_73B8: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(607);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x73BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BB: L_73BB: {
        // OR B
        GBRT_COUNT_NATIVE(607);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x73BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BC: L_73BC: {
        // RET NZ
        GBRT_COUNT_NATIVE(607);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x73BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BD: L_73BD: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(607);
        ctx->a = 0x20;
        ctx->pc = 0x73BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BF: L_73BF: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(607);
        gbrt_timed_call(ctx, 0x75C2, 0x73C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x73C2: L_73C2: {
        // JR NC,10
        GBRT_COUNT_NATIVE(607);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73CE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[607] && gb_rom_bank_of(ctx, 0x73CE) == 0x03) goto L_73CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x73C4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C4: L_73C4: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(607);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x73C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C7: L_73C7: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(607);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x73C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C9: L_73C9: {
        // RET NZ
        GBRT_COUNT_NATIVE(607);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x73CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CA: L_73CA: {
        // CALL 0x75A4
        GBRT_COUNT_NATIVE(607);
        gbrt_timed_call(ctx, 0x75A4, 0x73CD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[653] && gb_rom_bank_of(ctx, 0x75A4) == 0x03) return func_03_75a4(ctx);
        return;
    }
    case 0x73CD: L_73CD: {
        // RET
        GBRT_COUNT_NATIVE(607);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x73CE: L_73CE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(607);
        ctx->a = 0x01;
        ctx->pc = 0x73D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D0: L_73D0: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(607);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x73D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D2: L_73D2: {
        // LD A,0xCE
        GBRT_COUNT_NATIVE(607);
        ctx->a = 0xCE;
        ctx->pc = 0x73D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D4: L_73D4: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(607);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x73D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D7: L_73D7: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(607);
        ctx->a = 0x60;
        ctx->pc = 0x73D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D9: L_73D9: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(607);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x73DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DC: L_73DC: {
        // LD HL,0x2E59
        GBRT_COUNT_NATIVE(607);
        ctx->hl = 0x2E59;
        ctx->pc = 0x73DF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DF: L_73DF: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(607);
        gbrt_timed_call(ctx, 0x2D56, 0x73E2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x73E2: L_73E2: {
        // RET
        GBRT_COUNT_NATIVE(607);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_73cd(gb_context* ctx) { scene_object_handler_73b0_region(ctx); }
void func_03_73ce(gb_context* ctx) { scene_object_handler_73b0_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_7428_region: bank 0x03, 71 instruction(s) in 1 routine(s):
//   scene_object_handler_7428    0x7428-0x74B8  reconstructed
// ---------------------------------------------------------------------------
void func_03_7428(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
static void scene_object_handler_7428_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7428: L_7428: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_call(ctx, 0x7634, 0x742B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x742B: L_742B: {
        // RET C
        GBRT_COUNT_NATIVE(608);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x742C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742C: L_742C: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x742F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742F: L_742F: {
        // LD B,A
        GBRT_COUNT_NATIVE(608);
        ctx->b = ctx->a;
        ctx->pc = 0x7430;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7430: L_7430: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7433;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7433: L_7433: {
        // OR B
        GBRT_COUNT_NATIVE(608);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x7434;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7434: L_7434: {
        // RET NZ
        GBRT_COUNT_NATIVE(608);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7435, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7435: L_7435: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x7438;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7438: L_7438: {
        // AND A
        GBRT_COUNT_NATIVE(608);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7439;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7439: L_7439: {
        // JR Z,72
        GBRT_COUNT_NATIVE(608);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7483, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[608] && gb_rom_bank_of(ctx, 0x7483) == 0x03) goto L_7483;
            return;
        }
        gbrt_timed_jump(ctx, 0x743B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743B: L_743B: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x20;
        ctx->pc = 0x743D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743D: L_743D: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_call(ctx, 0x75C2, 0x7440);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7440: L_7440: {
        // JR C,89
        GBRT_COUNT_NATIVE(608);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x749B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[608] && gb_rom_bank_of(ctx, 0x749B) == 0x03) goto L_749B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7442, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7442: L_7442: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x7445;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7445: L_7445: {
        // AND A
        GBRT_COUNT_NATIVE(608);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7446;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7446: L_7446: {
        // JR Z,22
        GBRT_COUNT_NATIVE(608);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x745E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[608] && gb_rom_bank_of(ctx, 0x745E) == 0x03) goto L_745E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7448, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7448: L_7448: {
        // LD A,0x16
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x16;
        ctx->pc = 0x744A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744A: L_744A: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x744D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744D: L_744D: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x744F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744F: L_744F: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7452;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7452: L_7452: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x10;
        ctx->pc = 0x7454;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7454: L_7454: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7457: L_7457: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x7459;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7459: L_7459: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x745C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745C: L_745C: {
        // JR 30
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_jump(ctx, 0x747C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[608] && gb_rom_bank_of(ctx, 0x747C) == 0x03) goto L_747C;
        return;
    }
    case 0x745E: L_745E: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x0A;
        ctx->pc = 0x7460;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7460: L_7460: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x7463;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7463: L_7463: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x7465;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7465: L_7465: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7468;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7468: L_7468: {
        // LD A,0x16
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x16;
        ctx->pc = 0x746A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746A: L_746A: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x746D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746D: L_746D: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x746F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746F: L_746F: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7472;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7472: L_7472: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x10;
        ctx->pc = 0x7474;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7474: L_7474: {
        // LD (0xDED0),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDED0, ctx->a, 16);
        ctx->pc = 0x7477;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7477: L_7477: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x7479;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7479: L_7479: {
        // LD (0xDED1),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDED1, ctx->a, 16);
        ctx->pc = 0x747C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747C: L_747C: {
        // LD HL,0x2DC3
        GBRT_COUNT_NATIVE(608);
        ctx->hl = 0x2DC3;
        ctx->pc = 0x747F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747F: L_747F: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_call(ctx, 0x2D56, 0x7482);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x7482: L_7482: {
        // RET
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7483: L_7483: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x20;
        ctx->pc = 0x7485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7485: L_7485: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_call(ctx, 0x75C2, 0x7488);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7488: L_7488: {
        // JR NC,2
        GBRT_COUNT_NATIVE(608);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x748C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[608] && gb_rom_bank_of(ctx, 0x748C) == 0x03) goto L_748C;
            return;
        }
        gbrt_timed_jump(ctx, 0x748A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748A: L_748A: {
        // JR 15
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_jump(ctx, 0x749B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[608] && gb_rom_bank_of(ctx, 0x749B) == 0x03) goto L_749B;
        return;
    }
    case 0x748C: L_748C: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x0A;
        ctx->pc = 0x748E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748E: L_748E: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7491: L_7491: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x61;
        ctx->pc = 0x7493;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7493: L_7493: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7496: L_7496: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(608);
        ctx->a = 0x01;
        ctx->pc = 0x7498;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7498: L_7498: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x749B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749B: L_749B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x749D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749D: L_749D: {
        // LD H,A
        GBRT_COUNT_NATIVE(608);
        ctx->h = ctx->a;
        ctx->pc = 0x749E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749E: L_749E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x74A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A0: L_74A0: {
        // LD L,A
        GBRT_COUNT_NATIVE(608);
        ctx->l = ctx->a;
        ctx->pc = 0x74A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A1: L_74A1: {
        // LD DE,0x000E
        GBRT_COUNT_NATIVE(608);
        ctx->de = 0x000E;
        ctx->pc = 0x74A4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A4: L_74A4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(608);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x74A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A5: L_74A5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x74A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A7: L_74A7: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(608);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x74A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A8: L_74A8: {
        // LD E,A
        GBRT_COUNT_NATIVE(608);
        ctx->e = ctx->a;
        ctx->pc = 0x74A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A9: L_74A9: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(608);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x74AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AB: L_74AB: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(608);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x74AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AD: L_74AD: {
        // LD D,A
        GBRT_COUNT_NATIVE(608);
        ctx->d = ctx->a;
        ctx->pc = 0x74AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AE: L_74AE: {
        // DEC DE
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x74AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AF: L_74AF: {
        // DEC DE
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x74B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B0: L_74B0: {
        // DEC DE
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x74B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B1: L_74B1: {
        // DEC DE
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x74B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B2: L_74B2: {
        // LD A,D
        GBRT_COUNT_NATIVE(608);
        ctx->a = ctx->d;
        ctx->pc = 0x74B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B3: L_74B3: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x74B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B5: L_74B5: {
        // LD A,E
        GBRT_COUNT_NATIVE(608);
        ctx->a = ctx->e;
        ctx->pc = 0x74B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B6: L_74B6: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(608);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x74B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B8: L_74B8: {
        // RET
        GBRT_COUNT_NATIVE(608);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_745e(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_747c(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_7483(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_748c(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_7493(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_749b(gb_context* ctx) { scene_object_handler_7428_region(ctx); }
void func_03_74a0(gb_context* ctx) { scene_object_handler_7428_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_74b9_region: bank 0x03, 83 instruction(s) in 2 routine(s):
//   scene_object_handler_74b9    0x74B9-0x7548  reconstructed
//   scene_object_handler_74b9_scene_0 0x754C-0x756A  reconstructed
// ---------------------------------------------------------------------------
void func_03_74b9(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
static void scene_object_handler_74b9_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x74B9: L_74B9: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x74BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BB: L_74BB: {
        // AND A
        GBRT_COUNT_NATIVE(609);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x74BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BC: L_74BC: {
        // JP Z,0x754C
        GBRT_COUNT_NATIVE(609);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x754C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[610] && gb_rom_bank_of(ctx, 0x754C) == 0x03) goto L_754C;
            return;
        }
        gbrt_timed_jump(ctx, 0x74BF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BF: L_74BF: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_call(ctx, 0x7634, 0x74C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x74C2: L_74C2: {
        // JP C,0x7548
        GBRT_COUNT_NATIVE(609);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7548, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x7548) == 0x03) goto L_7548;
            return;
        }
        gbrt_timed_jump(ctx, 0x74C5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C5: L_74C5: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x74C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C8: L_74C8: {
        // AND A
        GBRT_COUNT_NATIVE(609);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x74C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C9: L_74C9: {
        // JR NZ,65
        GBRT_COUNT_NATIVE(609);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x750C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x750C) == 0x03) goto L_750C;
            return;
        }
        gbrt_timed_jump(ctx, 0x74CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CB: L_74CB: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x10;
        ctx->pc = 0x74CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CD: L_74CD: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_call(ctx, 0x75C2, 0x74D0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x74D0: L_74D0: {
        // JR C,20
        GBRT_COUNT_NATIVE(609);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x74E6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x74E6) == 0x03) goto L_74E6;
            return;
        }
        gbrt_timed_jump(ctx, 0x74D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D2: L_74D2: {
        // LD A,0x2E
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x2E;
        ctx->pc = 0x74D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D4: L_74D4: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x74D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D7: L_74D7: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x61;
        ctx->pc = 0x74D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D9: L_74D9: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x74DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DC: L_74DC: {
        // LD A,0x34
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x34;
        ctx->pc = 0x74DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DE: L_74DE: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x74E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E1: L_74E1: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x61;
        ctx->pc = 0x74E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E3: L_74E3: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x74E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E6: L_74E6: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x74E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E9: L_74E9: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(609);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x74EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EB: L_74EB: {
        // JP NZ,0x7548
        GBRT_COUNT_NATIVE(609);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7548, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x7548) == 0x03) goto L_7548;
            return;
        }
        gbrt_timed_jump(ctx, 0x74EE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EE: L_74EE: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x74F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F0: L_74F0: {
        // LD H,A
        GBRT_COUNT_NATIVE(609);
        ctx->h = ctx->a;
        ctx->pc = 0x74F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F1: L_74F1: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x74F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F3: L_74F3: {
        // LD L,A
        GBRT_COUNT_NATIVE(609);
        ctx->l = ctx->a;
        ctx->pc = 0x74F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F4: L_74F4: {
        // LD DE,0x000E
        GBRT_COUNT_NATIVE(609);
        ctx->de = 0x000E;
        ctx->pc = 0x74F7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F7: L_74F7: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(609);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x74F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F8: L_74F8: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x74FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FA: L_74FA: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(609);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x74FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FB: L_74FB: {
        // LD E,A
        GBRT_COUNT_NATIVE(609);
        ctx->e = ctx->a;
        ctx->pc = 0x74FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FC: L_74FC: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x74FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FE: L_74FE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(609);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7500;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7500: L_7500: {
        // LD D,A
        GBRT_COUNT_NATIVE(609);
        ctx->d = ctx->a;
        ctx->pc = 0x7501;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7501: L_7501: {
        // DEC DE
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7502: L_7502: {
        // DEC DE
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7503;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7503: L_7503: {
        // DEC DE
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7504;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7504: L_7504: {
        // DEC DE
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7505;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7505: L_7505: {
        // LD A,D
        GBRT_COUNT_NATIVE(609);
        ctx->a = ctx->d;
        ctx->pc = 0x7506;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7506: L_7506: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x7508;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7508: L_7508: {
        // LD A,E
        GBRT_COUNT_NATIVE(609);
        ctx->a = ctx->e;
        ctx->pc = 0x7509;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7509: L_7509: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x750B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750B: L_750B: {
        // RET
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x750C: L_750C: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x750F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750F: L_750F: {
        // AND A
        GBRT_COUNT_NATIVE(609);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7510;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7510: L_7510: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(609);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7523, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x7523) == 0x03) goto L_7523;
            return;
        }
        gbrt_timed_jump(ctx, 0x7512, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7512: L_7512: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x10;
        ctx->pc = 0x7514;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7514: L_7514: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_call(ctx, 0x75C2, 0x7517);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7517: L_7517: {
        // JR NC,16
        GBRT_COUNT_NATIVE(609);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7529, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x7529) == 0x03) goto L_7529;
            return;
        }
        gbrt_timed_jump(ctx, 0x7519, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7519: L_7519: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(609);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x751C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751C: L_751C: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(609);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x751E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751E: L_751E: {
        // JR NZ,40
        GBRT_COUNT_NATIVE(609);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7548, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[609] && gb_rom_bank_of(ctx, 0x7548) == 0x03) goto L_7548;
            return;
        }
        gbrt_timed_jump(ctx, 0x7520, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7520: L_7520: {
        // JP 0x7586
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_jump(ctx, 0x7586, 16);
        return;
    }
    case 0x7523: L_7523: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x10;
        ctx->pc = 0x7525;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7525: L_7525: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_call(ctx, 0x75C2, 0x7528);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7528: L_7528: {
        // RET C
        GBRT_COUNT_NATIVE(609);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7529, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7529: L_7529: {
        // LD A,0x1C
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x1C;
        ctx->pc = 0x752B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752B: L_752B: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x752E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752E: L_752E: {
        // LD A,0x22
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x22;
        ctx->pc = 0x7530;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7530: L_7530: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7533;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7533: L_7533: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x28;
        ctx->pc = 0x7535;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7535: L_7535: {
        // LD (0xDED0),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDED0, ctx->a, 16);
        ctx->pc = 0x7538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7538: L_7538: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x61;
        ctx->pc = 0x753A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753A: L_753A: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x753D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753D: L_753D: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7540;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7540: L_7540: {
        // LD (0xDED1),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDED1, ctx->a, 16);
        ctx->pc = 0x7543;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7543: L_7543: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(609);
        ctx->a = 0x01;
        ctx->pc = 0x7545;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7545: L_7545: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(609);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x7548;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7548: L_7548: {
        // RET
        GBRT_COUNT_NATIVE(609);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x754C: L_754C: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(610);
        gbrt_timed_call(ctx, 0x7634, 0x754F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x754F: L_754F: {
        // RET C
        GBRT_COUNT_NATIVE(610);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7550, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7550: L_7550: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(610);
        ctx->a = 0x20;
        ctx->pc = 0x7552;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7552: L_7552: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(610);
        gbrt_timed_call(ctx, 0x75C2, 0x7555);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7555: L_7555: {
        // RET C
        GBRT_COUNT_NATIVE(610);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7556, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7556: L_7556: {
        // LD A,0x86
        GBRT_COUNT_NATIVE(610);
        ctx->a = 0x86;
        ctx->pc = 0x7558;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7558: L_7558: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(610);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x755B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755B: L_755B: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(610);
        ctx->a = 0x60;
        ctx->pc = 0x755D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755D: L_755D: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(610);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7560;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7560: L_7560: {
        // LD A,0x8C
        GBRT_COUNT_NATIVE(610);
        ctx->a = 0x8C;
        ctx->pc = 0x7562;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7562: L_7562: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(610);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7565;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7565: L_7565: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(610);
        ctx->a = 0x60;
        ctx->pc = 0x7567;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7567: L_7567: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(610);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x756A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756A: L_756A: {
        // RET
        GBRT_COUNT_NATIVE(610);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_74cd(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_74e6(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_74fa(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7502(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_750c(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7512(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7520(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7523(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7529(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_7548(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_754c(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }
void func_03_756a(gb_context* ctx) { scene_object_handler_74b9_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_object_handler_756b_region: bank 0x03, 12 instruction(s) in 1 routine(s):
//   scene_object_handler_756b    0x756B-0x7585  reconstructed
// ---------------------------------------------------------------------------
void func_03_756b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x756B: L_756B: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(611);
        ctx->a = 0x10;
        ctx->pc = 0x756D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756D: L_756D: {
        // CALL 0x75C2
        GBRT_COUNT_NATIVE(611);
        gbrt_timed_call(ctx, 0x75C2, 0x7570);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[654] && gb_rom_bank_of(ctx, 0x75C2) == 0x03) return func_03_75c2(ctx);
        return;
    }
    case 0x7570: L_7570: {
        // RET C
        GBRT_COUNT_NATIVE(611);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7571, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7571: L_7571: {
        // LD A,0x5E
        GBRT_COUNT_NATIVE(611);
        ctx->a = 0x5E;
        ctx->pc = 0x7573;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7573: L_7573: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(611);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7576;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7576: L_7576: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(611);
        ctx->a = 0x61;
        ctx->pc = 0x7578;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7578: L_7578: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(611);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x757B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757B: L_757B: {
        // LD A,0x64
        GBRT_COUNT_NATIVE(611);
        ctx->a = 0x64;
        ctx->pc = 0x757D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757D: L_757D: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(611);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x7580;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7580: L_7580: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(611);
        ctx->a = 0x61;
        ctx->pc = 0x7582;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7582: L_7582: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(611);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7585;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7585: L_7585: {
        // RET
        GBRT_COUNT_NATIVE(611);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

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
        GBRT_COUNT_NATIVE(612);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x661A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661A: L_661A: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(612);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x661C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661C: L_661C: {
        // JR Z,23
        GBRT_COUNT_NATIVE(612);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6635, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[612] && gb_rom_bank_of(ctx, 0x6635) == 0x03) goto L_6635;
            return;
        }
        gbrt_timed_jump(ctx, 0x661E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661E: L_661E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(612);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x661F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661F: L_661F: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(612);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6621: L_6621: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(612);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x6623;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6623: L_6623: {
        // LD E,A
        GBRT_COUNT_NATIVE(612);
        ctx->e = ctx->a;
        ctx->pc = 0x6624;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6624: L_6624: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(612);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6626: L_6626: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(612);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x6628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6628: L_6628: {
        // LD D,A
        GBRT_COUNT_NATIVE(612);
        ctx->d = ctx->a;
        ctx->pc = 0x6629;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6629: L_6629: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(612);
        gbrt_timed_call(ctx, 0x14B3, 0x662C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x662C: L_662C: {
        // POP HL
        GBRT_COUNT_NATIVE(612);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x662D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662D: L_662D: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(612);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x662F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662F: L_662F: {
        // CP E
        GBRT_COUNT_NATIVE(612);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6630;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6630: L_6630: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(612);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6635, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[612] && gb_rom_bank_of(ctx, 0x6635) == 0x03) goto L_6635;
            return;
        }
        gbrt_timed_jump(ctx, 0x6632, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6632: L_6632: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(612);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6634;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6634: L_6634: {
        // RET
        GBRT_COUNT_NATIVE(612);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6635: L_6635: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(612);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x6637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6637: L_6637: {
        // RET
        GBRT_COUNT_NATIVE(612);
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
        GBRT_COUNT_NATIVE(613);
        ctx->d = 0x04;
        ctx->pc = 0x6641;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6641: L_6641: {
        // JP 0x33C5
        GBRT_COUNT_NATIVE(613);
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
        GBRT_COUNT_NATIVE(614);
        ctx->bc = 0x0004;
        ctx->pc = 0x664C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664C: L_664C: {
        // LD D,0x0C
        GBRT_COUNT_NATIVE(614);
        ctx->d = 0x0C;
        ctx->pc = 0x664E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664E: L_664E: {
        // JP 0x33A4
        GBRT_COUNT_NATIVE(614);
        gbrt_timed_jump(ctx, 0x33A4, 16);
        return;
    }
    case 0x6651: L_6651: {
        // RET
        GBRT_COUNT_NATIVE(614);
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
        GBRT_COUNT_NATIVE(615);
        ctx->e = 0x0A;
        ctx->pc = 0x6654;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6654: L_6654: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(615);
        gbrt_timed_call(ctx, 0x2F74, 0x6657);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6657: L_6657: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(615);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6658;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6658: L_6658: {
        // AND A
        GBRT_COUNT_NATIVE(615);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6659;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6659: L_6659: {
        // JR Z,3
        GBRT_COUNT_NATIVE(615);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x665E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[615] && gb_rom_bank_of(ctx, 0x665E) == 0x03) goto L_665E;
            return;
        }
        gbrt_timed_jump(ctx, 0x665B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665B: L_665B: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(615);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x665D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665D: L_665D: {
        // RET
        GBRT_COUNT_NATIVE(615);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x665E: L_665E: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(615);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6660;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6660: L_6660: {
        // RET
        GBRT_COUNT_NATIVE(615);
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
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_call(ctx, 0x2F74, 0x6666);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6666: L_6666: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(616);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6667;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6667: L_6667: {
        // INC A
        GBRT_COUNT_NATIVE(616);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6668;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6668: L_6668: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(616);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6669: L_6669: {
        // LD C,A
        GBRT_COUNT_NATIVE(616);
        ctx->c = ctx->a;
        ctx->pc = 0x666A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666A: L_666A: {
        // DEC DE
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x666B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666B: L_666B: {
        // DEC DE
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x666C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666C: L_666C: {
        // LD A,C
        GBRT_COUNT_NATIVE(616);
        ctx->a = ctx->c;
        ctx->pc = 0x666D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666D: L_666D: {
        // CP 0x40
        GBRT_COUNT_NATIVE(616);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x666F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666F: L_666F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(616);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6675, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[616] && gb_rom_bank_of(ctx, 0x6675) == 0x03) goto L_6675;
            return;
        }
        gbrt_timed_jump(ctx, 0x6671, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6671: L_6671: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_call(ctx, 0x2F9A, 0x6674);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6674: L_6674: {
        // RET
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6675: L_6675: {
        // BIT 3,C
        GBRT_COUNT_NATIVE(616);
        gb_bit(ctx, 3, ctx->c);
        ctx->pc = 0x6677;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6677: L_6677: {
        // JR Z,4
        GBRT_COUNT_NATIVE(616);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x667D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[616] && gb_rom_bank_of(ctx, 0x667D) == 0x03) goto L_667D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6679, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6679: L_6679: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(616);
        ctx->a = 0x04;
        ctx->pc = 0x667B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667B: L_667B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(616);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x667C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667C: L_667C: {
        // RET
        GBRT_COUNT_NATIVE(616);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x667D: L_667D: {
        // XOR A
        GBRT_COUNT_NATIVE(616);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x667E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667E: L_667E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(616);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x667F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667F: L_667F: {
        // RET
        GBRT_COUNT_NATIVE(616);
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
        GBRT_COUNT_NATIVE(617);
        ctx->e = 0x09;
        ctx->pc = 0x6688;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6688: L_6688: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(617);
        gbrt_timed_call(ctx, 0x2F74, 0x668B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x668B: L_668B: {
        // LD A,(0xDFB6)
        GBRT_COUNT_NATIVE(617);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB6, 16);
        ctx->pc = 0x668E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x668E: L_668E: {
        // AND A
        GBRT_COUNT_NATIVE(617);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x668F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x668F: L_668F: {
        // JR Z,4
        GBRT_COUNT_NATIVE(617);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6695, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[617] && gb_rom_bank_of(ctx, 0x6695) == 0x03) goto L_6695;
            return;
        }
        gbrt_timed_jump(ctx, 0x6691, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6691: L_6691: {
        // LD E,0x02
        GBRT_COUNT_NATIVE(617);
        ctx->e = 0x02;
        ctx->pc = 0x6693;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6693: L_6693: {
        // JR 26
        GBRT_COUNT_NATIVE(617);
        gbrt_timed_jump(ctx, 0x66AF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[617] && gb_rom_bank_of(ctx, 0x66AF) == 0x03) goto L_66AF;
        return;
    }
    case 0x6695: L_6695: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(617);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6696;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6696: L_6696: {
        // AND A
        GBRT_COUNT_NATIVE(617);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6697;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6697: L_6697: {
        // JR Z,4
        GBRT_COUNT_NATIVE(617);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x669D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[617] && gb_rom_bank_of(ctx, 0x669D) == 0x03) goto L_669D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6699, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6699: L_6699: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(617);
        ctx->e = 0x00;
        ctx->pc = 0x669B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669B: L_669B: {
        // JR 18
        GBRT_COUNT_NATIVE(617);
        gbrt_timed_jump(ctx, 0x66AF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[617] && gb_rom_bank_of(ctx, 0x66AF) == 0x03) goto L_66AF;
        return;
    }
    case 0x669D: L_669D: {
        // INC DE
        GBRT_COUNT_NATIVE(617);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x669E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669E: L_669E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(617);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x669F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669F: L_669F: {
        // AND 0x30
        GBRT_COUNT_NATIVE(617);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x66A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A1: L_66A1: {
        // SWAP A
        GBRT_COUNT_NATIVE(617);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x66A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A3: L_66A3: {
        // PUSH HL
        GBRT_COUNT_NATIVE(617);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x66A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A4: L_66A4: {
        // LD HL,0x66B4
        GBRT_COUNT_NATIVE(617);
        ctx->hl = 0x66B4;
        ctx->pc = 0x66A7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A7: L_66A7: {
        // ADD A,L
        GBRT_COUNT_NATIVE(617);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x66A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A8: L_66A8: {
        // LD L,A
        GBRT_COUNT_NATIVE(617);
        ctx->l = ctx->a;
        ctx->pc = 0x66A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A9: L_66A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(617);
        ctx->a = ctx->h;
        ctx->pc = 0x66AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AA: L_66AA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(617);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x66AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AC: L_66AC: {
        // LD H,A
        GBRT_COUNT_NATIVE(617);
        ctx->h = ctx->a;
        ctx->pc = 0x66AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AD: L_66AD: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(617);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x66AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AE: L_66AE: {
        // POP HL
        GBRT_COUNT_NATIVE(617);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AF: L_66AF: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(617);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x66B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B0: L_66B0: {
        // RET
        GBRT_COUNT_NATIVE(617);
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
        GBRT_COUNT_NATIVE(618);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x66BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BA: L_66BA: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(618);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x66BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BC: L_66BC: {
        // LD E,A
        GBRT_COUNT_NATIVE(618);
        ctx->e = ctx->a;
        ctx->pc = 0x66BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BD: L_66BD: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(618);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x66BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BF: L_66BF: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(618);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x66C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C1: L_66C1: {
        // LD D,A
        GBRT_COUNT_NATIVE(618);
        ctx->d = ctx->a;
        ctx->pc = 0x66C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C2: L_66C2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C3: L_66C3: {
        // AND A
        GBRT_COUNT_NATIVE(618);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x66C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C4: L_66C4: {
        // JR Z,7
        GBRT_COUNT_NATIVE(618);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[618] && gb_rom_bank_of(ctx, 0x66CD) == 0x03) goto L_66CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x66C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C6: L_66C6: {
        // DEC A
        GBRT_COUNT_NATIVE(618);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x66C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C7: L_66C7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C8: L_66C8: {
        // RET NZ
        GBRT_COUNT_NATIVE(618);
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
        GBRT_COUNT_NATIVE(618);
        ctx->a = 0x0B;
        ctx->pc = 0x66CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CB: L_66CB: {
        // RST 10H
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_rst(ctx, 0x0010, 0x66CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x66CC: L_66CC: {
        // RET
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x66CD: L_66CD: {
        // DEC DE
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x66CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CE: L_66CE: {
        // DEC DE
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x66CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CF: L_66CF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D0: L_66D0: {
        // AND 0xFB
        GBRT_COUNT_NATIVE(618);
        gb_and8(ctx, 0xFB);
        ctx->pc = 0x66D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D2: L_66D2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D3: L_66D3: {
        // PUSH HL
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x66D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D4: L_66D4: {
        // PUSH DE
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x66D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D5: L_66D5: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(618);
        ctx->d = 0x08;
        ctx->pc = 0x66D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D7: L_66D7: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_call(ctx, 0x33C5, 0x66DA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x66DA: L_66DA: {
        // POP DE
        GBRT_COUNT_NATIVE(618);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DB: L_66DB: {
        // POP HL
        GBRT_COUNT_NATIVE(618);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DC: L_66DC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x66DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DD: L_66DD: {
        // CP 0x80
        GBRT_COUNT_NATIVE(618);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x66DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DF: L_66DF: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(618);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[618] && gb_rom_bank_of(ctx, 0x66EA) == 0x03) goto L_66EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x66E1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E1: L_66E1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E2: L_66E2: {
        // OR 0x04
        GBRT_COUNT_NATIVE(618);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x66E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E4: L_66E4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E5: L_66E5: {
        // INC DE
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x66E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E6: L_66E6: {
        // INC DE
        GBRT_COUNT_NATIVE(618);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x66E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E7: L_66E7: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(618);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x66E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E9: L_66E9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(618);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x66EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66EA: L_66EA: {
        // RET
        GBRT_COUNT_NATIVE(618);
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
        GBRT_COUNT_NATIVE(619);
        ctx->e = 0x09;
        ctx->pc = 0x66ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66ED: L_66ED: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_call(ctx, 0x2F74, 0x66F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x66F0: L_66F0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(619);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x66F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F1: L_66F1: {
        // CP 0x01
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x66F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F3: L_66F3: {
        // JR Z,22
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x66F5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F5: L_66F5: {
        // CP 0x02
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x66F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F7: L_66F7: {
        // JR Z,21
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x670E) == 0x03) goto L_670E;
            return;
        }
        gbrt_timed_jump(ctx, 0x66F9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F9: L_66F9: {
        // CP 0x03
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x66FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FB: L_66FB: {
        // JR Z,14
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x66FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FD: L_66FD: {
        // CP 0x04
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x66FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FF: L_66FF: {
        // JR Z,16
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6711, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x6711) == 0x03) goto L_6711;
            return;
        }
        gbrt_timed_jump(ctx, 0x6701, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6701: L_6701: {
        // CP 0x05
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6703;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6703: L_6703: {
        // JR Z,15
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6714, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x6714) == 0x03) goto L_6714;
            return;
        }
        gbrt_timed_jump(ctx, 0x6705, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6705: L_6705: {
        // CP 0x06
        GBRT_COUNT_NATIVE(619);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x6707;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6707: L_6707: {
        // JR Z,2
        GBRT_COUNT_NATIVE(619);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x670B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[619] && gb_rom_bank_of(ctx, 0x670B) == 0x03) goto L_670B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6709, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6709: L_6709: {
        // JR 6
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_jump(ctx, 0x6711, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[619] && gb_rom_bank_of(ctx, 0x6711) == 0x03) goto L_6711;
        return;
    }
    case 0x670B: L_670B: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(619);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x670D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670D: L_670D: {
        // RET
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x670E: L_670E: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(619);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x6710;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6710: L_6710: {
        // RET
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6711: L_6711: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(619);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6713: L_6713: {
        // RET
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6714: L_6714: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(619);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6716: L_6716: {
        // LD L,A
        GBRT_COUNT_NATIVE(619);
        ctx->l = ctx->a;
        ctx->pc = 0x6717;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6717: L_6717: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(619);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6719;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6719: L_6719: {
        // LD H,A
        GBRT_COUNT_NATIVE(619);
        ctx->h = ctx->a;
        ctx->pc = 0x671A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x671A: L_671A: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(619);
        gbrt_timed_call(ctx, 0x3376, 0x671D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x671D: L_671D: {
        // RET
        GBRT_COUNT_NATIVE(619);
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
        GBRT_COUNT_NATIVE(620);
        ctx->e = 0x09;
        ctx->pc = 0x6728;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6728: L_6728: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(620);
        gbrt_timed_call(ctx, 0x2F74, 0x672B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x672B: L_672B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(620);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x672C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672C: L_672C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(620);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x672D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672D: L_672D: {
        // RET
        GBRT_COUNT_NATIVE(620);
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
        GBRT_COUNT_NATIVE(621);
        ctx->d = 0x08;
        ctx->pc = 0x6733;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6733: L_6733: {
        // JP 0x33A4
        GBRT_COUNT_NATIVE(621);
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
        GBRT_COUNT_NATIVE(622);
        ctx->e = 0x0C;
        ctx->pc = 0x6739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6739: L_6739: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_call(ctx, 0x2F74, 0x673C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x673C: L_673C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x673D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673D: L_673D: {
        // CP 0x02
        GBRT_COUNT_NATIVE(622);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x673F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673F: L_673F: {
        // RET NZ
        GBRT_COUNT_NATIVE(622);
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
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6741;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6741: L_6741: {
        // CP 0x03
        GBRT_COUNT_NATIVE(622);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6743: L_6743: {
        // JR Z,26
        GBRT_COUNT_NATIVE(622);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x675F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[622] && gb_rom_bank_of(ctx, 0x675F) == 0x03) goto L_675F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6745, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6745: L_6745: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(622);
        ctx->d = 0x08;
        ctx->pc = 0x6747;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6747: L_6747: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_call(ctx, 0x33C5, 0x674A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x674A: L_674A: {
        // RET
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x674B: L_674B: {
        // LD E,0x0C
        GBRT_COUNT_NATIVE(622);
        ctx->e = 0x0C;
        ctx->pc = 0x674D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674D: L_674D: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_call(ctx, 0x2F74, 0x6750);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6750: L_6750: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6751;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6751: L_6751: {
        // CP 0x02
        GBRT_COUNT_NATIVE(622);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6753;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6753: L_6753: {
        // RET NZ
        GBRT_COUNT_NATIVE(622);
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
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6755: L_6755: {
        // CP 0x02
        GBRT_COUNT_NATIVE(622);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6757;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6757: L_6757: {
        // JR Z,6
        GBRT_COUNT_NATIVE(622);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x675F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[622] && gb_rom_bank_of(ctx, 0x675F) == 0x03) goto L_675F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6759, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6759: L_6759: {
        // LD D,0x08
        GBRT_COUNT_NATIVE(622);
        ctx->d = 0x08;
        ctx->pc = 0x675B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675B: L_675B: {
        // CALL 0x33C5
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_call(ctx, 0x33C5, 0x675E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[49] && gb_rom_bank_of(ctx, 0x33C5) == 0x00) return func_33c5(ctx);
        return;
    }
    case 0x675E: L_675E: {
        // RET
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x675F: L_675F: {
        // LD A,E
        GBRT_COUNT_NATIVE(622);
        ctx->a = ctx->e;
        ctx->pc = 0x6760;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6760: L_6760: {
        // SUB 0x05
        GBRT_COUNT_NATIVE(622);
        gb_sub8(ctx, 0x05);
        ctx->pc = 0x6762;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6762: L_6762: {
        // LD E,A
        GBRT_COUNT_NATIVE(622);
        ctx->e = ctx->a;
        ctx->pc = 0x6763;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6763: L_6763: {
        // LD A,D
        GBRT_COUNT_NATIVE(622);
        ctx->a = ctx->d;
        ctx->pc = 0x6764;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6764: L_6764: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(622);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6766;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6766: L_6766: {
        // LD D,A
        GBRT_COUNT_NATIVE(622);
        ctx->d = ctx->a;
        ctx->pc = 0x6767;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6767: L_6767: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(622);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x6769;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6769: L_6769: {
        // AND 0x03
        GBRT_COUNT_NATIVE(622);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x676B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676B: L_676B: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(622);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6773, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[622] && gb_rom_bank_of(ctx, 0x6773) == 0x03) goto L_6773;
            return;
        }
        gbrt_timed_jump(ctx, 0x676D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676D: L_676D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x676E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676E: L_676E: {
        // OR 0x04
        GBRT_COUNT_NATIVE(622);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x6770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6770: L_6770: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6771;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6771: L_6771: {
        // JR 8
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_jump(ctx, 0x677B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[622] && gb_rom_bank_of(ctx, 0x677B) == 0x03) goto L_677B;
        return;
    }
    case 0x6773: L_6773: {
        // CP 0x02
        GBRT_COUNT_NATIVE(622);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6775;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6775: L_6775: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(622);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x677B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[622] && gb_rom_bank_of(ctx, 0x677B) == 0x03) goto L_677B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6777, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6777: L_6777: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6778;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6778: L_6778: {
        // AND 0x03
        GBRT_COUNT_NATIVE(622);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x677A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677A: L_677A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x677B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677B: L_677B: {
        // LD A,E
        GBRT_COUNT_NATIVE(622);
        ctx->a = ctx->e;
        ctx->pc = 0x677C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677C: L_677C: {
        // ADD A,0x05
        GBRT_COUNT_NATIVE(622);
        gb_add8(ctx, 0x05);
        ctx->pc = 0x677E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677E: L_677E: {
        // LD E,A
        GBRT_COUNT_NATIVE(622);
        ctx->e = ctx->a;
        ctx->pc = 0x677F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x677F: L_677F: {
        // LD A,D
        GBRT_COUNT_NATIVE(622);
        ctx->a = ctx->d;
        ctx->pc = 0x6780;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6780: L_6780: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(622);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6782;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6782: L_6782: {
        // LD D,A
        GBRT_COUNT_NATIVE(622);
        ctx->d = ctx->a;
        ctx->pc = 0x6783;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6783: L_6783: {
        // INC DE
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6784;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6784: L_6784: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6785;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6785: L_6785: {
        // DEC A
        GBRT_COUNT_NATIVE(622);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6786;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6786: L_6786: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(622);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6787: L_6787: {
        // RET NZ
        GBRT_COUNT_NATIVE(622);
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
        GBRT_COUNT_NATIVE(622);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x678A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678A: L_678A: {
        // LD L,A
        GBRT_COUNT_NATIVE(622);
        ctx->l = ctx->a;
        ctx->pc = 0x678B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678B: L_678B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(622);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x678D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678D: L_678D: {
        // LD H,A
        GBRT_COUNT_NATIVE(622);
        ctx->h = ctx->a;
        ctx->pc = 0x678E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x678E: L_678E: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(622);
        gbrt_timed_call(ctx, 0x3376, 0x6791);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x6791: L_6791: {
        // RET
        GBRT_COUNT_NATIVE(622);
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
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A4: L_67A4: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(623);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x67A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A6: L_67A6: {
        // LD L,A
        GBRT_COUNT_NATIVE(623);
        ctx->l = ctx->a;
        ctx->pc = 0x67A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A7: L_67A7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67A9: L_67A9: {
        // LD H,A
        GBRT_COUNT_NATIVE(623);
        ctx->h = ctx->a;
        ctx->pc = 0x67AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AA: L_67AA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(623);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x67AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AB: L_67AB: {
        // CP 0x03
        GBRT_COUNT_NATIVE(623);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x67AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67AD: L_67AD: {
        // RET NZ
        GBRT_COUNT_NATIVE(623);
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
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x67B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B0: L_67B0: {
        // AND 0x07
        GBRT_COUNT_NATIVE(623);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x67B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B2: L_67B2: {
        // RET NZ
        GBRT_COUNT_NATIVE(623);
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
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B5: L_67B5: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(623);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x67B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B7: L_67B7: {
        // LD L,A
        GBRT_COUNT_NATIVE(623);
        ctx->l = ctx->a;
        ctx->pc = 0x67B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67B8: L_67B8: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BA: L_67BA: {
        // LD H,A
        GBRT_COUNT_NATIVE(623);
        ctx->h = ctx->a;
        ctx->pc = 0x67BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BB: L_67BB: {
        // INC (HL)
        GBRT_COUNT_NATIVE(623);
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
        GBRT_COUNT_NATIVE(623);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x67BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BD: L_67BD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(623);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x67BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BE: L_67BE: {
        // ADD A,A
        GBRT_COUNT_NATIVE(623);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x67BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67BF: L_67BF: {
        // LD D,A
        GBRT_COUNT_NATIVE(623);
        ctx->d = ctx->a;
        ctx->pc = 0x67C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C0: L_67C0: {
        // CALL 0x3359
        GBRT_COUNT_NATIVE(623);
        gbrt_timed_call(ctx, 0x3359, 0x67C3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[22] && gb_rom_bank_of(ctx, 0x3359) == 0x00) return func_3359(ctx);
        return;
    }
    case 0x67C3: L_67C3: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(623);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x67C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C5: L_67C5: {
        // RET NZ
        GBRT_COUNT_NATIVE(623);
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
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x67C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C8: L_67C8: {
        // LD L,A
        GBRT_COUNT_NATIVE(623);
        ctx->l = ctx->a;
        ctx->pc = 0x67C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67C9: L_67C9: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(623);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x67CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CB: L_67CB: {
        // LD H,A
        GBRT_COUNT_NATIVE(623);
        ctx->h = ctx->a;
        ctx->pc = 0x67CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67CC: L_67CC: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(623);
        gbrt_timed_call(ctx, 0x3376, 0x67CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x67CF: L_67CF: {
        // RET
        GBRT_COUNT_NATIVE(623);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region test_object_at_player_y_region: bank 0x03, 14 instruction(s) in 1 routine(s):
//   test_object_at_player_y      0x7634-0x7649  reconstructed
// ---------------------------------------------------------------------------
void func_03_7634(gb_context* ctx) { test_object_at_player_y_region(ctx); }
static void test_object_at_player_y_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7634: L_7634: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(624);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7636;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7636: L_7636: {
        // LD H,A
        GBRT_COUNT_NATIVE(624);
        ctx->h = ctx->a;
        ctx->pc = 0x7637;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7637: L_7637: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(624);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7639;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7639: L_7639: {
        // LD L,A
        GBRT_COUNT_NATIVE(624);
        ctx->l = ctx->a;
        ctx->pc = 0x763A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763A: L_763A: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(624);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x763D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763D: L_763D: {
        // CP L
        GBRT_COUNT_NATIVE(624);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x763E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763E: L_763E: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(624);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7648, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[624] && gb_rom_bank_of(ctx, 0x7648) == 0x03) goto L_7648;
            return;
        }
        gbrt_timed_jump(ctx, 0x7640, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7640: L_7640: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(624);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x7643;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7643: L_7643: {
        // CP H
        GBRT_COUNT_NATIVE(624);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x7644;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7644: L_7644: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(624);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7648, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[624] && gb_rom_bank_of(ctx, 0x7648) == 0x03) goto L_7648;
            return;
        }
        gbrt_timed_jump(ctx, 0x7646, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7646: L_7646: {
        // AND A
        GBRT_COUNT_NATIVE(624);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7647;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7647: L_7647: {
        // RET
        GBRT_COUNT_NATIVE(624);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7648: L_7648: {
        // SCF
        GBRT_COUNT_NATIVE(624);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x7649;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7649: L_7649: {
        // RET
        GBRT_COUNT_NATIVE(624);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7648(gb_context* ctx) { test_object_at_player_y_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_player_contact_region: bank 0x03, 43 instruction(s) in 1 routine(s):
//   object_player_contact        0x764A-0x7694  reconstructed
// ---------------------------------------------------------------------------
void func_03_764a(gb_context* ctx) { object_player_contact_region(ctx); }
static void object_player_contact_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x764A: L_764A: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(625);
        ctx->c = 0x00;
        ctx->pc = 0x764C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764C: L_764C: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(625);
        gbrt_timed_call(ctx, 0x7634, 0x764F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x764F: L_764F: {
        // JR C,7
        GBRT_COUNT_NATIVE(625);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7658, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[625] && gb_rom_bank_of(ctx, 0x7658) == 0x03) goto L_7658;
            return;
        }
        gbrt_timed_jump(ctx, 0x7651, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7651: L_7651: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7653;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7653: L_7653: {
        // AND A
        GBRT_COUNT_NATIVE(625);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7654: L_7654: {
        // JR Z,2
        GBRT_COUNT_NATIVE(625);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7658, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[625] && gb_rom_bank_of(ctx, 0x7658) == 0x03) goto L_7658;
            return;
        }
        gbrt_timed_jump(ctx, 0x7656, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7656: L_7656: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(625);
        ctx->c = 0x01;
        ctx->pc = 0x7658;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7658: L_7658: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x765A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765A: L_765A: {
        // LD H,A
        GBRT_COUNT_NATIVE(625);
        ctx->h = ctx->a;
        ctx->pc = 0x765B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765B: L_765B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x765D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765D: L_765D: {
        // LD L,A
        GBRT_COUNT_NATIVE(625);
        ctx->l = ctx->a;
        ctx->pc = 0x765E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765E: L_765E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7660;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7660: L_7660: {
        // SUB L
        GBRT_COUNT_NATIVE(625);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x7661;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7661: L_7661: {
        // LD E,A
        GBRT_COUNT_NATIVE(625);
        ctx->e = ctx->a;
        ctx->pc = 0x7662;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7662: L_7662: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7664;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7664: L_7664: {
        // SBC A,H
        GBRT_COUNT_NATIVE(625);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x7665;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7665: L_7665: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(625);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7667;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7667: L_7667: {
        // LD A,E
        GBRT_COUNT_NATIVE(625);
        ctx->a = ctx->e;
        ctx->pc = 0x7668;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7668: L_7668: {
        // JR Z,18
        GBRT_COUNT_NATIVE(625);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x767C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[625] && gb_rom_bank_of(ctx, 0x767C) == 0x03) goto L_767C;
            return;
        }
        gbrt_timed_jump(ctx, 0x766A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766A: L_766A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(625);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x766B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766B: L_766B: {
        // LD A,C
        GBRT_COUNT_NATIVE(625);
        ctx->a = ctx->c;
        ctx->pc = 0x766C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766C: L_766C: {
        // CP 0x00
        GBRT_COUNT_NATIVE(625);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x766E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766E: L_766E: {
        // JR Z,9
        GBRT_COUNT_NATIVE(625);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7679, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[625] && gb_rom_bank_of(ctx, 0x7679) == 0x03) goto L_7679;
            return;
        }
        gbrt_timed_jump(ctx, 0x7670, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7670: L_7670: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7672: L_7672: {
        // LD L,A
        GBRT_COUNT_NATIVE(625);
        ctx->l = ctx->a;
        ctx->pc = 0x7673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7673: L_7673: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7675;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7675: L_7675: {
        // LD H,A
        GBRT_COUNT_NATIVE(625);
        ctx->h = ctx->a;
        ctx->pc = 0x7676;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7676: L_7676: {
        // CALL 0x6F48
        GBRT_COUNT_NATIVE(625);
        gbrt_timed_call(ctx, 0x6F48, 0x7679);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[675] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) return func_03_6f48(ctx);
        return;
    }
    case 0x7679: L_7679: {
        // POP AF
        GBRT_COUNT_NATIVE(625);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x767A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767A: L_767A: {
        // CPL
        GBRT_COUNT_NATIVE(625);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x767B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767B: L_767B: {
        // INC A
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x767C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767C: L_767C: {
        // CP 0x10
        GBRT_COUNT_NATIVE(625);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x767E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767E: L_767E: {
        // RET NC
        GBRT_COUNT_NATIVE(625);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x767F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767F: L_767F: {
        // CALL 0x7634
        GBRT_COUNT_NATIVE(625);
        gbrt_timed_call(ctx, 0x7634, 0x7682);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[624] && gb_rom_bank_of(ctx, 0x7634) == 0x03) return func_03_7634(ctx);
        return;
    }
    case 0x7682: L_7682: {
        // JR NC,6
        GBRT_COUNT_NATIVE(625);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x768A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[625] && gb_rom_bank_of(ctx, 0x768A) == 0x03) goto L_768A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7684, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7684: L_7684: {
        // LD A,0x81
        GBRT_COUNT_NATIVE(625);
        ctx->a = 0x81;
        ctx->pc = 0x7686;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7686: L_7686: {
        // LD (0xC2EA),A
        GBRT_COUNT_NATIVE(625);
        gb_timed_fast_write8(ctx, 0xC2EA, ctx->a, 16);
        ctx->pc = 0x7689;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7689: L_7689: {
        // RET
        GBRT_COUNT_NATIVE(625);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x768A: L_768A: {
        // LD A,(0xDF7A)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7A, 16);
        ctx->pc = 0x768D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768D: L_768D: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(625);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x768F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768F: L_768F: {
        // LD A,(0xDF7B)
        GBRT_COUNT_NATIVE(625);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7B, 16);
        ctx->pc = 0x7692;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7692: L_7692: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(625);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x7694;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7694: L_7694: {
        // RET
        GBRT_COUNT_NATIVE(625);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7658(gb_context* ctx) { object_player_contact_region(ctx); }
void func_03_7679(gb_context* ctx) { object_player_contact_region(ctx); }
void func_03_767c(gb_context* ctx) { object_player_contact_region(ctx); }
void func_03_768a(gb_context* ctx) { object_player_contact_region(ctx); }

// ---------------------------------------------------------------------------
// Region print_variant_text: bank 0x03, 16 instruction(s) in 1 routine(s):
//   print_variant_text           0x7A20-0x7A35  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a20(gb_context* ctx) { print_variant_text(ctx); }
static void print_variant_text(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A20: L_7A20: {
        // ADD A,A
        GBRT_COUNT_NATIVE(626);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7A21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A21: L_7A21: {
        // ADD A,L
        GBRT_COUNT_NATIVE(626);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x7A22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A22: L_7A22: {
        // LD L,A
        GBRT_COUNT_NATIVE(626);
        ctx->l = ctx->a;
        ctx->pc = 0x7A23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A23: L_7A23: {
        // JR NC,1
        GBRT_COUNT_NATIVE(626);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7A26, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[626] && gb_rom_bank_of(ctx, 0x7A26) == 0x03) goto L_7A26;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A25, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A25: L_7A25: {
        // INC H
        GBRT_COUNT_NATIVE(626);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x7A26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A26: L_7A26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(626);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7A27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A27: L_7A27: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(626);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7A28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A28: L_7A28: {
        // LD L,A
        GBRT_COUNT_NATIVE(626);
        ctx->l = ctx->a;
        ctx->pc = 0x7A29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A29: L_7A29: {
        // LD A,(0xDEF6)
        GBRT_COUNT_NATIVE(626);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF6, 16);
        ctx->pc = 0x7A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2C: L_7A2C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(626);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7A2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2D: L_7A2D: {
        // ADD A,L
        GBRT_COUNT_NATIVE(626);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x7A2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2E: L_7A2E: {
        // LD L,A
        GBRT_COUNT_NATIVE(626);
        ctx->l = ctx->a;
        ctx->pc = 0x7A2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2F: L_7A2F: {
        // JR NC,1
        GBRT_COUNT_NATIVE(626);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7A32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[626] && gb_rom_bank_of(ctx, 0x7A32) == 0x03) goto L_7A32;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A31: L_7A31: {
        // INC H
        GBRT_COUNT_NATIVE(626);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x7A32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A32: L_7A32: {
        // CALL 0x3910
        GBRT_COUNT_NATIVE(626);
        gbrt_timed_call(ctx, 0x3910, 0x7A35);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[118] && gb_rom_bank_of(ctx, 0x3910) == 0x00) return func_3910(ctx);
        return;
    }
    case 0x7A35: L_7A35: {
        // RET
        GBRT_COUNT_NATIVE(626);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7a26(gb_context* ctx) { print_variant_text(ctx); }
void func_03_7a32(gb_context* ctx) { print_variant_text(ctx); }

// ---------------------------------------------------------------------------
// Region print_padded_name: bank 0x03, 19 instruction(s) in 1 routine(s):
//   print_padded_name            0x7A36-0x7A51  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a36(gb_context* ctx) { print_padded_name(ctx); }
static void print_padded_name(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A36: L_7A36: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(627);
        ctx->b = 0x00;
        ctx->pc = 0x7A38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A38: L_7A38: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(627);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7A39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A39: L_7A39: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(627);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7A3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3B: L_7A3B: {
        // JR Z,7
        GBRT_COUNT_NATIVE(627);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A44, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[627] && gb_rom_bank_of(ctx, 0x7A44) == 0x03) goto L_7A44;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A3D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3D: L_7A3D: {
        // ADD A,0x9D
        GBRT_COUNT_NATIVE(627);
        gb_add8(ctx, 0x9D);
        ctx->pc = 0x7A3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3F: L_7A3F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(627);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7A40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A40: L_7A40: {
        // INC DE
        GBRT_COUNT_NATIVE(627);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A41: L_7A41: {
        // INC B
        GBRT_COUNT_NATIVE(627);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x7A42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A42: L_7A42: {
        // JR -12
        GBRT_COUNT_NATIVE(627);
        gbrt_timed_jump(ctx, 0x7A38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[627] && gb_rom_bank_of(ctx, 0x7A38) == 0x03) goto L_7A38;
        return;
    }
    case 0x7A44: L_7A44: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(627);
        ctx->a = 0x12;
        ctx->pc = 0x7A46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A46: L_7A46: {
        // SUB B
        GBRT_COUNT_NATIVE(627);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x7A47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A47: L_7A47: {
        // JR Z,8
        GBRT_COUNT_NATIVE(627);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[627] && gb_rom_bank_of(ctx, 0x7A51) == 0x03) goto L_7A51;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A49, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A49: L_7A49: {
        // LD B,A
        GBRT_COUNT_NATIVE(627);
        ctx->b = ctx->a;
        ctx->pc = 0x7A4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A4A: L_7A4A: {
        // LD A,0xBD
        GBRT_COUNT_NATIVE(627);
        ctx->a = 0xBD;
        ctx->pc = 0x7A4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A4C: L_7A4C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(627);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7A4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A4D: L_7A4D: {
        // INC DE
        GBRT_COUNT_NATIVE(627);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7A4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A4E: L_7A4E: {
        // DEC B
        GBRT_COUNT_NATIVE(627);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7A4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A4F: L_7A4F: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(627);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[627] && gb_rom_bank_of(ctx, 0x7A4C) == 0x03) goto L_7A4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A51, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A51: L_7A51: {
        // RET
        GBRT_COUNT_NATIVE(627);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7a38(gb_context* ctx) { print_padded_name(ctx); }
void func_03_7a44(gb_context* ctx) { print_padded_name(ctx); }
void func_03_7a47(gb_context* ctx) { print_padded_name(ctx); }
void func_03_7a4c(gb_context* ctx) { print_padded_name(ctx); }
void func_03_7a4f(gb_context* ctx) { print_padded_name(ctx); }
void func_03_7a51(gb_context* ctx) { print_padded_name(ctx); }

// ---------------------------------------------------------------------------
// Region start_item_handler: bank 0x03, 17 instruction(s) in 1 routine(s):
//   start_item_handler           0x7A52-0x7A70  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a52(gb_context* ctx) { start_item_handler(ctx); }
static void start_item_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A52: L_7A52: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(628);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x7A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A54: L_7A54: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(628);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x7A56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A56: L_7A56: {
        // JR Z,11
        GBRT_COUNT_NATIVE(628);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[628] && gb_rom_bank_of(ctx, 0x7A63) == 0x03) goto L_7A63;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A58, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A58: L_7A58: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(628);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7A5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A5A: L_7A5A: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(628);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7A5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A5C: L_7A5C: {
        // RET Z
        GBRT_COUNT_NATIVE(628);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A5D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A5D: L_7A5D: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(628);
        ctx->a = 0x03;
        ctx->pc = 0x7A5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A5F: L_7A5F: {
        // LD (0xDED6),A
        GBRT_COUNT_NATIVE(628);
        gb_timed_fast_write8(ctx, 0xDED6, ctx->a, 16);
        ctx->pc = 0x7A62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A62: L_7A62: {
        // RET
        GBRT_COUNT_NATIVE(628);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7A63: L_7A63: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(628);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7A65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A65: L_7A65: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(628);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7A67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A67: L_7A67: {
        // RET Z
        GBRT_COUNT_NATIVE(628);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A68: L_7A68: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(628);
        ctx->a = 0x06;
        ctx->pc = 0x7A6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A6A: L_7A6A: {
        // RST 10H
        GBRT_COUNT_NATIVE(628);
        gbrt_timed_rst(ctx, 0x0010, 0x7A6B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7A6B: L_7A6B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(628);
        ctx->a = 0x01;
        ctx->pc = 0x7A6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A6D: L_7A6D: {
        // LD (0xDED6),A
        GBRT_COUNT_NATIVE(628);
        gb_timed_fast_write8(ctx, 0xDED6, ctx->a, 16);
        ctx->pc = 0x7A70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A70: L_7A70: {
        // RET
        GBRT_COUNT_NATIVE(628);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7a5f(gb_context* ctx) { start_item_handler(ctx); }
void func_03_7a63(gb_context* ctx) { start_item_handler(ctx); }

// ---------------------------------------------------------------------------
// Region password_item_handler: bank 0x03, 8 instruction(s) in 1 routine(s):
//   password_item_handler        0x7A71-0x7A7E  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a71(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A71: L_7A71: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(629);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A73: L_7A73: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(629);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7A75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A75: L_7A75: {
        // RET Z
        GBRT_COUNT_NATIVE(629);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A76, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A76: L_7A76: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(629);
        ctx->a = 0x06;
        ctx->pc = 0x7A78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A78: L_7A78: {
        // RST 10H
        GBRT_COUNT_NATIVE(629);
        gbrt_timed_rst(ctx, 0x0010, 0x7A79);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7A79: L_7A79: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(629);
        ctx->a = 0x02;
        ctx->pc = 0x7A7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A7B: L_7A7B: {
        // LD (0xDED6),A
        GBRT_COUNT_NATIVE(629);
        gb_timed_fast_write8(ctx, 0xDED6, ctx->a, 16);
        ctx->pc = 0x7A7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A7E: L_7A7E: {
        // RET
        GBRT_COUNT_NATIVE(629);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region music_switch_item_handler: bank 0x03, 5 instruction(s) in 1 routine(s):
//   music_switch_item_handler    0x7A7F-0x7A8A  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a7f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A7F: L_7A7F: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(630);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED8, 16);
        ctx->pc = 0x7A82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A82: L_7A82: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(630);
        ctx->b = 0x02;
        ctx->pc = 0x7A84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A84: L_7A84: {
        // CALL 0x7AFB
        GBRT_COUNT_NATIVE(630);
        gbrt_timed_call(ctx, 0x7AFB, 0x7A87);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[634] && gb_rom_bank_of(ctx, 0x7AFB) == 0x03) return func_03_7afb(ctx);
        return;
    }
    case 0x7A87: L_7A87: {
        // LD (0xDED8),A
        GBRT_COUNT_NATIVE(630);
        gb_timed_fast_write8(ctx, 0xDED8, ctx->a, 16);
        ctx->pc = 0x7A8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A8A: L_7A8A: {
        // RET
        GBRT_COUNT_NATIVE(630);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region difficulty_item_handler: bank 0x03, 17 instruction(s) in 1 routine(s):
//   difficulty_item_handler      0x7A8B-0x7AA4  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a8b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A8B: L_7A8B: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(631);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x7A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A8E: L_7A8E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(631);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7A8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A8F: L_7A8F: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(631);
        ctx->b = 0x03;
        ctx->pc = 0x7A91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A91: L_7A91: {
        // CALL 0x7AFB
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_call(ctx, 0x7AFB, 0x7A94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[634] && gb_rom_bank_of(ctx, 0x7AFB) == 0x03) return func_03_7afb(ctx);
        return;
    }
    case 0x7A94: L_7A94: {
        // LD (0xDED9),A
        GBRT_COUNT_NATIVE(631);
        gb_timed_fast_write8(ctx, 0xDED9, ctx->a, 16);
        ctx->pc = 0x7A97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A97: L_7A97: {
        // LD C,A
        GBRT_COUNT_NATIVE(631);
        ctx->c = ctx->a;
        ctx->pc = 0x7A98;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A98: L_7A98: {
        // POP AF
        GBRT_COUNT_NATIVE(631);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A99: L_7A99: {
        // CP C
        GBRT_COUNT_NATIVE(631);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x7A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A9A: L_7A9A: {
        // RET Z
        GBRT_COUNT_NATIVE(631);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A9B: L_7A9B: {
        // XOR A
        GBRT_COUNT_NATIVE(631);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7A9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A9C: L_7A9C: {
        // LD HL,0xDEE1
        GBRT_COUNT_NATIVE(631);
        ctx->hl = 0xDEE1;
        ctx->pc = 0x7A9F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A9F: L_7A9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA0: L_7AA0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA1: L_7AA1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA2: L_7AA2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA3: L_7AA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA4: L_7AA4: {
        // RET
        GBRT_COUNT_NATIVE(631);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region music_test_item_handler: bank 0x03, 32 instruction(s) in 1 routine(s):
//   music_test_item_handler      0x7AA5-0x7ADC  reconstructed
// ---------------------------------------------------------------------------
void func_03_7aa5(gb_context* ctx) { music_test_item_handler(ctx); }
static void music_test_item_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7AA5: L_7AA5: {
        // LD A,(0xDEDA)
        GBRT_COUNT_NATIVE(632);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDA, 16);
        ctx->pc = 0x7AA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AA8: L_7AA8: {
        // LD B,0x0E
        GBRT_COUNT_NATIVE(632);
        ctx->b = 0x0E;
        ctx->pc = 0x7AAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AAA: L_7AAA: {
        // CALL 0x7AFB
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_call(ctx, 0x7AFB, 0x7AAD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[634] && gb_rom_bank_of(ctx, 0x7AFB) == 0x03) return func_03_7afb(ctx);
        return;
    }
    case 0x7AAD: L_7AAD: {
        // LD (0xDEDA),A
        GBRT_COUNT_NATIVE(632);
        gb_timed_fast_write8(ctx, 0xDEDA, ctx->a, 16);
        ctx->pc = 0x7AB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB0: L_7AB0: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(632);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB3: L_7AB3: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(632);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x7AB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB5: L_7AB5: {
        // RET Z
        GBRT_COUNT_NATIVE(632);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7AB6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB6: L_7AB6: {
        // PUSH HL
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB7: L_7AB7: {
        // PUSH DE
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB8: L_7AB8: {
        // PUSH BC
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7AB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AB9: L_7AB9: {
        // LD A,(0xDEDA)
        GBRT_COUNT_NATIVE(632);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDA, 16);
        ctx->pc = 0x7ABC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABC: L_7ABC: {
        // LD L,A
        GBRT_COUNT_NATIVE(632);
        ctx->l = ctx->a;
        ctx->pc = 0x7ABD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABD: L_7ABD: {
        // ADD A,A
        GBRT_COUNT_NATIVE(632);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7ABE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABE: L_7ABE: {
        // ADD A,L
        GBRT_COUNT_NATIVE(632);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x7ABF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ABF: L_7ABF: {
        // LD E,A
        GBRT_COUNT_NATIVE(632);
        ctx->e = ctx->a;
        ctx->pc = 0x7AC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC0: L_7AC0: {
        // LD A,0x65
        GBRT_COUNT_NATIVE(632);
        ctx->a = 0x65;
        ctx->pc = 0x7AC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC2: L_7AC2: {
        // ADD A,E
        GBRT_COUNT_NATIVE(632);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x7AC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC3: L_7AC3: {
        // LD E,A
        GBRT_COUNT_NATIVE(632);
        ctx->e = ctx->a;
        ctx->pc = 0x7AC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC4: L_7AC4: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(632);
        ctx->a = 0x40;
        ctx->pc = 0x7AC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC6: L_7AC6: {
        // LD D,A
        GBRT_COUNT_NATIVE(632);
        ctx->d = ctx->a;
        ctx->pc = 0x7AC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AC7: L_7AC7: {
        // LD A,(0xC2E3)
        GBRT_COUNT_NATIVE(632);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2E3, 16);
        ctx->pc = 0x7ACA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ACA: L_7ACA: {
        // CP E
        GBRT_COUNT_NATIVE(632);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7ACB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ACB: L_7ACB: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(632);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7AD6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[632] && gb_rom_bank_of(ctx, 0x7AD6) == 0x03) goto L_7AD6;
            return;
        }
        gbrt_timed_jump(ctx, 0x7ACD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ACD: L_7ACD: {
        // LD A,(0xC2E4)
        GBRT_COUNT_NATIVE(632);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2E4, 16);
        ctx->pc = 0x7AD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD0: L_7AD0: {
        // CP D
        GBRT_COUNT_NATIVE(632);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7AD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD1: L_7AD1: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(632);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7AD6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[632] && gb_rom_bank_of(ctx, 0x7AD6) == 0x03) goto L_7AD6;
            return;
        }
        gbrt_timed_jump(ctx, 0x7AD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD3: L_7AD3: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(632);
        ctx->de = 0x4053;
        ctx->pc = 0x7AD6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AD6: L_7AD6: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_call(ctx, 0x3FC1, 0x7AD9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7AD9: L_7AD9: {
        // POP BC
        GBRT_COUNT_NATIVE(632);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7ADA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ADA: L_7ADA: {
        // POP DE
        GBRT_COUNT_NATIVE(632);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7ADB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ADB: L_7ADB: {
        // POP HL
        GBRT_COUNT_NATIVE(632);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ADC: L_7ADC: {
        // RET
        GBRT_COUNT_NATIVE(632);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7ab0(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7ab7(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7ac0(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7ac2(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7acb(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7ad1(gb_context* ctx) { music_test_item_handler(ctx); }
void func_03_7ad6(gb_context* ctx) { music_test_item_handler(ctx); }

// ---------------------------------------------------------------------------
// Region sound_test_item_handler: bank 0x03, 18 instruction(s) in 1 routine(s):
//   sound_test_item_handler      0x7ADD-0x7AFA  reconstructed
// ---------------------------------------------------------------------------
void func_03_7add(gb_context* ctx) { sound_test_item_handler(ctx); }
static void sound_test_item_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7ADD: L_7ADD: {
        // LD A,(0xDEDB)
        GBRT_COUNT_NATIVE(633);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDB, 16);
        ctx->pc = 0x7AE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE0: L_7AE0: {
        // LD B,0x15
        GBRT_COUNT_NATIVE(633);
        ctx->b = 0x15;
        ctx->pc = 0x7AE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE2: L_7AE2: {
        // CALL 0x7AFB
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_call(ctx, 0x7AFB, 0x7AE5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[634] && gb_rom_bank_of(ctx, 0x7AFB) == 0x03) return func_03_7afb(ctx);
        return;
    }
    case 0x7AE5: L_7AE5: {
        // LD (0xDEDB),A
        GBRT_COUNT_NATIVE(633);
        gb_timed_fast_write8(ctx, 0xDEDB, ctx->a, 16);
        ctx->pc = 0x7AE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE8: L_7AE8: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(633);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7AEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEB: L_7AEB: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(633);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x7AED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AED: L_7AED: {
        // RET Z
        GBRT_COUNT_NATIVE(633);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7AEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEE: L_7AEE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEF: L_7AEF: {
        // PUSH DE
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7AF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF0: L_7AF0: {
        // PUSH BC
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF1: L_7AF1: {
        // LD HL,0xDEDB
        GBRT_COUNT_NATIVE(633);
        ctx->hl = 0xDEDB;
        ctx->pc = 0x7AF4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF4: L_7AF4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(633);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7AF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF5: L_7AF5: {
        // INC A
        GBRT_COUNT_NATIVE(633);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7AF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF6: L_7AF6: {
        // RST 10H
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_rst(ctx, 0x0010, 0x7AF7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7AF7: L_7AF7: {
        // POP BC
        GBRT_COUNT_NATIVE(633);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7AF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF8: L_7AF8: {
        // POP DE
        GBRT_COUNT_NATIVE(633);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF9: L_7AF9: {
        // POP HL
        GBRT_COUNT_NATIVE(633);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFA: L_7AFA: {
        // RET
        GBRT_COUNT_NATIVE(633);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7ae5(gb_context* ctx) { sound_test_item_handler(ctx); }
void func_03_7afa(gb_context* ctx) { sound_test_item_handler(ctx); }

// ---------------------------------------------------------------------------
// Region step_option_value: bank 0x03, 20 instruction(s) in 1 routine(s):
//   step_option_value            0x7AFB-0x7B22  reconstructed
// ---------------------------------------------------------------------------
void func_03_7afb(gb_context* ctx) { step_option_value(ctx); }
static void step_option_value(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7AFB: L_7AFB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(634);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7AFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFC: L_7AFC: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(634);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFE: L_7AFE: {
        // LD C,A
        GBRT_COUNT_NATIVE(634);
        ctx->c = ctx->a;
        ctx->pc = 0x7AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFF: L_7AFF: {
        // POP AF
        GBRT_COUNT_NATIVE(634);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7B00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B00: L_7B00: {
        // BIT 5,C
        GBRT_COUNT_NATIVE(634);
        gb_bit(ctx, 5, ctx->c);
        ctx->pc = 0x7B02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B02: L_7B02: {
        // JR Z,5
        GBRT_COUNT_NATIVE(634);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B09, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B09) == 0x03) goto L_7B09;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B04: L_7B04: {
        // CALL 0x7B25
        GBRT_COUNT_NATIVE(634);
        gbrt_timed_call(ctx, 0x7B25, 0x7B07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[635] && gb_rom_bank_of(ctx, 0x7B25) == 0x03) return func_03_7b25(ctx);
        return;
    }
    case 0x7B07: L_7B07: {
        // JR NC,25
        GBRT_COUNT_NATIVE(634);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7B22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B22) == 0x03) goto L_7B22;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B09: L_7B09: {
        // BIT 1,C
        GBRT_COUNT_NATIVE(634);
        gb_bit(ctx, 1, ctx->c);
        ctx->pc = 0x7B0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0B: L_7B0B: {
        // JR Z,5
        GBRT_COUNT_NATIVE(634);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B12, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B12) == 0x03) goto L_7B12;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0D: L_7B0D: {
        // CALL 0x7B25
        GBRT_COUNT_NATIVE(634);
        gbrt_timed_call(ctx, 0x7B25, 0x7B10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[635] && gb_rom_bank_of(ctx, 0x7B25) == 0x03) return func_03_7b25(ctx);
        return;
    }
    case 0x7B10: L_7B10: {
        // JR NC,16
        GBRT_COUNT_NATIVE(634);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7B22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B22) == 0x03) goto L_7B22;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B12: L_7B12: {
        // BIT 4,C
        GBRT_COUNT_NATIVE(634);
        gb_bit(ctx, 4, ctx->c);
        ctx->pc = 0x7B14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B14: L_7B14: {
        // JR Z,5
        GBRT_COUNT_NATIVE(634);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B1B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B1B) == 0x03) goto L_7B1B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B16, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B16: L_7B16: {
        // CALL 0x7B2D
        GBRT_COUNT_NATIVE(634);
        gbrt_timed_call(ctx, 0x7B2D, 0x7B19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[636] && gb_rom_bank_of(ctx, 0x7B2D) == 0x03) return func_03_7b2d(ctx);
        return;
    }
    case 0x7B19: L_7B19: {
        // JR NC,7
        GBRT_COUNT_NATIVE(634);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7B22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B22) == 0x03) goto L_7B22;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1B: L_7B1B: {
        // BIT 0,C
        GBRT_COUNT_NATIVE(634);
        gb_bit(ctx, 0, ctx->c);
        ctx->pc = 0x7B1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1D: L_7B1D: {
        // JR Z,3
        GBRT_COUNT_NATIVE(634);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[634] && gb_rom_bank_of(ctx, 0x7B22) == 0x03) goto L_7B22;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1F: L_7B1F: {
        // CALL 0x7B2D
        GBRT_COUNT_NATIVE(634);
        gbrt_timed_call(ctx, 0x7B2D, 0x7B22);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[636] && gb_rom_bank_of(ctx, 0x7B2D) == 0x03) return func_03_7b2d(ctx);
        return;
    }
    case 0x7B22: L_7B22: {
        // RET
        GBRT_COUNT_NATIVE(634);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7b00(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b04(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b07(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b09(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b12(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b14(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b1b(gb_context* ctx) { step_option_value(ctx); }
void func_03_7b22(gb_context* ctx) { step_option_value(ctx); }

// ---------------------------------------------------------------------------
// Region step_clamped: bank 0x03, 18 instruction(s) in 2 routine(s):
//   decrement_clamped            0x7B25-0x7B2C  reconstructed
//   increment_clamped            0x7B2D-0x7B3A  reconstructed
// ---------------------------------------------------------------------------
void func_03_7b25(gb_context* ctx) { step_clamped(ctx); }
static void step_clamped(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B25: L_7B25: {
        // DEC A
        GBRT_COUNT_NATIVE(635);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B26: L_7B26: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(635);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7B28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B28: L_7B28: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(635);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B34, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[636] && gb_rom_bank_of(ctx, 0x7B34) == 0x03) goto L_7B34;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2A: L_7B2A: {
        // INC A
        GBRT_COUNT_NATIVE(635);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2B: L_7B2B: {
        // SCF
        GBRT_COUNT_NATIVE(635);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x7B2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2C: L_7B2C: {
        // RET
        GBRT_COUNT_NATIVE(635);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B2D: L_7B2D: {
        // INC A
        GBRT_COUNT_NATIVE(636);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2E: L_7B2E: {
        // CP B
        GBRT_COUNT_NATIVE(636);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x7B2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2F: L_7B2F: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(636);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B34, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[636] && gb_rom_bank_of(ctx, 0x7B34) == 0x03) goto L_7B34;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B31: L_7B31: {
        // DEC A
        GBRT_COUNT_NATIVE(636);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7B32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B32: L_7B32: {
        // SCF
        GBRT_COUNT_NATIVE(636);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x7B33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B33: L_7B33: {
        // RET
        GBRT_COUNT_NATIVE(636);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B34: L_7B34: {
        // PUSH AF
        GBRT_COUNT_NATIVE(636);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B35: L_7B35: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(636);
        ctx->a = 0x05;
        ctx->pc = 0x7B37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B37: L_7B37: {
        // RST 10H
        GBRT_COUNT_NATIVE(636);
        gbrt_timed_rst(ctx, 0x0010, 0x7B38);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7B38: L_7B38: {
        // POP AF
        GBRT_COUNT_NATIVE(636);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7B39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B39: L_7B39: {
        // AND A
        GBRT_COUNT_NATIVE(636);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7B3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3A: L_7B3A: {
        // RET
        GBRT_COUNT_NATIVE(636);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7b2d(gb_context* ctx) { step_clamped(ctx); }
void func_03_7b34(gb_context* ctx) { step_clamped(ctx); }

// ---------------------------------------------------------------------------
// Region select_item_record: bank 0x03, 8 instruction(s) in 1 routine(s):
//   select_item_record           0x7B3B-0x7B48  reconstructed
// ---------------------------------------------------------------------------
void func_03_7b3b(gb_context* ctx) { select_item_record(ctx); }
static void select_item_record(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B3B: L_7B3B: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(637);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7B3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3E: L_7B3E: {
        // AND A
        GBRT_COUNT_NATIVE(637);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7B3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3F: L_7B3F: {
        // RET Z
        GBRT_COUNT_NATIVE(637);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7B40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B40: L_7B40: {
        // LD DE,0x0008
        GBRT_COUNT_NATIVE(637);
        ctx->de = 0x0008;
        ctx->pc = 0x7B43;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B43: L_7B43: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(637);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7B44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B44: L_7B44: {
        // DEC A
        GBRT_COUNT_NATIVE(637);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B45: L_7B45: {
        // JP NZ,0x7B43
        GBRT_COUNT_NATIVE(637);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B43, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[637] && gb_rom_bank_of(ctx, 0x7B43) == 0x03) goto L_7B43;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B48, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B48: L_7B48: {
        // RET
        GBRT_COUNT_NATIVE(637);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7b43(gb_context* ctx) { select_item_record(ctx); }

// ---------------------------------------------------------------------------
// Region options_menu_region: bank 0x03, 32 instruction(s) in 2 routine(s):
//   options_menu                 0x77AE-0x77BE  reconstructed
//   step_menu_cursor_vertical    0x7822-0x7849  reconstructed
// ---------------------------------------------------------------------------
void func_03_77ae(gb_context* ctx) { options_menu_region(ctx); }
static void options_menu_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x77AE: L_77AE: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(638);
        ctx->a = 0x05;
        ctx->pc = 0x77B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B0: L_77B0: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(638);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x77B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B3: L_77B3: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(638);
        ctx->b = 0x04;
        ctx->pc = 0x77B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B5: L_77B5: {
        // LD HL,0x7728
        GBRT_COUNT_NATIVE(638);
        ctx->hl = 0x7728;
        ctx->pc = 0x77B8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B8: L_77B8: {
        // CALL 0x78CD
        GBRT_COUNT_NATIVE(638);
        gbrt_timed_call(ctx, 0x78CD, 0x77BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[643] && gb_rom_bank_of(ctx, 0x78CD) == 0x03) return func_03_78cd(ctx);
        return;
    }
    case 0x77BB: L_77BB: {
        // CALL 0x77D6
        GBRT_COUNT_NATIVE(638);
        gbrt_timed_call(ctx, 0x77D6, 0x77BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[641] && gb_rom_bank_of(ctx, 0x77D6) == 0x03) return func_03_77d6(ctx);
        return;
    }
    case 0x77BE: L_77BE: {
        // RET
        GBRT_COUNT_NATIVE(638);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7822: L_7822: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(639);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7824;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7824: L_7824: {
        // LD C,A
        GBRT_COUNT_NATIVE(639);
        ctx->c = ctx->a;
        ctx->pc = 0x7825;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7825: L_7825: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(639);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7828;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7828: L_7828: {
        // LD L,A
        GBRT_COUNT_NATIVE(639);
        ctx->l = ctx->a;
        ctx->pc = 0x7829;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7829: L_7829: {
        // BIT 2,C
        GBRT_COUNT_NATIVE(639);
        gb_bit(ctx, 2, ctx->c);
        ctx->pc = 0x782B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x782B: L_782B: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(639);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7831, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[639] && gb_rom_bank_of(ctx, 0x7831) == 0x03) goto L_7831;
            return;
        }
        gbrt_timed_jump(ctx, 0x782D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x782D: L_782D: {
        // BIT 7,C
        GBRT_COUNT_NATIVE(639);
        gb_bit(ctx, 7, ctx->c);
        ctx->pc = 0x782F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x782F: L_782F: {
        // JR Z,5
        GBRT_COUNT_NATIVE(639);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7836, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[639] && gb_rom_bank_of(ctx, 0x7836) == 0x03) goto L_7836;
            return;
        }
        gbrt_timed_jump(ctx, 0x7831, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7831: L_7831: {
        // INC A
        GBRT_COUNT_NATIVE(639);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7832;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7832: L_7832: {
        // CP B
        GBRT_COUNT_NATIVE(639);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x7833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7833: L_7833: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(639);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7836, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[639] && gb_rom_bank_of(ctx, 0x7836) == 0x03) goto L_7836;
            return;
        }
        gbrt_timed_jump(ctx, 0x7835, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7835: L_7835: {
        // XOR A
        GBRT_COUNT_NATIVE(639);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7836: L_7836: {
        // BIT 6,C
        GBRT_COUNT_NATIVE(639);
        gb_bit(ctx, 6, ctx->c);
        ctx->pc = 0x7838;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7838: L_7838: {
        // JR Z,7
        GBRT_COUNT_NATIVE(639);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[639] && gb_rom_bank_of(ctx, 0x7841) == 0x03) goto L_7841;
            return;
        }
        gbrt_timed_jump(ctx, 0x783A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783A: L_783A: {
        // DEC A
        GBRT_COUNT_NATIVE(639);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x783B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783B: L_783B: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(639);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x783D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783D: L_783D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(639);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[639] && gb_rom_bank_of(ctx, 0x7841) == 0x03) goto L_7841;
            return;
        }
        gbrt_timed_jump(ctx, 0x783F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x783F: L_783F: {
        // LD A,B
        GBRT_COUNT_NATIVE(639);
        ctx->a = ctx->b;
        ctx->pc = 0x7840;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7840: L_7840: {
        // DEC A
        GBRT_COUNT_NATIVE(639);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7841;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7841: L_7841: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(639);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x7844;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7844: L_7844: {
        // CP L
        GBRT_COUNT_NATIVE(639);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x7845;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7845: L_7845: {
        // RET Z
        GBRT_COUNT_NATIVE(639);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7846, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7846: L_7846: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(639);
        ctx->a = 0x05;
        ctx->pc = 0x7848;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7848: L_7848: {
        // RST 10H
        GBRT_COUNT_NATIVE(639);
        gbrt_timed_rst(ctx, 0x0010, 0x7849);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7849: L_7849: {
        // RET
        GBRT_COUNT_NATIVE(639);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_77b0(gb_context* ctx) { options_menu_region(ctx); }
void func_03_7822(gb_context* ctx) { options_menu_region(ctx); }
void func_03_7831(gb_context* ctx) { options_menu_region(ctx); }
void func_03_7836(gb_context* ctx) { options_menu_region(ctx); }
void func_03_783a(gb_context* ctx) { options_menu_region(ctx); }
void func_03_7841(gb_context* ctx) { options_menu_region(ctx); }

// ---------------------------------------------------------------------------
// Region hidden_menu_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   hidden_menu                  0x77BF-0x77D5  reconstructed
// ---------------------------------------------------------------------------
void func_03_77bf(gb_context* ctx) { hidden_menu_region(ctx); }
static void hidden_menu_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x77BF: L_77BF: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(640);
        ctx->a = 0x06;
        ctx->pc = 0x77C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C1: L_77C1: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(640);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x77C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C4: L_77C4: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(640);
        ctx->b = 0x03;
        ctx->pc = 0x77C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C6: L_77C6: {
        // LD HL,0x774A
        GBRT_COUNT_NATIVE(640);
        ctx->hl = 0x774A;
        ctx->pc = 0x77C9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C9: L_77C9: {
        // CALL 0x78CD
        GBRT_COUNT_NATIVE(640);
        gbrt_timed_call(ctx, 0x78CD, 0x77CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[643] && gb_rom_bank_of(ctx, 0x78CD) == 0x03) return func_03_78cd(ctx);
        return;
    }
    case 0x77CC: L_77CC: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(640);
        ctx->de = 0x4053;
        ctx->pc = 0x77CF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77CF: L_77CF: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(640);
        gbrt_timed_call(ctx, 0x3FC1, 0x77D2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x77D2: L_77D2: {
        // CALL 0x77D6
        GBRT_COUNT_NATIVE(640);
        gbrt_timed_call(ctx, 0x77D6, 0x77D5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[641] && gb_rom_bank_of(ctx, 0x77D6) == 0x03) return func_03_77d6(ctx);
        return;
    }
    case 0x77D5: L_77D5: {
        // RET
        GBRT_COUNT_NATIVE(640);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_77c6(gb_context* ctx) { hidden_menu_region(ctx); }

// ---------------------------------------------------------------------------
// Region menu_loop_region: bank 0x03, 44 instruction(s) in 1 routine(s):
//   menu_loop                    0x77D6-0x7821  reconstructed
// ---------------------------------------------------------------------------
void func_03_77d6(gb_context* ctx) { menu_loop_region(ctx); }
static void menu_loop_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x77D6: L_77D6: {
        // PUSH BC
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x77D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D7: L_77D7: {
        // PUSH HL
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x77D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D8: L_77D8: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x14A1, 0x77DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x77DB: L_77DB: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x0B3B, 0x77DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x77DE: L_77DE: {
        // POP HL
        GBRT_COUNT_NATIVE(641);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77DF: L_77DF: {
        // POP BC
        GBRT_COUNT_NATIVE(641);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E0: L_77E0: {
        // PUSH BC
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x77E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E1: L_77E1: {
        // PUSH HL
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x77E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E2: L_77E2: {
        // CALL 0x7822
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x7822, 0x77E5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[639] && gb_rom_bank_of(ctx, 0x7822) == 0x03) return func_03_7822(ctx);
        return;
    }
    case 0x77E5: L_77E5: {
        // POP HL
        GBRT_COUNT_NATIVE(641);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E6: L_77E6: {
        // POP BC
        GBRT_COUNT_NATIVE(641);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E7: L_77E7: {
        // PUSH BC
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x77E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E8: L_77E8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x77E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E9: L_77E9: {
        // CALL 0x784B
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x784B, 0x77EC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[642] && gb_rom_bank_of(ctx, 0x784B) == 0x03) return func_03_784b(ctx);
        return;
    }
    case 0x77EC: L_77EC: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x39CD, 0x77EF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x77EF: L_77EF: {
        // POP HL
        GBRT_COUNT_NATIVE(641);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F0: L_77F0: {
        // POP BC
        GBRT_COUNT_NATIVE(641);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x77F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F1: L_77F1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x77F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F2: L_77F2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x77F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F3: L_77F3: {
        // CALL 0x7B3B
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x7B3B, 0x77F6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[637] && gb_rom_bank_of(ctx, 0x7B3B) == 0x03) return func_03_7b3b(ctx);
        return;
    }
    case 0x77F6: L_77F6: {
        // LD DE,0x0006
        GBRT_COUNT_NATIVE(641);
        ctx->de = 0x0006;
        ctx->pc = 0x77F9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F9: L_77F9: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(641);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x77FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FA: L_77FA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(641);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x77FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FB: L_77FB: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(641);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x77FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FC: L_77FC: {
        // LD L,A
        GBRT_COUNT_NATIVE(641);
        ctx->l = ctx->a;
        ctx->pc = 0x77FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FD: L_77FD: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x1496, 0x7800);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[164] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x7800: L_7800: {
        // CALL 0x79CD
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x79CD, 0x7803);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[646] && gb_rom_bank_of(ctx, 0x79CD) == 0x03) return func_03_79cd(ctx);
        return;
    }
    case 0x7803: L_7803: {
        // POP HL
        GBRT_COUNT_NATIVE(641);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7804;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7804: L_7804: {
        // POP BC
        GBRT_COUNT_NATIVE(641);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7805;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7805: L_7805: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(641);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7807;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7807: L_7807: {
        // INC A
        GBRT_COUNT_NATIVE(641);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7808;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7808: L_7808: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(641);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x780A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780A: L_780A: {
        // LD A,(0xDED6)
        GBRT_COUNT_NATIVE(641);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED6, 16);
        ctx->pc = 0x780D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780D: L_780D: {
        // AND A
        GBRT_COUNT_NATIVE(641);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x780E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780E: L_780E: {
        // JR Z,-58
        GBRT_COUNT_NATIVE(641);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[641] && gb_rom_bank_of(ctx, 0x77D6) == 0x03) goto L_77D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x7810, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7810: L_7810: {
        // CP 0x02
        GBRT_COUNT_NATIVE(641);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7812;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7812: L_7812: {
        // JR Z,4
        GBRT_COUNT_NATIVE(641);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7818, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[641] && gb_rom_bank_of(ctx, 0x7818) == 0x03) goto L_7818;
            return;
        }
        gbrt_timed_jump(ctx, 0x7814, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7814: L_7814: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x148E, 0x7817);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7817: L_7817: {
        // RET
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7818: L_7818: {
        // PUSH AF
        GBRT_COUNT_NATIVE(641);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7819;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7819: L_7819: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x148E, 0x781C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x781C: L_781C: {
        // POP AF
        GBRT_COUNT_NATIVE(641);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x781D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x781D: L_781D: {
        // CALL 0x7C45
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_call(ctx, 0x7C45, 0x7820);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7C45) == 0x03) return func_03_7c45(ctx);
        return;
    }
    case 0x7820: L_7820: {
        // JR -11
        GBRT_COUNT_NATIVE(641);
        gbrt_timed_jump(ctx, 0x7817, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[641] && gb_rom_bank_of(ctx, 0x7817) == 0x03) goto L_7817;
        return;
    }
    }
}
void func_03_77de(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_77f6(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_77fa(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_77fd(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7800(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7804(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7808(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_780e(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7810(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7817(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_7818(gb_context* ctx) { menu_loop_region(ctx); }
void func_03_781d(gb_context* ctx) { menu_loop_region(ctx); }

// ---------------------------------------------------------------------------
// Region place_menu_cursor_region: bank 0x03, 8 instruction(s) in 1 routine(s):
//   place_menu_cursor            0x784B-0x7858  reconstructed
// ---------------------------------------------------------------------------
void func_03_784b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x784B: L_784B: {
        // CALL 0x7B3B
        GBRT_COUNT_NATIVE(642);
        gbrt_timed_call(ctx, 0x7B3B, 0x784E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[637] && gb_rom_bank_of(ctx, 0x7B3B) == 0x03) return func_03_7b3b(ctx);
        return;
    }
    case 0x784E: L_784E: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(642);
        ctx->de = 0x0004;
        ctx->pc = 0x7851;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7851: L_7851: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(642);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7852;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7852: L_7852: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(642);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7853;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7853: L_7853: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(642);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x7855;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7855: L_7855: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(642);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7856;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7856: L_7856: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(642);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x7858;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7858: L_7858: {
        // RET
        GBRT_COUNT_NATIVE(642);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region setup_menu_screen_region: bank 0x03, 31 instruction(s) in 1 routine(s):
//   setup_menu_screen            0x78CD-0x78F9  reconstructed
// ---------------------------------------------------------------------------
void func_03_78cd(gb_context* ctx) { setup_menu_screen_region(ctx); }
static void setup_menu_screen_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78CD: L_78CD: {
        // CALL 0x7915
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_call(ctx, 0x7915, 0x78D0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[645] && gb_rom_bank_of(ctx, 0x7915) == 0x03) return func_03_7915(ctx);
        return;
    }
    case 0x78D0: L_78D0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x78D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D1: L_78D1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x78D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D2: L_78D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(643);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x78D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D3: L_78D3: {
        // LD E,A
        GBRT_COUNT_NATIVE(643);
        ctx->e = ctx->a;
        ctx->pc = 0x78D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D4: L_78D4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(643);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x78D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D5: L_78D5: {
        // LD D,A
        GBRT_COUNT_NATIVE(643);
        ctx->d = ctx->a;
        ctx->pc = 0x78D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D6: L_78D6: {
        // OR E
        GBRT_COUNT_NATIVE(643);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x78D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D7: L_78D7: {
        // JR Z,17
        GBRT_COUNT_NATIVE(643);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[643] && gb_rom_bank_of(ctx, 0x78EA) == 0x03) goto L_78EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x78D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D9: L_78D9: {
        // PUSH HL
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x78DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DA: L_78DA: {
        // PUSH DE
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x78DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DB: L_78DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(643);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x78DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DC: L_78DC: {
        // LD E,A
        GBRT_COUNT_NATIVE(643);
        ctx->e = ctx->a;
        ctx->pc = 0x78DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DD: L_78DD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(643);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DE: L_78DE: {
        // LD D,A
        GBRT_COUNT_NATIVE(643);
        ctx->d = ctx->a;
        ctx->pc = 0x78DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DF: L_78DF: {
        // POP HL
        GBRT_COUNT_NATIVE(643);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E0: L_78E0: {
        // CALL 0x3930
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_call(ctx, 0x3930, 0x78E3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[119] && gb_rom_bank_of(ctx, 0x3930) == 0x00) return func_3930(ctx);
        return;
    }
    case 0x78E3: L_78E3: {
        // POP HL
        GBRT_COUNT_NATIVE(643);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E4: L_78E4: {
        // LD DE,0x0006
        GBRT_COUNT_NATIVE(643);
        ctx->de = 0x0006;
        ctx->pc = 0x78E7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E7: L_78E7: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(643);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x78E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E8: L_78E8: {
        // JR -24
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_jump(ctx, 0x78D2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[643] && gb_rom_bank_of(ctx, 0x78D2) == 0x03) goto L_78D2;
        return;
    }
    case 0x78EA: L_78EA: {
        // POP BC
        GBRT_COUNT_NATIVE(643);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EB: L_78EB: {
        // POP HL
        GBRT_COUNT_NATIVE(643);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EC: L_78EC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x78ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78ED: L_78ED: {
        // PUSH BC
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x78EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EE: L_78EE: {
        // CALL 0x78FA
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_call(ctx, 0x78FA, 0x78F1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[644] && gb_rom_bank_of(ctx, 0x78FA) == 0x03) return func_03_78fa(ctx);
        return;
    }
    case 0x78F1: L_78F1: {
        // CALL 0x79CD
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_call(ctx, 0x79CD, 0x78F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[646] && gb_rom_bank_of(ctx, 0x79CD) == 0x03) return func_03_79cd(ctx);
        return;
    }
    case 0x78F4: L_78F4: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_call(ctx, 0x1474, 0x78F7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x78F7: L_78F7: {
        // POP BC
        GBRT_COUNT_NATIVE(643);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F8: L_78F8: {
        // POP HL
        GBRT_COUNT_NATIVE(643);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x78F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F9: L_78F9: {
        // RET
        GBRT_COUNT_NATIVE(643);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_78d2(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78d5(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78d6(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78d7(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78df(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78ea(gb_context* ctx) { setup_menu_screen_region(ctx); }
void func_03_78eb(gb_context* ctx) { setup_menu_screen_region(ctx); }

// ---------------------------------------------------------------------------
// Region reset_menu_state_region: bank 0x03, 12 instruction(s) in 1 routine(s):
//   reset_menu_state             0x78FA-0x7914  reconstructed
// ---------------------------------------------------------------------------
void func_03_78fa(gb_context* ctx) { reset_menu_state_region(ctx); }
static void reset_menu_state_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78FA: L_78FA: {
        // XOR A
        GBRT_COUNT_NATIVE(644);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x78FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FB: L_78FB: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(644);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x78FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FE: L_78FE: {
        // LD (0xDED6),A
        GBRT_COUNT_NATIVE(644);
        gb_timed_fast_write8(ctx, 0xDED6, ctx->a, 16);
        ctx->pc = 0x7901;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7901: L_7901: {
        // CALL 0x784B
        GBRT_COUNT_NATIVE(644);
        gbrt_timed_call(ctx, 0x784B, 0x7904);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[642] && gb_rom_bank_of(ctx, 0x784B) == 0x03) return func_03_784b(ctx);
        return;
    }
    case 0x7904: L_7904: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(644);
        gbrt_timed_call(ctx, 0x39CD, 0x7907);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x7907: L_7907: {
        // XOR A
        GBRT_COUNT_NATIVE(644);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7908: L_7908: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(644);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x790A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790A: L_790A: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(644);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x790C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790C: L_790C: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(644);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x790E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790E: L_790E: {
        // LD DE,0x4089
        GBRT_COUNT_NATIVE(644);
        ctx->de = 0x4089;
        ctx->pc = 0x7911;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7911: L_7911: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(644);
        gbrt_timed_call(ctx, 0x3FC1, 0x7914);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7914: L_7914: {
        // RET
        GBRT_COUNT_NATIVE(644);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_78fe(gb_context* ctx) { reset_menu_state_region(ctx); }
void func_03_7904(gb_context* ctx) { reset_menu_state_region(ctx); }
void func_03_790a(gb_context* ctx) { reset_menu_state_region(ctx); }
void func_03_790c(gb_context* ctx) { reset_menu_state_region(ctx); }
void func_03_790e(gb_context* ctx) { reset_menu_state_region(ctx); }

// ---------------------------------------------------------------------------
// Region load_menu_graphics_region: bank 0x03, 37 instruction(s) in 1 routine(s):
//   load_menu_graphics           0x7915-0x7968  reconstructed
// ---------------------------------------------------------------------------
void func_03_7915(gb_context* ctx) { load_menu_graphics_region(ctx); }
static void load_menu_graphics_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7915: L_7915: {
        // PUSH HL
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7916;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7916: L_7916: {
        // PUSH BC
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7917: L_7917: {
        // LD HL,0x60F8
        GBRT_COUNT_NATIVE(645);
        ctx->hl = 0x60F8;
        ctx->pc = 0x791A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791A: L_791A: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(645);
        ctx->b = 0x13;
        ctx->pc = 0x791C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791C: L_791C: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(645);
        ctx->c = 0x40;
        ctx->pc = 0x791E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791E: L_791E: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(645);
        ctx->de = 0xD020;
        ctx->pc = 0x7921;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7921: L_7921: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x196B, 0x7924);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x7924: L_7924: {
        // LD HL,0x4F38
        GBRT_COUNT_NATIVE(645);
        ctx->hl = 0x4F38;
        ctx->pc = 0x7927;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7927: L_7927: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(645);
        ctx->b = 0x13;
        ctx->pc = 0x7929;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7929: L_7929: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(645);
        ctx->c = 0x40;
        ctx->pc = 0x792B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792B: L_792B: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(645);
        ctx->de = 0xD060;
        ctx->pc = 0x792E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792E: L_792E: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x1997, 0x7931);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x7931: L_7931: {
        // LD A,0xBD
        GBRT_COUNT_NATIVE(645);
        ctx->a = 0xBD;
        ctx->pc = 0x7933;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7933: L_7933: {
        // CALL 0x0BDC
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x0BDC, 0x7936);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[189] && gb_rom_bank_of(ctx, 0x0BDC) == 0x00) return func_0bdc(ctx);
        return;
    }
    case 0x7936: L_7936: {
        // CALL 0x3A06
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x3A06, 0x7939);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[95] && gb_rom_bank_of(ctx, 0x3A06) == 0x00) return func_3a06(ctx);
        return;
    }
    case 0x7939: L_7939: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(645);
        ctx->de = 0x9800;
        ctx->pc = 0x793C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793C: L_793C: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(645);
        ctx->bc = 0x1214;
        ctx->pc = 0x793F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793F: L_793F: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(645);
        ctx->hl = 0xC835;
        ctx->pc = 0x7942;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7942: L_7942: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(645);
        ctx->a = 0x01;
        ctx->pc = 0x7944;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7944: L_7944: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x3641, 0x7947);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x7947: L_7947: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(645);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x7949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7949: L_7949: {
        // PUSH AF
        GBRT_COUNT_NATIVE(645);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x794A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794A: L_794A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(645);
        ctx->a = 0x01;
        ctx->pc = 0x794C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794C: L_794C: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(645);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x794E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794E: L_794E: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(645);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7950;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7950: L_7950: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(645);
        ctx->de = 0x9800;
        ctx->pc = 0x7953;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7953: L_7953: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(645);
        ctx->bc = 0x1214;
        ctx->pc = 0x7956;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7956: L_7956: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(645);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x7959;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7959: L_7959: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(645);
        ctx->a = 0x01;
        ctx->pc = 0x795B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795B: L_795B: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x3641, 0x795E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x795E: L_795E: {
        // POP AF
        GBRT_COUNT_NATIVE(645);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x795F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795F: L_795F: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(645);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7961;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7961: L_7961: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(645);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7963;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7963: L_7963: {
        // CALL 0x395A
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_call(ctx, 0x395A, 0x7966);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[93] && gb_rom_bank_of(ctx, 0x395A) == 0x00) return func_395a(ctx);
        return;
    }
    case 0x7966: L_7966: {
        // POP BC
        GBRT_COUNT_NATIVE(645);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7967;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7967: L_7967: {
        // POP HL
        GBRT_COUNT_NATIVE(645);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7968;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7968: L_7968: {
        // RET
        GBRT_COUNT_NATIVE(645);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_791e(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_7921(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_792b(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_7947(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_794e(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_7956(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_795f(gb_context* ctx) { load_menu_graphics_region(ctx); }
void func_03_7967(gb_context* ctx) { load_menu_graphics_region(ctx); }

// ---------------------------------------------------------------------------
// Region draw_option_values_region: bank 0x03, 33 instruction(s) in 1 routine(s):
//   draw_option_values           0x79CD-0x7A13  reconstructed
// ---------------------------------------------------------------------------
void func_03_79cd(gb_context* ctx) { draw_option_values_region(ctx); }
static void draw_option_values_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79CD: L_79CD: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED8, 16);
        ctx->pc = 0x79D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D0: L_79D0: {
        // LD HL,0x7B97
        GBRT_COUNT_NATIVE(646);
        ctx->hl = 0x7B97;
        ctx->pc = 0x79D3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D3: L_79D3: {
        // LD DE,0xD711
        GBRT_COUNT_NATIVE(646);
        ctx->de = 0xD711;
        ctx->pc = 0x79D6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D6: L_79D6: {
        // CALL 0x7A20
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_call(ctx, 0x7A20, 0x79D9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[626] && gb_rom_bank_of(ctx, 0x7A20) == 0x03) return func_03_7a20(ctx);
        return;
    }
    case 0x79D9: L_79D9: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x79DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DC: L_79DC: {
        // LD HL,0x7B9B
        GBRT_COUNT_NATIVE(646);
        ctx->hl = 0x7B9B;
        ctx->pc = 0x79DF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DF: L_79DF: {
        // LD DE,0xD725
        GBRT_COUNT_NATIVE(646);
        ctx->de = 0xD725;
        ctx->pc = 0x79E2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E2: L_79E2: {
        // CALL 0x7A20
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_call(ctx, 0x7A20, 0x79E5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[626] && gb_rom_bank_of(ctx, 0x7A20) == 0x03) return func_03_7a20(ctx);
        return;
    }
    case 0x79E5: L_79E5: {
        // LD A,(0xDEDA)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDA, 16);
        ctx->pc = 0x79E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E8: L_79E8: {
        // ADD A,A
        GBRT_COUNT_NATIVE(646);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x79E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E9: L_79E9: {
        // ADD A,0xA1
        GBRT_COUNT_NATIVE(646);
        gb_add8(ctx, 0xA1);
        ctx->pc = 0x79EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EB: L_79EB: {
        // LD L,A
        GBRT_COUNT_NATIVE(646);
        ctx->l = ctx->a;
        ctx->pc = 0x79EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EC: L_79EC: {
        // ADC A,0x7B
        GBRT_COUNT_NATIVE(646);
        gb_adc8(ctx, 0x7B);
        ctx->pc = 0x79EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EE: L_79EE: {
        // SUB L
        GBRT_COUNT_NATIVE(646);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x79EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EF: L_79EF: {
        // LD H,A
        GBRT_COUNT_NATIVE(646);
        ctx->h = ctx->a;
        ctx->pc = 0x79F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F0: L_79F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x79F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F1: L_79F1: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(646);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x79F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F2: L_79F2: {
        // LD L,A
        GBRT_COUNT_NATIVE(646);
        ctx->l = ctx->a;
        ctx->pc = 0x79F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F3: L_79F3: {
        // LD DE,0xD739
        GBRT_COUNT_NATIVE(646);
        ctx->de = 0xD739;
        ctx->pc = 0x79F6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F6: L_79F6: {
        // CALL 0x7A36
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_call(ctx, 0x7A36, 0x79F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[627] && gb_rom_bank_of(ctx, 0x7A36) == 0x03) return func_03_7a36(ctx);
        return;
    }
    case 0x79F9: L_79F9: {
        // LD HL,0xD74D
        GBRT_COUNT_NATIVE(646);
        ctx->hl = 0xD74D;
        ctx->pc = 0x79FC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FC: L_79FC: {
        // LD A,0xE3
        GBRT_COUNT_NATIVE(646);
        ctx->a = 0xE3;
        ctx->pc = 0x79FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FE: L_79FE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x79FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FF: L_79FF: {
        // LD A,0xF5
        GBRT_COUNT_NATIVE(646);
        ctx->a = 0xF5;
        ctx->pc = 0x7A01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A01: L_7A01: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7A02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A02: L_7A02: {
        // LD A,0xBD
        GBRT_COUNT_NATIVE(646);
        ctx->a = 0xBD;
        ctx->pc = 0x7A04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A04: L_7A04: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7A05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A05: L_7A05: {
        // LD A,(0xDEDB)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDB, 16);
        ctx->pc = 0x7A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A08: L_7A08: {
        // SWAP A
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x7A0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0A: L_7A0A: {
        // CALL 0x7A14
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_call(ctx, 0x7A14, 0x7A0D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[647] && gb_rom_bank_of(ctx, 0x7A14) == 0x03) return func_03_7a14(ctx);
        return;
    }
    case 0x7A0D: L_7A0D: {
        // LD A,(0xDEDB)
        GBRT_COUNT_NATIVE(646);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDB, 16);
        ctx->pc = 0x7A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A10: L_7A10: {
        // CALL 0x7A14
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_call(ctx, 0x7A14, 0x7A13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[647] && gb_rom_bank_of(ctx, 0x7A14) == 0x03) return func_03_7a14(ctx);
        return;
    }
    case 0x7A13: L_7A13: {
        // RET
        GBRT_COUNT_NATIVE(646);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_79d0(gb_context* ctx) { draw_option_values_region(ctx); }
void func_03_79df(gb_context* ctx) { draw_option_values_region(ctx); }
void func_03_79e2(gb_context* ctx) { draw_option_values_region(ctx); }
void func_03_79f9(gb_context* ctx) { draw_option_values_region(ctx); }
void func_03_7a13(gb_context* ctx) { draw_option_values_region(ctx); }

// ---------------------------------------------------------------------------
// Region put_hex_digit_tile_region: bank 0x03, 7 instruction(s) in 1 routine(s):
//   put_hex_digit_tile           0x7A14-0x7A1F  reconstructed
// ---------------------------------------------------------------------------
void func_03_7a14(gb_context* ctx) { put_hex_digit_tile_region(ctx); }
static void put_hex_digit_tile_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A14: L_7A14: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(647);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7A16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A16: L_7A16: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(647);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x7A18;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A18: L_7A18: {
        // JR C,2
        GBRT_COUNT_NATIVE(647);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7A1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7A1C) == 0x03) goto L_7A1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A1A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1A: L_7A1A: {
        // ADD A,0x07
        GBRT_COUNT_NATIVE(647);
        gb_add8(ctx, 0x07);
        ctx->pc = 0x7A1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1C: L_7A1C: {
        // ADD A,0xCD
        GBRT_COUNT_NATIVE(647);
        gb_add8(ctx, 0xCD);
        ctx->pc = 0x7A1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1E: L_7A1E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1F: L_7A1F: {
        // RET
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7a1c(gb_context* ctx) { put_hex_digit_tile_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode_screen_loop: bank 0x03, 90 instruction(s) in 1 routine(s):
//   password_entry_screen        0x7C45-0x7CFA  reconstructed
// ---------------------------------------------------------------------------
void func_03_7c45(gb_context* ctx) { mode_screen_loop(ctx); }
static void mode_screen_loop(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7C45: L_7C45: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x06;
        ctx->pc = 0x7C47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C47: L_7C47: {
        // RST 10H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0010, 0x7C48);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7C48: L_7C48: {
        // CALL 0x0BDA
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x0BDA, 0x7C4B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[189] && gb_rom_bank_of(ctx, 0x0BDA) == 0x00) return func_0bda(ctx);
        return;
    }
    case 0x7C4B: L_7C4B: {
        // CALL 0x3A46
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x3A46, 0x7C4E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[96] && gb_rom_bank_of(ctx, 0x3A46) == 0x00) return func_3a46(ctx);
        return;
    }
    case 0x7C4E: L_7C4E: {
        // XOR A
        GBRT_COUNT_NATIVE(648);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7C4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4F: L_7C4F: {
        // LD HL,0x8800
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0x8800;
        ctx->pc = 0x7C52;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C52: L_7C52: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(648);
        ctx->b = 0x10;
        ctx->pc = 0x7C54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C54: L_7C54: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C55: L_7C55: {
        // INC HL
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C56: L_7C56: {
        // DEC B
        GBRT_COUNT_NATIVE(648);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7C57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C57: L_7C57: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C54, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7C54) == 0x03) goto L_7C54;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C59, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C59: L_7C59: {
        // RST 08H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0008, 0x7C5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7C5E: L_7C5E: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x7C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C61: L_7C61: {
        // RST 08H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0008, 0x7C62);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7C68: L_7C68: {
        // LD A,0x07
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x07;
        ctx->pc = 0x7C6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C6A: L_7C6A: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C6D: L_7C6D: {
        // LD A,(0xC2E4)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2E4, 16);
        ctx->pc = 0x7C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C70: L_7C70: {
        // LD D,A
        GBRT_COUNT_NATIVE(648);
        ctx->d = ctx->a;
        ctx->pc = 0x7C71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C71: L_7C71: {
        // LD A,(0xC2E3)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2E3, 16);
        ctx->pc = 0x7C74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C74: L_7C74: {
        // LD E,A
        GBRT_COUNT_NATIVE(648);
        ctx->e = ctx->a;
        ctx->pc = 0x7C75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C75: L_7C75: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x3FC1, 0x7C78);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7C78: L_7C78: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x1474, 0x7C7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7C7B: L_7C7B: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x14A1, 0x7C7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7C7E: L_7C7E: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x0B3B, 0x7C81);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7C81: L_7C81: {
        // LD HL,0xFFDD
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0xFFDD;
        ctx->pc = 0x7C84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C84: L_7C84: {
        // INC (HL)
        GBRT_COUNT_NATIVE(648);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C85: L_7C85: {
        // CALL 0x7CFB
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x7CFB, 0x7C88);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[709] && gb_rom_bank_of(ctx, 0x7CFB) == 0x03) return func_03_7cfb(ctx);
        return;
    }
    case 0x7C88: L_7C88: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7C8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8B: L_7C8B: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x7C8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8D: L_7C8D: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CA5) == 0x03) goto L_7CA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C8F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8F: L_7C8F: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x7C91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C91: L_7C91: {
        // JR NZ,28
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CAF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CAF) == 0x03) goto L_7CAF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C93: L_7C93: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x7C95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C95: L_7C95: {
        // JR NZ,53
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CCC) == 0x03) goto L_7CCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C97, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C97: L_7C97: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7C99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C99: L_7C99: {
        // JR NZ,68
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CDF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CDF) == 0x03) goto L_7CDF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9B: L_7C9B: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x7C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9D: L_7C9D: {
        // JR NZ,45
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CCC) == 0x03) goto L_7CCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9F: L_7C9F: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x7CA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA1: L_7CA1: {
        // JR NZ,60
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CDF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CDF) == 0x03) goto L_7CDF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA3: L_7CA3: {
        // JR 22
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_jump(ctx, 0x7CBB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7CBB) == 0x03) goto L_7CBB;
        return;
    }
    case 0x7CA5: L_7CA5: {
        // LD HL,0xDF80
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0xDF80;
        ctx->pc = 0x7CA8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA8: L_7CA8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7CA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA9: L_7CA9: {
        // AND A
        GBRT_COUNT_NATIVE(648);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAA: L_7CAA: {
        // JR Z,15
        GBRT_COUNT_NATIVE(648);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CBB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CBB) == 0x03) goto L_7CBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CAC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAC: L_7CAC: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(648);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7CAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAD: L_7CAD: {
        // JR 9
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_jump(ctx, 0x7CB8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7CB8) == 0x03) goto L_7CB8;
        return;
    }
    case 0x7CAF: L_7CAF: {
        // LD HL,0xDF80
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0xDF80;
        ctx->pc = 0x7CB2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB2: L_7CB2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB3: L_7CB3: {
        // CP 0x04
        GBRT_COUNT_NATIVE(648);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x7CB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB5: L_7CB5: {
        // JR Z,4
        GBRT_COUNT_NATIVE(648);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CBB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CBB) == 0x03) goto L_7CBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CB7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB7: L_7CB7: {
        // INC (HL)
        GBRT_COUNT_NATIVE(648);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB8: L_7CB8: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x05;
        ctx->pc = 0x7CBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CBA: L_7CBA: {
        // RST 10H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0010, 0x7CBB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7CBB: L_7CBB: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7CBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CBE: L_7CBE: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(648);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x7CC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC0: L_7CC0: {
        // JR Z,-71
        GBRT_COUNT_NATIVE(648);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C7B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7C7B) == 0x03) goto L_7C7B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC2: L_7CC2: {
        // CALL 0x7D11
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x7D11, 0x7CC5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[711] && gb_rom_bank_of(ctx, 0x7D11) == 0x03) return func_03_7d11(ctx);
        return;
    }
    case 0x7CC5: L_7CC5: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x06;
        ctx->pc = 0x7CC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC7: L_7CC7: {
        // RST 10H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0010, 0x7CC8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7CC8: L_7CC8: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_call(ctx, 0x148E, 0x7CCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7CCB: L_7CCB: {
        // RET
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7CCC: L_7CCC: {
        // LD HL,0xDEE1
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0xDEE1;
        ctx->pc = 0x7CCF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CCF: L_7CCF: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(648);
        ctx->d = 0x00;
        ctx->pc = 0x7CD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD1: L_7CD1: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7CD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD4: L_7CD4: {
        // LD E,A
        GBRT_COUNT_NATIVE(648);
        ctx->e = ctx->a;
        ctx->pc = 0x7CD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD5: L_7CD5: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(648);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7CD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD6: L_7CD6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7CD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD7: L_7CD7: {
        // INC A
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD8: L_7CD8: {
        // CP 0x05
        GBRT_COUNT_NATIVE(648);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7CDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDA: L_7CDA: {
        // JR NZ,21
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CF1) == 0x03) goto L_7CF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CDC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDC: L_7CDC: {
        // XOR A
        GBRT_COUNT_NATIVE(648);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7CDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDD: L_7CDD: {
        // JR 18
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_jump(ctx, 0x7CF1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7CF1) == 0x03) goto L_7CF1;
        return;
    }
    case 0x7CDF: L_7CDF: {
        // LD HL,0xDEE1
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0xDEE1;
        ctx->pc = 0x7CE2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE2: L_7CE2: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(648);
        ctx->d = 0x00;
        ctx->pc = 0x7CE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE4: L_7CE4: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7CE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE7: L_7CE7: {
        // LD E,A
        GBRT_COUNT_NATIVE(648);
        ctx->e = ctx->a;
        ctx->pc = 0x7CE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE8: L_7CE8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(648);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7CE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE9: L_7CE9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7CEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CEA: L_7CEA: {
        // DEC A
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7CEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CEB: L_7CEB: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(648);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7CED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CED: L_7CED: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7CF1) == 0x03) goto L_7CF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CEF: L_7CEF: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x04;
        ctx->pc = 0x7CF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF1: L_7CF1: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF2: L_7CF2: {
        // RST 08H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0008, 0x7CF3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7CF6: L_7CF6: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x05;
        ctx->pc = 0x7CF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF8: L_7CF8: {
        // RST 10H
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_rst(ctx, 0x0010, 0x7CF9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7CF9: L_7CF9: {
        // JR -64
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_jump(ctx, 0x7CBB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7CBB) == 0x03) goto L_7CBB;
        return;
    }
    }
}
void func_03_7c47(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7c4f(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7c54(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7c57(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7c7b(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ca5(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7caf(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cb8(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cbb(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ccc(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ccf(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cdf(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ce4(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ce9(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cea(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ceb(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7ced(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cef(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cf1(gb_context* ctx) { mode_screen_loop(ctx); }
void func_03_7cf6(gb_context* ctx) { mode_screen_loop(ctx); }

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
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x5A;
        ctx->pc = 0x6E7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7C: L_6E7C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6E7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7E: L_6E7E: {
        // LD A,0x6E
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x6E;
        ctx->pc = 0x6E80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E80: L_6E80: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E82: L_6E82: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6E84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E84: L_6E84: {
        // CP 0x20
        GBRT_COUNT_NATIVE(649);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6E86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E86: L_6E86: {
        // RET NZ
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x6E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E89: L_6E89: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(649);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8B: L_6E8B: {
        // RET NZ
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(649);
        ctx->b = ctx->h;
        ctx->pc = 0x6E8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8D: L_6E8D: {
        // LD A,L
        GBRT_COUNT_NATIVE(649);
        ctx->a = ctx->l;
        ctx->pc = 0x6E8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8E: L_6E8E: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(649);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x6E90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E90: L_6E90: {
        // LD C,A
        GBRT_COUNT_NATIVE(649);
        ctx->c = ctx->a;
        ctx->pc = 0x6E91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E91: L_6E91: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(649);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E92: L_6E92: {
        // CP 0x03
        GBRT_COUNT_NATIVE(649);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6E94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E94: L_6E94: {
        // RET Z
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(649);
        ctx->b = ctx->h;
        ctx->pc = 0x6E96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E96: L_6E96: {
        // LD C,L
        GBRT_COUNT_NATIVE(649);
        ctx->c = ctx->l;
        ctx->pc = 0x6E97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E97: L_6E97: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E98: L_6E98: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x6E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9A: L_6E9A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9B: L_6E9B: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x6E9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9D: L_6E9D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9E: L_6E9E: {
        // LD E,A
        GBRT_COUNT_NATIVE(649);
        ctx->e = ctx->a;
        ctx->pc = 0x6E9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9F: L_6E9F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(649);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA0: L_6EA0: {
        // LD D,A
        GBRT_COUNT_NATIVE(649);
        ctx->d = ctx->a;
        ctx->pc = 0x6EA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA1: L_6EA1: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6EA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA3: L_6EA3: {
        // SUB E
        GBRT_COUNT_NATIVE(649);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6EA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA4: L_6EA4: {
        // LD E,A
        GBRT_COUNT_NATIVE(649);
        ctx->e = ctx->a;
        ctx->pc = 0x6EA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA5: L_6EA5: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA7: L_6EA7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(649);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6EA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA8: L_6EA8: {
        // LD D,A
        GBRT_COUNT_NATIVE(649);
        ctx->d = ctx->a;
        ctx->pc = 0x6EA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA9: L_6EA9: {
        // LD HL,0x0010
        GBRT_COUNT_NATIVE(649);
        ctx->hl = 0x0010;
        ctx->pc = 0x6EAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAC: L_6EAC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(649);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAD: L_6EAD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x6EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAF: L_6EAF: {
        // LD E,A
        GBRT_COUNT_NATIVE(649);
        ctx->e = ctx->a;
        ctx->pc = 0x6EB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB0: L_6EB0: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x6EB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB2: L_6EB2: {
        // LD D,A
        GBRT_COUNT_NATIVE(649);
        ctx->d = ctx->a;
        ctx->pc = 0x6EB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB3: L_6EB3: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(649);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB4: L_6EB4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(649);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB5: L_6EB5: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(649);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x6EB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB7: L_6EB7: {
        // LD E,A
        GBRT_COUNT_NATIVE(649);
        ctx->e = ctx->a;
        ctx->pc = 0x6EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB8: L_6EB8: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(649);
        ctx->d = 0x00;
        ctx->pc = 0x6EBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBA: L_6EBA: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(649);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6EBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBC: L_6EBC: {
        // JR Z,2
        GBRT_COUNT_NATIVE(649);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EC0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[649] && gb_rom_bank_of(ctx, 0x6EC0) == 0x03) goto L_6EC0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBE: L_6EBE: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(649);
        ctx->d = 0xFF;
        ctx->pc = 0x6EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC0: L_6EC0: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6EC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC2: L_6EC2: {
        // SUB E
        GBRT_COUNT_NATIVE(649);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6EC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC3: L_6EC3: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x6EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC5: L_6EC5: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC7: L_6EC7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(649);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6EC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC8: L_6EC8: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x6ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECA: L_6ECA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6ECC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECC: L_6ECC: {
        // LD E,A
        GBRT_COUNT_NATIVE(649);
        ctx->e = ctx->a;
        ctx->pc = 0x6ECD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECD: L_6ECD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6ECF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECF: L_6ECF: {
        // SUB E
        GBRT_COUNT_NATIVE(649);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6ED0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED0: L_6ED0: {
        // LD L,A
        GBRT_COUNT_NATIVE(649);
        ctx->l = ctx->a;
        ctx->pc = 0x6ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED1: L_6ED1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6ED3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED3: L_6ED3: {
        // LD D,A
        GBRT_COUNT_NATIVE(649);
        ctx->d = ctx->a;
        ctx->pc = 0x6ED4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED4: L_6ED4: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6ED6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED6: L_6ED6: {
        // SBC A,D
        GBRT_COUNT_NATIVE(649);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6ED7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED7: L_6ED7: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(649);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6ED9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED9: L_6ED9: {
        // JR Z,1
        GBRT_COUNT_NATIVE(649);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6EDC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[649] && gb_rom_bank_of(ctx, 0x6EDC) == 0x03) goto L_6EDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EDB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDB: L_6EDB: {
        // INC L
        GBRT_COUNT_NATIVE(649);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDC: L_6EDC: {
        // LD A,L
        GBRT_COUNT_NATIVE(649);
        ctx->a = ctx->l;
        ctx->pc = 0x6EDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDD: L_6EDD: {
        // CP 0x04
        GBRT_COUNT_NATIVE(649);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6EDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDF: L_6EDF: {
        // RET NC
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(649);
        ctx->a = ctx->c;
        ctx->pc = 0x6EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE1: L_6EE1: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(649);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x6EE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE3: L_6EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(649);
        ctx->l = ctx->a;
        ctx->pc = 0x6EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE4: L_6EE4: {
        // LD A,B
        GBRT_COUNT_NATIVE(649);
        ctx->a = ctx->b;
        ctx->pc = 0x6EE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE5: L_6EE5: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(649);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x6EE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE7: L_6EE7: {
        // LD H,A
        GBRT_COUNT_NATIVE(649);
        ctx->h = ctx->a;
        ctx->pc = 0x6EE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE8: L_6EE8: {
        // SRL H
        GBRT_COUNT_NATIVE(649);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEA: L_6EEA: {
        // RR L
        GBRT_COUNT_NATIVE(649);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEC: L_6EEC: {
        // SRL H
        GBRT_COUNT_NATIVE(649);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEE: L_6EEE: {
        // RR L
        GBRT_COUNT_NATIVE(649);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF0: L_6EF0: {
        // SRL H
        GBRT_COUNT_NATIVE(649);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF2: L_6EF2: {
        // RR L
        GBRT_COUNT_NATIVE(649);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF4: L_6EF4: {
        // SRL H
        GBRT_COUNT_NATIVE(649);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6EF6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF6: L_6EF6: {
        // RR L
        GBRT_COUNT_NATIVE(649);
        ctx->l = gb_rr(ctx, ctx->l);
        ctx->pc = 0x6EF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF8: L_6EF8: {
        // LD A,L
        GBRT_COUNT_NATIVE(649);
        ctx->a = ctx->l;
        ctx->pc = 0x6EF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF9: L_6EF9: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x6EFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFB: L_6EFB: {
        // XOR A
        GBRT_COUNT_NATIVE(649);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6EFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFC: L_6EFC: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x6EFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFE: L_6EFE: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F00: L_6F00: {
        // CP 0x18
        GBRT_COUNT_NATIVE(649);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x6F02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F02: L_6F02: {
        // JR Z,10
        GBRT_COUNT_NATIVE(649);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[649] && gb_rom_bank_of(ctx, 0x6F0E) == 0x03) goto L_6F0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F04: L_6F04: {
        // LD HL,0x000C
        GBRT_COUNT_NATIVE(649);
        ctx->hl = 0x000C;
        ctx->pc = 0x6F07;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F07: L_6F07: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(649);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6F08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F08: L_6F08: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x01;
        ctx->pc = 0x6F0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0A: L_6F0A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0B: L_6F0B: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x20;
        ctx->pc = 0x6F0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0D: L_6F0D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(649);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0E: L_6F0E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F10: L_6F10: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x6F12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F12: L_6F12: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F14: L_6F14: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x6F16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F16: L_6F16: {
        // RET
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(650);
        ctx->c = 0x00;
        ctx->pc = 0x6F75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F75: L_6F75: {
        // JR 10
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[650] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F77: L_6F77: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(650);
        ctx->c = 0x01;
        ctx->pc = 0x6F79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F79: L_6F79: {
        // JR 6
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[650] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F7B: L_6F7B: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(650);
        ctx->c = 0x02;
        ctx->pc = 0x6F7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7D: L_6F7D: {
        // JR 2
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_jump(ctx, 0x6F81, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[650] && gb_rom_bank_of(ctx, 0x6F81) == 0x03) goto L_6F81;
        return;
    }
    case 0x6F7F: L_6F7F: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(650);
        ctx->c = 0x03;
        ctx->pc = 0x6F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F81: L_6F81: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(650);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF1, 16);
        ctx->pc = 0x6F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F84: L_6F84: {
        // LD B,A
        GBRT_COUNT_NATIVE(650);
        ctx->b = ctx->a;
        ctx->pc = 0x6F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F85: L_6F85: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(650);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x6F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F88: L_6F88: {
        // CP B
        GBRT_COUNT_NATIVE(650);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F89: L_6F89: {
        // RET Z
        GBRT_COUNT_NATIVE(650);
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
        GBRT_COUNT_NATIVE(650);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8B: L_6F8B: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x6F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8E: L_6F8E: {
        // LD HL,0xC2F7
        GBRT_COUNT_NATIVE(650);
        ctx->hl = 0xC2F7;
        ctx->pc = 0x6F91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F91: L_6F91: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->b = 0x00;
        ctx->pc = 0x6F93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F93: L_6F93: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(650);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6F94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F94: L_6F94: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(650);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F96: L_6F96: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0x0A;
        ctx->pc = 0x6F98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F98: L_6F98: {
        // RST 10H
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_rst(ctx, 0x0010, 0x6F99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6F99: L_6F99: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F9C: L_6F9C: {
        // RET
        GBRT_COUNT_NATIVE(650);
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
// Region test_pick_up_object_region: bank 0x03, 39 instruction(s) in 1 routine(s):
//   test_pick_up_object          0x7171-0x71B1  reconstructed
// ---------------------------------------------------------------------------
void func_03_7171(gb_context* ctx) { test_pick_up_object_region(ctx); }
static void test_pick_up_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7171: L_7171: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7173;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7173: L_7173: {
        // LD C,A
        GBRT_COUNT_NATIVE(651);
        ctx->c = ctx->a;
        ctx->pc = 0x7174;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7174: L_7174: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7176: L_7176: {
        // LD B,A
        GBRT_COUNT_NATIVE(651);
        ctx->b = ctx->a;
        ctx->pc = 0x7177;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7177: L_7177: {
        // INC HL
        GBRT_COUNT_NATIVE(651);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7178;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7178: L_7178: {
        // INC HL
        GBRT_COUNT_NATIVE(651);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7179;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7179: L_7179: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x717A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717A: L_717A: {
        // SUB C
        GBRT_COUNT_NATIVE(651);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x717B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717B: L_717B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(651);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x717C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717C: L_717C: {
        // SBC A,B
        GBRT_COUNT_NATIVE(651);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x717D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717D: L_717D: {
        // LD B,A
        GBRT_COUNT_NATIVE(651);
        ctx->b = ctx->a;
        ctx->pc = 0x717E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717E: L_717E: {
        // LD A,(0xC48F)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48F, 16);
        ctx->pc = 0x7181;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7181: L_7181: {
        // AND A
        GBRT_COUNT_NATIVE(651);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7182;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7182: L_7182: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x718A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x718A) == 0x03) goto L_718A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7184, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7184: L_7184: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(651);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x7186;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7186: L_7186: {
        // JR NZ,40
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x7188, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7188: L_7188: {
        // JR 4
        GBRT_COUNT_NATIVE(651);
        gbrt_timed_jump(ctx, 0x718E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[651] && gb_rom_bank_of(ctx, 0x718E) == 0x03) goto L_718E;
        return;
    }
    case 0x718A: L_718A: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(651);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x718C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x718C: L_718C: {
        // JR Z,34
        GBRT_COUNT_NATIVE(651);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x718E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x718E: L_718E: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x7190;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7190: L_7190: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(651);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7192;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7192: L_7192: {
        // JR NZ,28
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x7194, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7194: L_7194: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x7196;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7196: L_7196: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(651);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7198;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7198: L_7198: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x719A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719A: L_719A: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x719D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719D: L_719D: {
        // CP 0x02
        GBRT_COUNT_NATIVE(651);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x719F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719F: L_719F: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x71A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A1: L_71A1: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x71A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A3: L_71A3: {
        // AND A
        GBRT_COUNT_NATIVE(651);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A4: L_71A4: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(651);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[651] && gb_rom_bank_of(ctx, 0x71B0) == 0x03) goto L_71B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x71A6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A6: L_71A6: {
        // XOR A
        GBRT_COUNT_NATIVE(651);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x71A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A7: L_71A7: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(651);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x71AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AA: L_71AA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(651);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x71AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AC: L_71AC: {
        // LDH (0xFFE1),A
        GBRT_COUNT_NATIVE(651);
        gb_timed_fast_write8(ctx, 0xFFE1, ctx->a, 12);
        ctx->pc = 0x71AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AE: L_71AE: {
        // SCF
        GBRT_COUNT_NATIVE(651);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x71AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AF: L_71AF: {
        // RET
        GBRT_COUNT_NATIVE(651);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x71B0: L_71B0: {
        // AND A
        GBRT_COUNT_NATIVE(651);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B1: L_71B1: {
        // RET
        GBRT_COUNT_NATIVE(651);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_718a(gb_context* ctx) { test_pick_up_object_region(ctx); }
void func_03_718e(gb_context* ctx) { test_pick_up_object_region(ctx); }
void func_03_71a4(gb_context* ctx) { test_pick_up_object_region(ctx); }
void func_03_71b0(gb_context* ctx) { test_pick_up_object_region(ctx); }

// ---------------------------------------------------------------------------
// Region push_player_right_of_object_region: bank 0x03, 21 instruction(s) in 1 routine(s):
//   push_player_right_of_object  0x7586-0x75A3  reconstructed
// ---------------------------------------------------------------------------
void func_03_7586(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7586: L_7586: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(652);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7588: L_7588: {
        // LD H,A
        GBRT_COUNT_NATIVE(652);
        ctx->h = ctx->a;
        ctx->pc = 0x7589;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7589: L_7589: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(652);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x758B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758B: L_758B: {
        // LD L,A
        GBRT_COUNT_NATIVE(652);
        ctx->l = ctx->a;
        ctx->pc = 0x758C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758C: L_758C: {
        // LD DE,0x000E
        GBRT_COUNT_NATIVE(652);
        ctx->de = 0x000E;
        ctx->pc = 0x758F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758F: L_758F: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(652);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7590;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7590: L_7590: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(652);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7592;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7592: L_7592: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(652);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x7593;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7593: L_7593: {
        // LD E,A
        GBRT_COUNT_NATIVE(652);
        ctx->e = ctx->a;
        ctx->pc = 0x7594;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7594: L_7594: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(652);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7596;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7596: L_7596: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(652);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7598;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7598: L_7598: {
        // LD D,A
        GBRT_COUNT_NATIVE(652);
        ctx->d = ctx->a;
        ctx->pc = 0x7599;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7599: L_7599: {
        // DEC DE
        GBRT_COUNT_NATIVE(652);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x759A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759A: L_759A: {
        // DEC DE
        GBRT_COUNT_NATIVE(652);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x759B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759B: L_759B: {
        // DEC DE
        GBRT_COUNT_NATIVE(652);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x759C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759C: L_759C: {
        // DEC DE
        GBRT_COUNT_NATIVE(652);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x759D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759D: L_759D: {
        // LD A,D
        GBRT_COUNT_NATIVE(652);
        ctx->a = ctx->d;
        ctx->pc = 0x759E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759E: L_759E: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(652);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x75A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A0: L_75A0: {
        // LD A,E
        GBRT_COUNT_NATIVE(652);
        ctx->a = ctx->e;
        ctx->pc = 0x75A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A1: L_75A1: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(652);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x75A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A3: L_75A3: {
        // RET
        GBRT_COUNT_NATIVE(652);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region push_player_left_of_object_region: bank 0x03, 21 instruction(s) in 1 routine(s):
//   push_player_left_of_object   0x75A4-0x75C1  reconstructed
// ---------------------------------------------------------------------------
void func_03_75a4(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x75A4: L_75A4: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(653);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x75A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A6: L_75A6: {
        // LD H,A
        GBRT_COUNT_NATIVE(653);
        ctx->h = ctx->a;
        ctx->pc = 0x75A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A7: L_75A7: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(653);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x75A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A9: L_75A9: {
        // LD L,A
        GBRT_COUNT_NATIVE(653);
        ctx->l = ctx->a;
        ctx->pc = 0x75AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AA: L_75AA: {
        // LD DE,0x000E
        GBRT_COUNT_NATIVE(653);
        ctx->de = 0x000E;
        ctx->pc = 0x75AD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AD: L_75AD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(653);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x75AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AE: L_75AE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(653);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x75B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B0: L_75B0: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(653);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x75B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B1: L_75B1: {
        // LD E,A
        GBRT_COUNT_NATIVE(653);
        ctx->e = ctx->a;
        ctx->pc = 0x75B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B2: L_75B2: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(653);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x75B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B4: L_75B4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(653);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x75B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B6: L_75B6: {
        // LD D,A
        GBRT_COUNT_NATIVE(653);
        ctx->d = ctx->a;
        ctx->pc = 0x75B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B7: L_75B7: {
        // INC DE
        GBRT_COUNT_NATIVE(653);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x75B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B8: L_75B8: {
        // INC DE
        GBRT_COUNT_NATIVE(653);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x75B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B9: L_75B9: {
        // INC DE
        GBRT_COUNT_NATIVE(653);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x75BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BA: L_75BA: {
        // INC DE
        GBRT_COUNT_NATIVE(653);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x75BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BB: L_75BB: {
        // LD A,D
        GBRT_COUNT_NATIVE(653);
        ctx->a = ctx->d;
        ctx->pc = 0x75BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BC: L_75BC: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(653);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x75BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BE: L_75BE: {
        // LD A,E
        GBRT_COUNT_NATIVE(653);
        ctx->a = ctx->e;
        ctx->pc = 0x75BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BF: L_75BF: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(653);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x75C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C1: L_75C1: {
        // RET
        GBRT_COUNT_NATIVE(653);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region test_object_approach_region: bank 0x03, 55 instruction(s) in 2 routine(s):
//   test_object_approach         0x75C2-0x75C4  reconstructed
//   test_object_approach_checks  0x75D1-0x7633  reconstructed
// ---------------------------------------------------------------------------
void func_03_75c2(gb_context* ctx) { test_object_approach_region(ctx); }
static void test_object_approach_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x75C2: L_75C2: {
        // LD C,A
        GBRT_COUNT_NATIVE(654);
        ctx->c = ctx->a;
        ctx->pc = 0x75C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C3: L_75C3: {
        // JR 12
        GBRT_COUNT_NATIVE(654);
        gbrt_timed_jump(ctx, 0x75D1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[655] && gb_rom_bank_of(ctx, 0x75D1) == 0x03) goto L_75D1;
        return;
    }
    case 0x75D1: L_75D1: {
        // LD A,(0xDF81)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF81, 16);
        ctx->pc = 0x75D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D4: L_75D4: {
        // CP 0x05
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x75D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D6: L_75D6: {
        // RET C
        GBRT_COUNT_NATIVE(655);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x75D7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D7: L_75D7: {
        // LD A,(0xDF75)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF75, 16);
        ctx->pc = 0x75DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DA: L_75DA: {
        // CP 0x05
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x75DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DC: L_75DC: {
        // RET C
        GBRT_COUNT_NATIVE(655);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x75DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DD: L_75DD: {
        // LD A,(0xDED3)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED3, 16);
        ctx->pc = 0x75E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E0: L_75E0: {
        // AND A
        GBRT_COUNT_NATIVE(655);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x75E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E1: L_75E1: {
        // JP NZ,0x7632
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7632) == 0x03) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x75E4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E4: L_75E4: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x75E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E6: L_75E6: {
        // LD L,A
        GBRT_COUNT_NATIVE(655);
        ctx->l = ctx->a;
        ctx->pc = 0x75E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E7: L_75E7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x75E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E9: L_75E9: {
        // LD H,A
        GBRT_COUNT_NATIVE(655);
        ctx->h = ctx->a;
        ctx->pc = 0x75EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75EA: L_75EA: {
        // LD A,C
        GBRT_COUNT_NATIVE(655);
        ctx->a = ctx->c;
        ctx->pc = 0x75EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75EB: L_75EB: {
        // CP 0x10
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x75ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75ED: L_75ED: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x75F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x75F4) == 0x03) goto L_75F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x75EF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75EF: L_75EF: {
        // LD DE,0x0008
        GBRT_COUNT_NATIVE(655);
        ctx->de = 0x0008;
        ctx->pc = 0x75F2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F2: L_75F2: {
        // JR 12
        GBRT_COUNT_NATIVE(655);
        gbrt_timed_jump(ctx, 0x7600, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[655] && gb_rom_bank_of(ctx, 0x7600) == 0x03) goto L_7600;
        return;
    }
    case 0x75F4: L_75F4: {
        // CP 0x20
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x75F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F6: L_75F6: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x75FD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x75FD) == 0x03) goto L_75FD;
            return;
        }
        gbrt_timed_jump(ctx, 0x75F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F8: L_75F8: {
        // LD DE,0xFFF8
        GBRT_COUNT_NATIVE(655);
        ctx->de = 0xFFF8;
        ctx->pc = 0x75FB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FB: L_75FB: {
        // JR 3
        GBRT_COUNT_NATIVE(655);
        gbrt_timed_jump(ctx, 0x7600, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[655] && gb_rom_bank_of(ctx, 0x7600) == 0x03) goto L_7600;
        return;
    }
    case 0x75FD: L_75FD: {
        // LD DE,0x0000
        GBRT_COUNT_NATIVE(655);
        ctx->de = 0x0000;
        ctx->pc = 0x7600;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7600: L_7600: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7602;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7602: L_7602: {
        // ADD A,E
        GBRT_COUNT_NATIVE(655);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x7603;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7603: L_7603: {
        // LD E,A
        GBRT_COUNT_NATIVE(655);
        ctx->e = ctx->a;
        ctx->pc = 0x7604;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7604: L_7604: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7606;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7606: L_7606: {
        // ADC A,D
        GBRT_COUNT_NATIVE(655);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x7607;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7607: L_7607: {
        // LD D,A
        GBRT_COUNT_NATIVE(655);
        ctx->d = ctx->a;
        ctx->pc = 0x7608;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7608: L_7608: {
        // LD A,D
        GBRT_COUNT_NATIVE(655);
        ctx->a = ctx->d;
        ctx->pc = 0x7609;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7609: L_7609: {
        // CP H
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x760A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760A: L_760A: {
        // JR C,6
        GBRT_COUNT_NATIVE(655);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7612, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7612) == 0x03) goto L_7612;
            return;
        }
        gbrt_timed_jump(ctx, 0x760C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760C: L_760C: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7620) == 0x03) goto L_7620;
            return;
        }
        gbrt_timed_jump(ctx, 0x760E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760E: L_760E: {
        // LD A,E
        GBRT_COUNT_NATIVE(655);
        ctx->a = ctx->e;
        ctx->pc = 0x760F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760F: L_760F: {
        // CP L
        GBRT_COUNT_NATIVE(655);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x7610;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7610: L_7610: {
        // JR NC,14
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7620) == 0x03) goto L_7620;
            return;
        }
        gbrt_timed_jump(ctx, 0x7612, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7612: L_7612: {
        // BIT 5,C
        GBRT_COUNT_NATIVE(655);
        gb_bit(ctx, 5, ctx->c);
        ctx->pc = 0x7614;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7614: L_7614: {
        // JR NZ,28
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7632) == 0x03) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x7616, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7616: L_7616: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x7619;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7619: L_7619: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(655);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x761B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761B: L_761B: {
        // JR Z,21
        GBRT_COUNT_NATIVE(655);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7632) == 0x03) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x761D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761D: L_761D: {
        // JP 0x762B
        GBRT_COUNT_NATIVE(655);
        gbrt_timed_jump(ctx, 0x762B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[655] && gb_rom_bank_of(ctx, 0x762B) == 0x03) goto L_762B;
        return;
    }
    case 0x7620: L_7620: {
        // BIT 4,C
        GBRT_COUNT_NATIVE(655);
        gb_bit(ctx, 4, ctx->c);
        ctx->pc = 0x7622;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7622: L_7622: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(655);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7632) == 0x03) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x7624, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7624: L_7624: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(655);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x7627;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7627: L_7627: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(655);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x7629;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7629: L_7629: {
        // JR Z,7
        GBRT_COUNT_NATIVE(655);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[655] && gb_rom_bank_of(ctx, 0x7632) == 0x03) goto L_7632;
            return;
        }
        gbrt_timed_jump(ctx, 0x762B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762B: L_762B: {
        // LD A,0x64
        GBRT_COUNT_NATIVE(655);
        ctx->a = 0x64;
        ctx->pc = 0x762D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762D: L_762D: {
        // LD (0xDED3),A
        GBRT_COUNT_NATIVE(655);
        gb_timed_fast_write8(ctx, 0xDED3, ctx->a, 16);
        ctx->pc = 0x7630;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7630: L_7630: {
        // AND A
        GBRT_COUNT_NATIVE(655);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7631;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7631: L_7631: {
        // RET
        GBRT_COUNT_NATIVE(655);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7632: L_7632: {
        // SCF
        GBRT_COUNT_NATIVE(655);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x7633;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7633: L_7633: {
        // RET
        GBRT_COUNT_NATIVE(655);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_75d1(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_75ea(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_75f4(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_75fd(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_7600(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_7612(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_7614(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_7620(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_762b(gb_context* ctx) { test_object_approach_region(ctx); }
void func_03_7632(gb_context* ctx) { test_object_approach_region(ctx); }

// ---------------------------------------------------------------------------
// Region pushback_handler_region: bank 0x03, 30 instruction(s) in 1 routine(s):
//   pushback_wide                0x6DFE-0x6E31  reconstructed
// ---------------------------------------------------------------------------
void func_03_6dfe(gb_context* ctx) { pushback_handler_region(ctx); }
static void pushback_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6DFE: L_6DFE: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(656);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E01: L_6E01: {
        // AND A
        GBRT_COUNT_NATIVE(656);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6E02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E02: L_6E02: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(656);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E10, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[656] && gb_rom_bank_of(ctx, 0x6E10) == 0x03) goto L_6E10;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E04: L_6E04: {
        // LD HL,0xDF7A
        GBRT_COUNT_NATIVE(656);
        ctx->hl = 0xDF7A;
        ctx->pc = 0x6E07;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E07: L_6E07: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(656);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E08: L_6E08: {
        // LD (0xFFF6),A
        GBRT_COUNT_NATIVE(656);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 16);
        ctx->pc = 0x6E0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0B: L_6E0B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(656);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0C: L_6E0C: {
        // LD (0xFFF7),A
        GBRT_COUNT_NATIVE(656);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 16);
        ctx->pc = 0x6E0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0F: L_6E0F: {
        // RET
        GBRT_COUNT_NATIVE(656);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6E10: L_6E10: {
        // INC HL
        GBRT_COUNT_NATIVE(656);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E11: L_6E11: {
        // INC HL
        GBRT_COUNT_NATIVE(656);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E12: L_6E12: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(656);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E13: L_6E13: {
        // INC HL
        GBRT_COUNT_NATIVE(656);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E14: L_6E14: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(656);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E15: L_6E15: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(656);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E17: L_6E17: {
        // SUB C
        GBRT_COUNT_NATIVE(656);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E18: L_6E18: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(656);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6E1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1A: L_6E1A: {
        // JR Z,2
        GBRT_COUNT_NATIVE(656);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E1E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[656] && gb_rom_bank_of(ctx, 0x6E1E) == 0x03) goto L_6E1E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E1C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1C: L_6E1C: {
        // CPL
        GBRT_COUNT_NATIVE(656);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6E1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1D: L_6E1D: {
        // INC A
        GBRT_COUNT_NATIVE(656);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6E1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1E: L_6E1E: {
        // CP 0x13
        GBRT_COUNT_NATIVE(656);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6E20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E20: L_6E20: {
        // JR C,11
        GBRT_COUNT_NATIVE(656);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[656] && gb_rom_bank_of(ctx, 0x6E2D) == 0x03) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E22: L_6E22: {
        // LD HL,0xDF7A
        GBRT_COUNT_NATIVE(656);
        ctx->hl = 0xDF7A;
        ctx->pc = 0x6E25;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E25: L_6E25: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(656);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E26: L_6E26: {
        // LD (0xFFF6),A
        GBRT_COUNT_NATIVE(656);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 16);
        ctx->pc = 0x6E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E29: L_6E29: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(656);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2A: L_6E2A: {
        // LD (0xFFF7),A
        GBRT_COUNT_NATIVE(656);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 16);
        ctx->pc = 0x6E2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2D: L_6E2D: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(656);
        ctx->a = 0x20;
        ctx->pc = 0x6E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2F: L_6E2F: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(656);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x6E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E31: L_6E31: {
        // RET
        GBRT_COUNT_NATIVE(656);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6e10(gb_context* ctx) { pushback_handler_region(ctx); }
void func_03_6e1e(gb_context* ctx) { pushback_handler_region(ctx); }
void func_03_6e2d(gb_context* ctx) { pushback_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region platform_handlers_region: bank 0x03, 163 instruction(s) in 4 routine(s):
//   pushback_narrow              0x6FAC-0x6FD3  reconstructed
//   pushback_narrow_low          0x6FD6-0x6FE1  reconstructed
//   platform_latch               0x6FE5-0x7058  reconstructed
//   platform_offset              0x7059-0x70BF  reconstructed
// ---------------------------------------------------------------------------
void func_03_6fac(gb_context* ctx) { platform_handlers_region(ctx); }
static void platform_handlers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6FAC: L_6FAC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(657);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAD: L_6FAD: {
        // CP 0x51
        GBRT_COUNT_NATIVE(657);
        gb_cp8(ctx, 0x51);
        ctx->pc = 0x6FAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAF: L_6FAF: {
        // JR NC,37
        GBRT_COUNT_NATIVE(657);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FD6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[658] && gb_rom_bank_of(ctx, 0x6FD6) == 0x03) goto L_6FD6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FB1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB1: L_6FB1: {
        // INC HL
        GBRT_COUNT_NATIVE(657);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6FB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB2: L_6FB2: {
        // INC HL
        GBRT_COUNT_NATIVE(657);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6FB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB3: L_6FB3: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(657);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB4: L_6FB4: {
        // INC HL
        GBRT_COUNT_NATIVE(657);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6FB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB5: L_6FB5: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(657);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB6: L_6FB6: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(657);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB8: L_6FB8: {
        // SUB C
        GBRT_COUNT_NATIVE(657);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6FB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB9: L_6FB9: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(657);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6FBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBB: L_6FBB: {
        // JR Z,2
        GBRT_COUNT_NATIVE(657);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[657] && gb_rom_bank_of(ctx, 0x6FBF) == 0x03) goto L_6FBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBD: L_6FBD: {
        // CPL
        GBRT_COUNT_NATIVE(657);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x6FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBE: L_6FBE: {
        // INC A
        GBRT_COUNT_NATIVE(657);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6FBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBF: L_6FBF: {
        // CP 0x09
        GBRT_COUNT_NATIVE(657);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x6FC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC1: L_6FC1: {
        // JR C,11
        GBRT_COUNT_NATIVE(657);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FCE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[657] && gb_rom_bank_of(ctx, 0x6FCE) == 0x03) goto L_6FCE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FC3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC3: L_6FC3: {
        // LD HL,0xDF7A
        GBRT_COUNT_NATIVE(657);
        ctx->hl = 0xDF7A;
        ctx->pc = 0x6FC6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC6: L_6FC6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(657);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC7: L_6FC7: {
        // LD (0xFFF6),A
        GBRT_COUNT_NATIVE(657);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 16);
        ctx->pc = 0x6FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCA: L_6FCA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(657);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCB: L_6FCB: {
        // LD (0xFFF7),A
        GBRT_COUNT_NATIVE(657);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 16);
        ctx->pc = 0x6FCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCE: L_6FCE: {
        // LD HL,0xFFDB
        GBRT_COUNT_NATIVE(657);
        ctx->hl = 0xFFDB;
        ctx->pc = 0x6FD1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD1: L_6FD1: {
        // LD (HL),0x20
        GBRT_COUNT_NATIVE(657);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x20);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD3: L_6FD3: {
        // RET
        GBRT_COUNT_NATIVE(657);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6FD6: L_6FD6: {
        // LD HL,0xDF7A
        GBRT_COUNT_NATIVE(658);
        ctx->hl = 0xDF7A;
        ctx->pc = 0x6FD9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD9: L_6FD9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(658);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6FDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDA: L_6FDA: {
        // LD (0xFFF6),A
        GBRT_COUNT_NATIVE(658);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 16);
        ctx->pc = 0x6FDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDD: L_6FDD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(658);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDE: L_6FDE: {
        // LD (0xFFF7),A
        GBRT_COUNT_NATIVE(658);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 16);
        ctx->pc = 0x6FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE1: L_6FE1: {
        // RET
        GBRT_COUNT_NATIVE(658);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6FE5: L_6FE5: {
        // LD B,H
        GBRT_COUNT_NATIVE(659);
        ctx->b = ctx->h;
        ctx->pc = 0x6FE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE6: L_6FE6: {
        // LD A,L
        GBRT_COUNT_NATIVE(659);
        ctx->a = ctx->l;
        ctx->pc = 0x6FE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE7: L_6FE7: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(659);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x6FE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE9: L_6FE9: {
        // LD C,A
        GBRT_COUNT_NATIVE(659);
        ctx->c = ctx->a;
        ctx->pc = 0x6FEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEA: L_6FEA: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(659);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEB: L_6FEB: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(659);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6FED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FED: L_6FED: {
        // CP 0x01
        GBRT_COUNT_NATIVE(659);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6FEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEF: L_6FEF: {
        // JR C,4
        GBRT_COUNT_NATIVE(659);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FF5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[659] && gb_rom_bank_of(ctx, 0x6FF5) == 0x03) goto L_6FF5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF1: L_6FF1: {
        // CALL 0x2D11
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_call(ctx, 0x2D11, 0x6FF4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[262] && gb_rom_bank_of(ctx, 0x2D11) == 0x00) return func_2d11(ctx);
        return;
    }
    case 0x6FF4: L_6FF4: {
        // RET
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6FF5: L_6FF5: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6FF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF7: L_6FF7: {
        // CP 0x20
        GBRT_COUNT_NATIVE(659);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6FF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF9: L_6FF9: {
        // RET NZ
        GBRT_COUNT_NATIVE(659);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6FFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFA: L_6FFA: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x6FFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFC: L_6FFC: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(659);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6FFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFE: L_6FFE: {
        // RET NZ
        GBRT_COUNT_NATIVE(659);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6FFF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFF: L_6FFF: {
        // LD C,L
        GBRT_COUNT_NATIVE(659);
        ctx->c = ctx->l;
        ctx->pc = 0x7000;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7000: L_7000: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7001;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7001: L_7001: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7003: L_7003: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(659);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7004;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7004: L_7004: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7006;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7006: L_7006: {
        // INC HL
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7007;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7007: L_7007: {
        // CALL 0x3732
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_call(ctx, 0x3732, 0x700A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[53] && gb_rom_bank_of(ctx, 0x3732) == 0x00) return func_3732(ctx);
        return;
    }
    case 0x700A: L_700A: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x700C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700C: L_700C: {
        // LD E,A
        GBRT_COUNT_NATIVE(659);
        ctx->e = ctx->a;
        ctx->pc = 0x700D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700D: L_700D: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 16);
        ctx->pc = 0x7010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7010: L_7010: {
        // SUB E
        GBRT_COUNT_NATIVE(659);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x7011;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7011: L_7011: {
        // LD L,A
        GBRT_COUNT_NATIVE(659);
        ctx->l = ctx->a;
        ctx->pc = 0x7012;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7012: L_7012: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7014;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7014: L_7014: {
        // LD D,A
        GBRT_COUNT_NATIVE(659);
        ctx->d = ctx->a;
        ctx->pc = 0x7015;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7015: L_7015: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 16);
        ctx->pc = 0x7018;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7018: L_7018: {
        // SBC A,D
        GBRT_COUNT_NATIVE(659);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x7019;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7019: L_7019: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(659);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x701B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701B: L_701B: {
        // JR Z,1
        GBRT_COUNT_NATIVE(659);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x701E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[659] && gb_rom_bank_of(ctx, 0x701E) == 0x03) goto L_701E;
            return;
        }
        gbrt_timed_jump(ctx, 0x701D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701D: L_701D: {
        // INC L
        GBRT_COUNT_NATIVE(659);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x701E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701E: L_701E: {
        // LD A,L
        GBRT_COUNT_NATIVE(659);
        ctx->a = ctx->l;
        ctx->pc = 0x701F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701F: L_701F: {
        // CP 0x04
        GBRT_COUNT_NATIVE(659);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x7021;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7021: L_7021: {
        // RET NC
        GBRT_COUNT_NATIVE(659);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7022, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7022: L_7022: {
        // PUSH BC
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7023;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7023: L_7023: {
        // LD A,C
        GBRT_COUNT_NATIVE(659);
        ctx->a = ctx->c;
        ctx->pc = 0x7024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7024: L_7024: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(659);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x7026;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7026: L_7026: {
        // LD C,A
        GBRT_COUNT_NATIVE(659);
        ctx->c = ctx->a;
        ctx->pc = 0x7027;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7027: L_7027: {
        // LD A,B
        GBRT_COUNT_NATIVE(659);
        ctx->a = ctx->b;
        ctx->pc = 0x7028;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7028: L_7028: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(659);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x702A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702A: L_702A: {
        // LD B,A
        GBRT_COUNT_NATIVE(659);
        ctx->b = ctx->a;
        ctx->pc = 0x702B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702B: L_702B: {
        // SRL B
        GBRT_COUNT_NATIVE(659);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x702D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702D: L_702D: {
        // RR C
        GBRT_COUNT_NATIVE(659);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x702F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702F: L_702F: {
        // SRL B
        GBRT_COUNT_NATIVE(659);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x7031;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7031: L_7031: {
        // RR C
        GBRT_COUNT_NATIVE(659);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x7033;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7033: L_7033: {
        // SRL B
        GBRT_COUNT_NATIVE(659);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x7035;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7035: L_7035: {
        // RR C
        GBRT_COUNT_NATIVE(659);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x7037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7037: L_7037: {
        // SRL B
        GBRT_COUNT_NATIVE(659);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x7039;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7039: L_7039: {
        // RR C
        GBRT_COUNT_NATIVE(659);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x703B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703B: L_703B: {
        // XOR A
        GBRT_COUNT_NATIVE(659);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x703C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703C: L_703C: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x703E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703E: L_703E: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x7041;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7041: L_7041: {
        // LD A,C
        GBRT_COUNT_NATIVE(659);
        ctx->a = ctx->c;
        ctx->pc = 0x7042;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7042: L_7042: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x7044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7044: L_7044: {
        // POP BC
        GBRT_COUNT_NATIVE(659);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7045;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7045: L_7045: {
        // LD HL,0x000D
        GBRT_COUNT_NATIVE(659);
        ctx->hl = 0x000D;
        ctx->pc = 0x7048;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7048: L_7048: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(659);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x7049;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7049: L_7049: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(659);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x704A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704A: L_704A: {
        // AND A
        GBRT_COUNT_NATIVE(659);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x704B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704B: L_704B: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(659);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7050, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[659] && gb_rom_bank_of(ctx, 0x7050) == 0x03) goto L_7050;
            return;
        }
        gbrt_timed_jump(ctx, 0x704D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704D: L_704D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(659);
        ctx->a = 0x01;
        ctx->pc = 0x704F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704F: L_704F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(659);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7050: L_7050: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7052: L_7052: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x7054;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7054: L_7054: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(659);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7056;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7056: L_7056: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(659);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x7058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7058: L_7058: {
        // RET
        GBRT_COUNT_NATIVE(659);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7059: L_7059: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x705B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705B: L_705B: {
        // CP 0x20
        GBRT_COUNT_NATIVE(660);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x705D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705D: L_705D: {
        // RET NZ
        GBRT_COUNT_NATIVE(660);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x705E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705E: L_705E: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x7060;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7060: L_7060: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(660);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7062;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7062: L_7062: {
        // RET NZ
        GBRT_COUNT_NATIVE(660);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7063, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7063: L_7063: {
        // LD C,L
        GBRT_COUNT_NATIVE(660);
        ctx->c = ctx->l;
        ctx->pc = 0x7064;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7064: L_7064: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7065;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7065: L_7065: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(660);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x7067;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7067: L_7067: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7069;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7069: L_7069: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(660);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x706A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706A: L_706A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(660);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x706C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706C: L_706C: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x706E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706E: L_706E: {
        // INC HL
        GBRT_COUNT_NATIVE(660);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x706F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706F: L_706F: {
        // CALL 0x3732
        GBRT_COUNT_NATIVE(660);
        gbrt_timed_call(ctx, 0x3732, 0x7072);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[53] && gb_rom_bank_of(ctx, 0x3732) == 0x00) return func_3732(ctx);
        return;
    }
    case 0x7072: L_7072: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 16);
        ctx->pc = 0x7075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7075: L_7075: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(660);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x7077;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7077: L_7077: {
        // LD L,A
        GBRT_COUNT_NATIVE(660);
        ctx->l = ctx->a;
        ctx->pc = 0x7078;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7078: L_7078: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 16);
        ctx->pc = 0x707B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707B: L_707B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(660);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x707D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707D: L_707D: {
        // LD H,A
        GBRT_COUNT_NATIVE(660);
        ctx->h = ctx->a;
        ctx->pc = 0x707E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707E: L_707E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7080;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7080: L_7080: {
        // LD E,A
        GBRT_COUNT_NATIVE(660);
        ctx->e = ctx->a;
        ctx->pc = 0x7081;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7081: L_7081: {
        // LD A,L
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->l;
        ctx->pc = 0x7082;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7082: L_7082: {
        // SUB E
        GBRT_COUNT_NATIVE(660);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x7083;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7083: L_7083: {
        // LD L,A
        GBRT_COUNT_NATIVE(660);
        ctx->l = ctx->a;
        ctx->pc = 0x7084;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7084: L_7084: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7086;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7086: L_7086: {
        // LD D,A
        GBRT_COUNT_NATIVE(660);
        ctx->d = ctx->a;
        ctx->pc = 0x7087;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7087: L_7087: {
        // LD A,H
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->h;
        ctx->pc = 0x7088;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7088: L_7088: {
        // SBC A,D
        GBRT_COUNT_NATIVE(660);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x7089;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7089: L_7089: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(660);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x708B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708B: L_708B: {
        // JR Z,1
        GBRT_COUNT_NATIVE(660);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x708E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[660] && gb_rom_bank_of(ctx, 0x708E) == 0x03) goto L_708E;
            return;
        }
        gbrt_timed_jump(ctx, 0x708D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708D: L_708D: {
        // INC L
        GBRT_COUNT_NATIVE(660);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x708E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708E: L_708E: {
        // LD A,L
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->l;
        ctx->pc = 0x708F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708F: L_708F: {
        // CP 0x04
        GBRT_COUNT_NATIVE(660);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x7091;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7091: L_7091: {
        // RET NC
        GBRT_COUNT_NATIVE(660);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7092, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7092: L_7092: {
        // LD A,C
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->c;
        ctx->pc = 0x7093;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7093: L_7093: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(660);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x7095;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7095: L_7095: {
        // LD C,A
        GBRT_COUNT_NATIVE(660);
        ctx->c = ctx->a;
        ctx->pc = 0x7096;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7096: L_7096: {
        // LD A,B
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->b;
        ctx->pc = 0x7097;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7097: L_7097: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(660);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x7099;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7099: L_7099: {
        // LD B,A
        GBRT_COUNT_NATIVE(660);
        ctx->b = ctx->a;
        ctx->pc = 0x709A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709A: L_709A: {
        // SRL B
        GBRT_COUNT_NATIVE(660);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x709C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709C: L_709C: {
        // RR C
        GBRT_COUNT_NATIVE(660);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x709E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709E: L_709E: {
        // SRL B
        GBRT_COUNT_NATIVE(660);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x70A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A0: L_70A0: {
        // RR C
        GBRT_COUNT_NATIVE(660);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x70A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A2: L_70A2: {
        // SRL B
        GBRT_COUNT_NATIVE(660);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x70A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A4: L_70A4: {
        // RR C
        GBRT_COUNT_NATIVE(660);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x70A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A6: L_70A6: {
        // SRL B
        GBRT_COUNT_NATIVE(660);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x70A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A8: L_70A8: {
        // RR C
        GBRT_COUNT_NATIVE(660);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x70AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AA: L_70AA: {
        // XOR A
        GBRT_COUNT_NATIVE(660);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x70AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AB: L_70AB: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x70AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AD: L_70AD: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x70B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B0: L_70B0: {
        // LD A,C
        GBRT_COUNT_NATIVE(660);
        ctx->a = ctx->c;
        ctx->pc = 0x70B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B1: L_70B1: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x70B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B3: L_70B3: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x70B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B5: L_70B5: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(660);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x70B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B7: L_70B7: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x70B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B9: L_70B9: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(660);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x70BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BB: L_70BB: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(660);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x70BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BD: L_70BD: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(660);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x70BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BF: L_70BF: {
        // RET
        GBRT_COUNT_NATIVE(660);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6fbf(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_6fce(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_6fd6(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_6fe5(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_6ff5(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_701e(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_7050(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_7059(gb_context* ctx) { platform_handlers_region(ctx); }
void func_03_708e(gb_context* ctx) { platform_handlers_region(ctx); }

// ---------------------------------------------------------------------------
// Region grab_platform_region: bank 0x03, 92 instruction(s) in 1 routine(s):
//   grab_platform                0x70E0-0x7170  reconstructed
// ---------------------------------------------------------------------------
void func_03_70e0(gb_context* ctx) { grab_platform_region(ctx); }
static void grab_platform_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x70E0: L_70E0: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(661);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x70E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E2: L_70E2: {
        // LD L,A
        GBRT_COUNT_NATIVE(661);
        ctx->l = ctx->a;
        ctx->pc = 0x70E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E3: L_70E3: {
        // LD A,H
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->h;
        ctx->pc = 0x70E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E4: L_70E4: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(661);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x70E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E6: L_70E6: {
        // LD H,A
        GBRT_COUNT_NATIVE(661);
        ctx->h = ctx->a;
        ctx->pc = 0x70E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E7: L_70E7: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_call(ctx, 0x14C2, 0x70EA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[152] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x70EA: L_70EA: {
        // LD A,L
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->l;
        ctx->pc = 0x70EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70EB: L_70EB: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x70ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70ED: L_70ED: {
        // POP HL
        GBRT_COUNT_NATIVE(661);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x70EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70EE: L_70EE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x70EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70EF: L_70EF: {
        // CALL 0x7171
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_call(ctx, 0x7171, 0x70F2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[651] && gb_rom_bank_of(ctx, 0x7171) == 0x03) return func_03_7171(ctx);
        return;
    }
    case 0x70F2: L_70F2: {
        // POP HL
        GBRT_COUNT_NATIVE(661);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x70F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F3: L_70F3: {
        // LD B,H
        GBRT_COUNT_NATIVE(661);
        ctx->b = ctx->h;
        ctx->pc = 0x70F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F4: L_70F4: {
        // LD C,L
        GBRT_COUNT_NATIVE(661);
        ctx->c = ctx->l;
        ctx->pc = 0x70F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F5: L_70F5: {
        // INC HL
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x70F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F6: L_70F6: {
        // INC HL
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x70F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F7: L_70F7: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x70F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F9: L_70F9: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(661);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x70FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FA: L_70FA: {
        // LD E,A
        GBRT_COUNT_NATIVE(661);
        ctx->e = ctx->a;
        ctx->pc = 0x70FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FB: L_70FB: {
        // INC HL
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x70FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FC: L_70FC: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x70FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FE: L_70FE: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(661);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x70FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FF: L_70FF: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(661);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7101;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7101: L_7101: {
        // LD A,E
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->e;
        ctx->pc = 0x7102;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7102: L_7102: {
        // JR Z,2
        GBRT_COUNT_NATIVE(661);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7106, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[661] && gb_rom_bank_of(ctx, 0x7106) == 0x03) goto L_7106;
            return;
        }
        gbrt_timed_jump(ctx, 0x7104, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7104: L_7104: {
        // CPL
        GBRT_COUNT_NATIVE(661);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7105;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7105: L_7105: {
        // INC A
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7106;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7106: L_7106: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(661);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x7108;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7108: L_7108: {
        // JR NC,88
        GBRT_COUNT_NATIVE(661);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7162, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[661] && gb_rom_bank_of(ctx, 0x7162) == 0x03) goto L_7162;
            return;
        }
        gbrt_timed_jump(ctx, 0x710A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710A: L_710A: {
        // LD H,B
        GBRT_COUNT_NATIVE(661);
        ctx->h = ctx->b;
        ctx->pc = 0x710B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710B: L_710B: {
        // LD L,C
        GBRT_COUNT_NATIVE(661);
        ctx->l = ctx->c;
        ctx->pc = 0x710C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710C: L_710C: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x710E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710E: L_710E: {
        // CP 0x20
        GBRT_COUNT_NATIVE(661);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x7110;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7110: L_7110: {
        // RET NZ
        GBRT_COUNT_NATIVE(661);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7111, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7111: L_7111: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x7113;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7113: L_7113: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(661);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7115: L_7115: {
        // RET NZ
        GBRT_COUNT_NATIVE(661);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7116, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7116: L_7116: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7117: L_7117: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7119;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7119: L_7119: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(661);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x711A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711A: L_711A: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x711C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711C: L_711C: {
        // INC HL
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x711D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711D: L_711D: {
        // CALL 0x3732
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_call(ctx, 0x3732, 0x7120);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[53] && gb_rom_bank_of(ctx, 0x3732) == 0x00) return func_3732(ctx);
        return;
    }
    case 0x7120: L_7120: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7122: L_7122: {
        // LD E,A
        GBRT_COUNT_NATIVE(661);
        ctx->e = ctx->a;
        ctx->pc = 0x7123;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7123: L_7123: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 16);
        ctx->pc = 0x7126;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7126: L_7126: {
        // SUB E
        GBRT_COUNT_NATIVE(661);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x7127;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7127: L_7127: {
        // LD L,A
        GBRT_COUNT_NATIVE(661);
        ctx->l = ctx->a;
        ctx->pc = 0x7128;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7128: L_7128: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x712A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712A: L_712A: {
        // LD D,A
        GBRT_COUNT_NATIVE(661);
        ctx->d = ctx->a;
        ctx->pc = 0x712B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712B: L_712B: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 16);
        ctx->pc = 0x712E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712E: L_712E: {
        // SBC A,D
        GBRT_COUNT_NATIVE(661);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x712F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712F: L_712F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(661);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7131;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7131: L_7131: {
        // JR Z,1
        GBRT_COUNT_NATIVE(661);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7134, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[661] && gb_rom_bank_of(ctx, 0x7134) == 0x03) goto L_7134;
            return;
        }
        gbrt_timed_jump(ctx, 0x7133, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7133: L_7133: {
        // INC L
        GBRT_COUNT_NATIVE(661);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7134;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7134: L_7134: {
        // LD A,L
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->l;
        ctx->pc = 0x7135;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7135: L_7135: {
        // CP 0x04
        GBRT_COUNT_NATIVE(661);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x7137;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7137: L_7137: {
        // RET NC
        GBRT_COUNT_NATIVE(661);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7138, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7138: L_7138: {
        // LD A,C
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->c;
        ctx->pc = 0x7139;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7139: L_7139: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(661);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x713B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713B: L_713B: {
        // LD C,A
        GBRT_COUNT_NATIVE(661);
        ctx->c = ctx->a;
        ctx->pc = 0x713C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713C: L_713C: {
        // LD A,B
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->b;
        ctx->pc = 0x713D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713D: L_713D: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(661);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x713F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713F: L_713F: {
        // LD B,A
        GBRT_COUNT_NATIVE(661);
        ctx->b = ctx->a;
        ctx->pc = 0x7140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7140: L_7140: {
        // SRL B
        GBRT_COUNT_NATIVE(661);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x7142;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7142: L_7142: {
        // RR C
        GBRT_COUNT_NATIVE(661);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x7144;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7144: L_7144: {
        // SRL B
        GBRT_COUNT_NATIVE(661);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x7146;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7146: L_7146: {
        // RR C
        GBRT_COUNT_NATIVE(661);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x7148;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7148: L_7148: {
        // SRL B
        GBRT_COUNT_NATIVE(661);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x714A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714A: L_714A: {
        // RR C
        GBRT_COUNT_NATIVE(661);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x714C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714C: L_714C: {
        // SRL B
        GBRT_COUNT_NATIVE(661);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x714E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714E: L_714E: {
        // RR C
        GBRT_COUNT_NATIVE(661);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x7150;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7150: L_7150: {
        // LD A,C
        GBRT_COUNT_NATIVE(661);
        ctx->a = ctx->c;
        ctx->pc = 0x7151;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7151: L_7151: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x7153;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7153: L_7153: {
        // XOR A
        GBRT_COUNT_NATIVE(661);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7154;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7154: L_7154: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x7156;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7156: L_7156: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x7159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7159: L_7159: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x715B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715B: L_715B: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x715D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715D: L_715D: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(661);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x715F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715F: L_715F: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(661);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x7161;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7161: L_7161: {
        // RET
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7162: L_7162: {
        // LD D,B
        GBRT_COUNT_NATIVE(661);
        ctx->d = ctx->b;
        ctx->pc = 0x7163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7163: L_7163: {
        // LD E,C
        GBRT_COUNT_NATIVE(661);
        ctx->e = ctx->c;
        ctx->pc = 0x7164;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7164: L_7164: {
        // CALL 0x2F67
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_call(ctx, 0x2F67, 0x7167);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[238] && gb_rom_bank_of(ctx, 0x2F67) == 0x00) return func_2f67(ctx);
        return;
    }
    case 0x7167: L_7167: {
        // LD HL,0xC2C0
        GBRT_COUNT_NATIVE(661);
        ctx->hl = 0xC2C0;
        ctx->pc = 0x716A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716A: L_716A: {
        // LD E,A
        GBRT_COUNT_NATIVE(661);
        ctx->e = ctx->a;
        ctx->pc = 0x716B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716B: L_716B: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(661);
        ctx->d = 0x00;
        ctx->pc = 0x716D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716D: L_716D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(661);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x716E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716E: L_716E: {
        // XOR A
        GBRT_COUNT_NATIVE(661);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x716F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716F: L_716F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(661);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7170: L_7170: {
        // RET
        GBRT_COUNT_NATIVE(661);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7106(gb_context* ctx) { grab_platform_region(ctx); }
void func_03_7134(gb_context* ctx) { grab_platform_region(ctx); }
void func_03_7162(gb_context* ctx) { grab_platform_region(ctx); }

// ---------------------------------------------------------------------------
// Region text_variant_select_region: bank 0x03, 61 instruction(s) in 1 routine(s):
//   text_variant_select_screen   0x7696-0x7727  reconstructed
// ---------------------------------------------------------------------------
void func_03_7696(gb_context* ctx) { text_variant_select_region(ctx); }
static void text_variant_select_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7696: L_7696: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x0B2F, 0x7699);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x7699: L_7699: {
        // CALL 0x3981
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x3981, 0x769C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[94] && gb_rom_bank_of(ctx, 0x3981) == 0x00) return func_3981(ctx);
        return;
    }
    case 0x769C: L_769C: {
        // LD HL,0x6038
        GBRT_COUNT_NATIVE(662);
        ctx->hl = 0x6038;
        ctx->pc = 0x769F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769F: L_769F: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(662);
        ctx->b = 0x13;
        ctx->pc = 0x76A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A1: L_76A1: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(662);
        ctx->c = 0x40;
        ctx->pc = 0x76A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A3: L_76A3: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(662);
        ctx->de = 0xD020;
        ctx->pc = 0x76A6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A6: L_76A6: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x196B, 0x76A9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x76A9: L_76A9: {
        // LD HL,0x4F38
        GBRT_COUNT_NATIVE(662);
        ctx->hl = 0x4F38;
        ctx->pc = 0x76AC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AC: L_76AC: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(662);
        ctx->b = 0x13;
        ctx->pc = 0x76AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AE: L_76AE: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(662);
        ctx->c = 0x40;
        ctx->pc = 0x76B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B0: L_76B0: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(662);
        ctx->de = 0xD060;
        ctx->pc = 0x76B3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B3: L_76B3: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x1997, 0x76B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x76B6: L_76B6: {
        // XOR A
        GBRT_COUNT_NATIVE(662);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x76B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B7: L_76B7: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x76BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BA: L_76BA: {
        // XOR A
        GBRT_COUNT_NATIVE(662);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x76BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BB: L_76BB: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x76BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BD: L_76BD: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x0B2F, 0x76C0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x76C0: L_76C0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x00;
        ctx->pc = 0x76C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C2: L_76C2: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x76C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C5: L_76C5: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(662);
        ctx->de = 0x9800;
        ctx->pc = 0x76C8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C8: L_76C8: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(662);
        ctx->b = 0x12;
        ctx->pc = 0x76CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CA: L_76CA: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(662);
        ctx->c = 0x14;
        ctx->pc = 0x76CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CC: L_76CC: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(662);
        ctx->hl = 0xC835;
        ctx->pc = 0x76CF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CF: L_76CF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x01;
        ctx->pc = 0x76D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D1: L_76D1: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x3641, 0x76D4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x76D4: L_76D4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x01;
        ctx->pc = 0x76D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D6: L_76D6: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x76D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D8: L_76D8: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(662);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x76DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DA: L_76DA: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(662);
        ctx->de = 0x9800;
        ctx->pc = 0x76DD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DD: L_76DD: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(662);
        ctx->b = 0x12;
        ctx->pc = 0x76DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DF: L_76DF: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(662);
        ctx->c = 0x14;
        ctx->pc = 0x76E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E1: L_76E1: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(662);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x76E4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E4: L_76E4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x01;
        ctx->pc = 0x76E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E6: L_76E6: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x3641, 0x76E9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x76E9: L_76E9: {
        // XOR A
        GBRT_COUNT_NATIVE(662);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x76EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EA: L_76EA: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x76EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EC: L_76EC: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(662);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x76EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EE: L_76EE: {
        // CALL 0x3FE9
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x3FE9, 0x76F1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[104] && gb_rom_bank_of(ctx, 0x3FE9) == 0x00) return func_3fe9(ctx);
        return;
    }
    case 0x76F1: L_76F1: {
        // CALL 0x7897
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x7897, 0x76F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[666] && gb_rom_bank_of(ctx, 0x7897) == 0x03) return func_03_7897(ctx);
        return;
    }
    case 0x76F4: L_76F4: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x39CD, 0x76F7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x76F7: L_76F7: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x1474, 0x76FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x76FA: L_76FA: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x14A1, 0x76FD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x76FD: L_76FD: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x0B3B, 0x7700);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7700: L_7700: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(662);
        ctx->b = 0x03;
        ctx->pc = 0x7702;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7702: L_7702: {
        // CALL 0x7859
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x7859, 0x7705);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[664] && gb_rom_bank_of(ctx, 0x7859) == 0x03) return func_03_7859(ctx);
        return;
    }
    case 0x7705: L_7705: {
        // CALL 0x7897
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x7897, 0x7708);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[666] && gb_rom_bank_of(ctx, 0x7897) == 0x03) return func_03_7897(ctx);
        return;
    }
    case 0x7708: L_7708: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x39CD, 0x770B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x770B: L_770B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(662);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x770D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770D: L_770D: {
        // INC A
        GBRT_COUNT_NATIVE(662);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x770E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770E: L_770E: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x7710;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7710: L_7710: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(662);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7712;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7712: L_7712: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(662);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7714;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7714: L_7714: {
        // JR Z,-28
        GBRT_COUNT_NATIVE(662);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76FA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[662] && gb_rom_bank_of(ctx, 0x76FA) == 0x03) goto L_76FA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7716, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7716: L_7716: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x06;
        ctx->pc = 0x7718;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7718: L_7718: {
        // RST 10H
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_rst(ctx, 0x0010, 0x7719);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7719: L_7719: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_call(ctx, 0x148E, 0x771C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x771C: L_771C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(662);
        ctx->a = 0x01;
        ctx->pc = 0x771E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771E: L_771E: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7721;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7721: L_7721: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(662);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7724;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7724: L_7724: {
        // LD (0xDEF6),A
        GBRT_COUNT_NATIVE(662);
        gb_timed_fast_write8(ctx, 0xDEF6, ctx->a, 16);
        ctx->pc = 0x7727;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7727: L_7727: {
        // RET
        GBRT_COUNT_NATIVE(662);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_76c2(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_76c5(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_76ea(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_76fa(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_7700(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_7702(gb_context* ctx) { text_variant_select_region(ctx); }
void func_03_7718(gb_context* ctx) { text_variant_select_region(ctx); }

// ---------------------------------------------------------------------------
// Region title_menu_region: bank 0x03, 32 instruction(s) in 1 routine(s):
//   title_menu_screen            0x7764-0x77AD  reconstructed
// ---------------------------------------------------------------------------
void func_03_7764(gb_context* ctx) { title_menu_region(ctx); }
static void title_menu_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7764: L_7764: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x0B2F, 0x7767);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x7767: L_7767: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(663);
        ctx->a = 0x00;
        ctx->pc = 0x7769;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7769: L_7769: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(663);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x776C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776C: L_776C: {
        // LD A,(0xDEE6)
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE6, 16);
        ctx->pc = 0x776F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776F: L_776F: {
        // AND A
        GBRT_COUNT_NATIVE(663);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7770;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7770: L_7770: {
        // RET NZ
        GBRT_COUNT_NATIVE(663);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7771, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7771: L_7771: {
        // CALL 0x78B4
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x78B4, 0x7774);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[667] && gb_rom_bank_of(ctx, 0x78B4) == 0x03) return func_03_78b4(ctx);
        return;
    }
    case 0x7774: L_7774: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x14A1, 0x7777);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7777: L_7777: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x0B3B, 0x777A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x777A: L_777A: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(663);
        ctx->b = 0x02;
        ctx->pc = 0x777C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777C: L_777C: {
        // CALL 0x7859
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x7859, 0x777F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[664] && gb_rom_bank_of(ctx, 0x7859) == 0x03) return func_03_7859(ctx);
        return;
    }
    case 0x777F: L_777F: {
        // CALL 0x7882
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x7882, 0x7782);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[665] && gb_rom_bank_of(ctx, 0x7882) == 0x03) return func_03_7882(ctx);
        return;
    }
    case 0x7782: L_7782: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x39CD, 0x7785);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x7785: L_7785: {
        // LD A,(0xFFDD)
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 16);
        ctx->pc = 0x7788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7788: L_7788: {
        // INC A
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7789;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7789: L_7789: {
        // LD (0xFFDD),A
        GBRT_COUNT_NATIVE(663);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 16);
        ctx->pc = 0x778C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778C: L_778C: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x778F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778F: L_778F: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(663);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7791;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7791: L_7791: {
        // JR Z,-31
        GBRT_COUNT_NATIVE(663);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[663] && gb_rom_bank_of(ctx, 0x7774) == 0x03) goto L_7774;
            return;
        }
        gbrt_timed_jump(ctx, 0x7793, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7793: L_7793: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(663);
        ctx->a = 0x06;
        ctx->pc = 0x7795;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7795: L_7795: {
        // RST 10H
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_rst(ctx, 0x0010, 0x7796);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7796: L_7796: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x148E, 0x7799);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7799: L_7799: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x779C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779C: L_779C: {
        // AND A
        GBRT_COUNT_NATIVE(663);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x779D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779D: L_779D: {
        // JR Z,5
        GBRT_COUNT_NATIVE(663);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[663] && gb_rom_bank_of(ctx, 0x77A4) == 0x03) goto L_77A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x779F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779F: L_779F: {
        // CALL 0x77AE
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x77AE, 0x77A2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[638] && gb_rom_bank_of(ctx, 0x77AE) == 0x03) return func_03_77ae(ctx);
        return;
    }
    case 0x77A2: L_77A2: {
        // JR -61
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_jump(ctx, 0x7767, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[663] && gb_rom_bank_of(ctx, 0x7767) == 0x03) goto L_7767;
        return;
    }
    case 0x77A4: L_77A4: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(663);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x77A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A6: L_77A6: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(663);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x77A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A8: L_77A8: {
        // RET Z
        GBRT_COUNT_NATIVE(663);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x77A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A9: L_77A9: {
        // CALL 0x77BF
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_call(ctx, 0x77BF, 0x77AC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[640] && gb_rom_bank_of(ctx, 0x77BF) == 0x03) return func_03_77bf(ctx);
        return;
    }
    case 0x77AC: L_77AC: {
        // JR -71
        GBRT_COUNT_NATIVE(663);
        gbrt_timed_jump(ctx, 0x7767, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[663] && gb_rom_bank_of(ctx, 0x7767) == 0x03) goto L_7767;
        return;
    }
    }
}
void func_03_7767(gb_context* ctx) { title_menu_region(ctx); }
void func_03_7774(gb_context* ctx) { title_menu_region(ctx); }
void func_03_778f(gb_context* ctx) { title_menu_region(ctx); }
void func_03_7791(gb_context* ctx) { title_menu_region(ctx); }
void func_03_779c(gb_context* ctx) { title_menu_region(ctx); }
void func_03_77a4(gb_context* ctx) { title_menu_region(ctx); }

// ---------------------------------------------------------------------------
// Region step_menu_cursor_horizontal_region: bank 0x03, 25 instruction(s) in 1 routine(s):
//   step_menu_cursor_horizontal  0x7859-0x7880  reconstructed
// ---------------------------------------------------------------------------
void func_03_7859(gb_context* ctx) { step_menu_cursor_horizontal_region(ctx); }
static void step_menu_cursor_horizontal_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7859: L_7859: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(664);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x785B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785B: L_785B: {
        // LD C,A
        GBRT_COUNT_NATIVE(664);
        ctx->c = ctx->a;
        ctx->pc = 0x785C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785C: L_785C: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(664);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x785F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x785F: L_785F: {
        // LD L,A
        GBRT_COUNT_NATIVE(664);
        ctx->l = ctx->a;
        ctx->pc = 0x7860;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7860: L_7860: {
        // BIT 4,C
        GBRT_COUNT_NATIVE(664);
        gb_bit(ctx, 4, ctx->c);
        ctx->pc = 0x7862;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7862: L_7862: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(664);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7868, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[664] && gb_rom_bank_of(ctx, 0x7868) == 0x03) goto L_7868;
            return;
        }
        gbrt_timed_jump(ctx, 0x7864, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7864: L_7864: {
        // BIT 2,C
        GBRT_COUNT_NATIVE(664);
        gb_bit(ctx, 2, ctx->c);
        ctx->pc = 0x7866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7866: L_7866: {
        // JR Z,5
        GBRT_COUNT_NATIVE(664);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x786D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[664] && gb_rom_bank_of(ctx, 0x786D) == 0x03) goto L_786D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7868, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7868: L_7868: {
        // INC A
        GBRT_COUNT_NATIVE(664);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7869;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7869: L_7869: {
        // CP B
        GBRT_COUNT_NATIVE(664);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x786A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786A: L_786A: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(664);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x786D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[664] && gb_rom_bank_of(ctx, 0x786D) == 0x03) goto L_786D;
            return;
        }
        gbrt_timed_jump(ctx, 0x786C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786C: L_786C: {
        // XOR A
        GBRT_COUNT_NATIVE(664);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x786D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786D: L_786D: {
        // BIT 5,C
        GBRT_COUNT_NATIVE(664);
        gb_bit(ctx, 5, ctx->c);
        ctx->pc = 0x786F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786F: L_786F: {
        // JR Z,7
        GBRT_COUNT_NATIVE(664);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[664] && gb_rom_bank_of(ctx, 0x7878) == 0x03) goto L_7878;
            return;
        }
        gbrt_timed_jump(ctx, 0x7871, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7871: L_7871: {
        // DEC A
        GBRT_COUNT_NATIVE(664);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7872;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7872: L_7872: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(664);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7874;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7874: L_7874: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(664);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7878, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[664] && gb_rom_bank_of(ctx, 0x7878) == 0x03) goto L_7878;
            return;
        }
        gbrt_timed_jump(ctx, 0x7876, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7876: L_7876: {
        // LD A,B
        GBRT_COUNT_NATIVE(664);
        ctx->a = ctx->b;
        ctx->pc = 0x7877;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7877: L_7877: {
        // DEC A
        GBRT_COUNT_NATIVE(664);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7878;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7878: L_7878: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(664);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x787B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787B: L_787B: {
        // CP L
        GBRT_COUNT_NATIVE(664);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x787C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787C: L_787C: {
        // RET Z
        GBRT_COUNT_NATIVE(664);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x787D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787D: L_787D: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(664);
        ctx->a = 0x05;
        ctx->pc = 0x787F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787F: L_787F: {
        // RST 10H
        GBRT_COUNT_NATIVE(664);
        gbrt_timed_rst(ctx, 0x0010, 0x7880);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7880: L_7880: {
        // RET
        GBRT_COUNT_NATIVE(664);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7868(gb_context* ctx) { step_menu_cursor_horizontal_region(ctx); }
void func_03_786d(gb_context* ctx) { step_menu_cursor_horizontal_region(ctx); }
void func_03_7871(gb_context* ctx) { step_menu_cursor_horizontal_region(ctx); }
void func_03_7878(gb_context* ctx) { step_menu_cursor_horizontal_region(ctx); }

// ---------------------------------------------------------------------------
// Region place_title_cursor_region: bank 0x03, 11 instruction(s) in 1 routine(s):
//   place_title_cursor           0x7882-0x7896  reconstructed
// ---------------------------------------------------------------------------
void func_03_7882(gb_context* ctx) { place_title_cursor_region(ctx); }
static void place_title_cursor_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7882: L_7882: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(665);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7885;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7885: L_7885: {
        // AND A
        GBRT_COUNT_NATIVE(665);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7886;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7886: L_7886: {
        // JR Z,5
        GBRT_COUNT_NATIVE(665);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x788D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[665] && gb_rom_bank_of(ctx, 0x788D) == 0x03) goto L_788D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7888, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7888: L_7888: {
        // LD HL,0x9050
        GBRT_COUNT_NATIVE(665);
        ctx->hl = 0x9050;
        ctx->pc = 0x788B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788B: L_788B: {
        // JR 3
        GBRT_COUNT_NATIVE(665);
        gbrt_timed_jump(ctx, 0x7890, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[665] && gb_rom_bank_of(ctx, 0x7890) == 0x03) goto L_7890;
        return;
    }
    case 0x788D: L_788D: {
        // LD HL,0x9008
        GBRT_COUNT_NATIVE(665);
        ctx->hl = 0x9008;
        ctx->pc = 0x7890;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7890: L_7890: {
        // LD A,H
        GBRT_COUNT_NATIVE(665);
        ctx->a = ctx->h;
        ctx->pc = 0x7891;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7891: L_7891: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(665);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x7893;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7893: L_7893: {
        // LD A,L
        GBRT_COUNT_NATIVE(665);
        ctx->a = ctx->l;
        ctx->pc = 0x7894;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7894: L_7894: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(665);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x7896;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7896: L_7896: {
        // RET
        GBRT_COUNT_NATIVE(665);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_788b(gb_context* ctx) { place_title_cursor_region(ctx); }
void func_03_788d(gb_context* ctx) { place_title_cursor_region(ctx); }
void func_03_7890(gb_context* ctx) { place_title_cursor_region(ctx); }

// ---------------------------------------------------------------------------
// Region place_text_variant_cursor_region: bank 0x03, 14 instruction(s) in 1 routine(s):
//   place_text_variant_cursor    0x7897-0x78B3  reconstructed
// ---------------------------------------------------------------------------
void func_03_7897(gb_context* ctx) { place_text_variant_cursor_region(ctx); }
static void place_text_variant_cursor_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7897: L_7897: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(666);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x789A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789A: L_789A: {
        // LD HL,0x5820
        GBRT_COUNT_NATIVE(666);
        ctx->hl = 0x5820;
        ctx->pc = 0x789D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789D: L_789D: {
        // AND A
        GBRT_COUNT_NATIVE(666);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x789E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789E: L_789E: {
        // JR Z,13
        GBRT_COUNT_NATIVE(666);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[666] && gb_rom_bank_of(ctx, 0x78AD) == 0x03) goto L_78AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x78A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A0: L_78A0: {
        // LD HL,0x5850
        GBRT_COUNT_NATIVE(666);
        ctx->hl = 0x5850;
        ctx->pc = 0x78A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A3: L_78A3: {
        // CP 0x01
        GBRT_COUNT_NATIVE(666);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x78A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A5: L_78A5: {
        // JR Z,6
        GBRT_COUNT_NATIVE(666);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x78AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[666] && gb_rom_bank_of(ctx, 0x78AD) == 0x03) goto L_78AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x78A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A7: L_78A7: {
        // LD HL,0x5880
        GBRT_COUNT_NATIVE(666);
        ctx->hl = 0x5880;
        ctx->pc = 0x78AA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AA: L_78AA: {
        // JP 0x78AD
        GBRT_COUNT_NATIVE(666);
        gbrt_timed_jump(ctx, 0x78AD, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[666] && gb_rom_bank_of(ctx, 0x78AD) == 0x03) goto L_78AD;
        return;
    }
    case 0x78AD: L_78AD: {
        // LD A,H
        GBRT_COUNT_NATIVE(666);
        ctx->a = ctx->h;
        ctx->pc = 0x78AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AE: L_78AE: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(666);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x78B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B0: L_78B0: {
        // LD A,L
        GBRT_COUNT_NATIVE(666);
        ctx->a = ctx->l;
        ctx->pc = 0x78B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B1: L_78B1: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(666);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x78B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B3: L_78B3: {
        // RET
        GBRT_COUNT_NATIVE(666);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_78a3(gb_context* ctx) { place_text_variant_cursor_region(ctx); }
void func_03_78ad(gb_context* ctx) { place_text_variant_cursor_region(ctx); }
void func_03_78ae(gb_context* ctx) { place_text_variant_cursor_region(ctx); }
void func_03_78b0(gb_context* ctx) { place_text_variant_cursor_region(ctx); }
void func_03_78b1(gb_context* ctx) { place_text_variant_cursor_region(ctx); }

// ---------------------------------------------------------------------------
// Region setup_title_screen_region: bank 0x03, 9 instruction(s) in 1 routine(s):
//   setup_title_screen           0x78B4-0x78CC  reconstructed
// ---------------------------------------------------------------------------
void func_03_78b4(gb_context* ctx) { setup_title_screen_region(ctx); }
static void setup_title_screen_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78B4: L_78B4: {
        // CALL 0x7969
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x7969, 0x78B7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[668] && gb_rom_bank_of(ctx, 0x7969) == 0x03) return func_03_7969(ctx);
        return;
    }
    case 0x78B7: L_78B7: {
        // LD HL,0x9A20
        GBRT_COUNT_NATIVE(667);
        ctx->hl = 0x9A20;
        ctx->pc = 0x78BA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BA: L_78BA: {
        // LD DE,0x7B49
        GBRT_COUNT_NATIVE(667);
        ctx->de = 0x7B49;
        ctx->pc = 0x78BD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BD: L_78BD: {
        // CALL 0x3930
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x3930, 0x78C0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[119] && gb_rom_bank_of(ctx, 0x3930) == 0x00) return func_3930(ctx);
        return;
    }
    case 0x78C0: L_78C0: {
        // CALL 0x78FA
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x78FA, 0x78C3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[644] && gb_rom_bank_of(ctx, 0x78FA) == 0x03) return func_03_78fa(ctx);
        return;
    }
    case 0x78C3: L_78C3: {
        // CALL 0x7882
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x7882, 0x78C6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[665] && gb_rom_bank_of(ctx, 0x7882) == 0x03) return func_03_7882(ctx);
        return;
    }
    case 0x78C6: L_78C6: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x39CD, 0x78C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x78C9: L_78C9: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_call(ctx, 0x1474, 0x78CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x78CC: L_78CC: {
        // RET
        GBRT_COUNT_NATIVE(667);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_78ba(gb_context* ctx) { setup_title_screen_region(ctx); }
void func_03_78c6(gb_context* ctx) { setup_title_screen_region(ctx); }

// ---------------------------------------------------------------------------
// Region load_title_graphics_region: bank 0x03, 48 instruction(s) in 1 routine(s):
//   load_title_graphics          0x7969-0x79CC  reconstructed
// ---------------------------------------------------------------------------
void func_03_7969(gb_context* ctx) { load_title_graphics_region(ctx); }
static void load_title_graphics_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7969: L_7969: {
        // PUSH HL
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x796A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796A: L_796A: {
        // PUSH BC
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x796B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796B: L_796B: {
        // LD A,0xBD
        GBRT_COUNT_NATIVE(668);
        ctx->a = 0xBD;
        ctx->pc = 0x796D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796D: L_796D: {
        // CALL 0x0BDC
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x0BDC, 0x7970);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[189] && gb_rom_bank_of(ctx, 0x0BDC) == 0x00) return func_0bdc(ctx);
        return;
    }
    case 0x7970: L_7970: {
        // CALL 0x3E3E
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x3E3E, 0x7973);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[100] && gb_rom_bank_of(ctx, 0x3E3E) == 0x00) return func_3e3e(ctx);
        return;
    }
    case 0x7973: L_7973: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(668);
        ctx->de = 0x9800;
        ctx->pc = 0x7976;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7976: L_7976: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(668);
        ctx->b = 0x12;
        ctx->pc = 0x7978;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7978: L_7978: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(668);
        ctx->c = 0x14;
        ctx->pc = 0x797A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797A: L_797A: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(668);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x797D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797D: L_797D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(668);
        ctx->a = 0x01;
        ctx->pc = 0x797F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797F: L_797F: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x3641, 0x7982);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x7982: L_7982: {
        // LD HL,0x61B8
        GBRT_COUNT_NATIVE(668);
        ctx->hl = 0x61B8;
        ctx->pc = 0x7985;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7985: L_7985: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(668);
        ctx->b = 0x13;
        ctx->pc = 0x7987;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7987: L_7987: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(668);
        ctx->c = 0x40;
        ctx->pc = 0x7989;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7989: L_7989: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(668);
        ctx->de = 0xD020;
        ctx->pc = 0x798C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798C: L_798C: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x196B, 0x798F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x798F: L_798F: {
        // LD HL,0x4F38
        GBRT_COUNT_NATIVE(668);
        ctx->hl = 0x4F38;
        ctx->pc = 0x7992;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7992: L_7992: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(668);
        ctx->b = 0x13;
        ctx->pc = 0x7994;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7994: L_7994: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(668);
        ctx->c = 0x40;
        ctx->pc = 0x7996;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7996: L_7996: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(668);
        ctx->de = 0xD060;
        ctx->pc = 0x7999;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7999: L_7999: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x1997, 0x799C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x799C: L_799C: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(668);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x799E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799E: L_799E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(668);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x799F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799F: L_799F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(668);
        ctx->a = 0x01;
        ctx->pc = 0x79A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A1: L_79A1: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(668);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x79A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A3: L_79A3: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(668);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x79A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A5: L_79A5: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(668);
        ctx->de = 0x9800;
        ctx->pc = 0x79A8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A8: L_79A8: {
        // LD B,0x12
        GBRT_COUNT_NATIVE(668);
        ctx->b = 0x12;
        ctx->pc = 0x79AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AA: L_79AA: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(668);
        ctx->c = 0x14;
        ctx->pc = 0x79AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AC: L_79AC: {
        // LD HL,0xD005
        GBRT_COUNT_NATIVE(668);
        ctx->hl = 0xD005;
        ctx->pc = 0x79AF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AF: L_79AF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(668);
        ctx->a = 0x01;
        ctx->pc = 0x79B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B1: L_79B1: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x3641, 0x79B4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x79B4: L_79B4: {
        // POP AF
        GBRT_COUNT_NATIVE(668);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x79B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B5: L_79B5: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(668);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x79B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B7: L_79B7: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(668);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x79B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B9: L_79B9: {
        // CALL 0x395A
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_call(ctx, 0x395A, 0x79BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[93] && gb_rom_bank_of(ctx, 0x395A) == 0x00) return func_395a(ctx);
        return;
    }
    case 0x79BC: L_79BC: {
        // LD HL,0x8BD0
        GBRT_COUNT_NATIVE(668);
        ctx->hl = 0x8BD0;
        ctx->pc = 0x79BF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BF: L_79BF: {
        // LD BC,0x0430
        GBRT_COUNT_NATIVE(668);
        ctx->bc = 0x0430;
        ctx->pc = 0x79C2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C2: L_79C2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(668);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x79C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C3: L_79C3: {
        // CPL
        GBRT_COUNT_NATIVE(668);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x79C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C4: L_79C4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x79C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C5: L_79C5: {
        // DEC BC
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x79C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C6: L_79C6: {
        // LD A,B
        GBRT_COUNT_NATIVE(668);
        ctx->a = ctx->b;
        ctx->pc = 0x79C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C7: L_79C7: {
        // OR C
        GBRT_COUNT_NATIVE(668);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x79C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C8: L_79C8: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(668);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79C2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[668] && gb_rom_bank_of(ctx, 0x79C2) == 0x03) goto L_79C2;
            return;
        }
        gbrt_timed_jump(ctx, 0x79CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CA: L_79CA: {
        // POP BC
        GBRT_COUNT_NATIVE(668);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x79CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CB: L_79CB: {
        // POP HL
        GBRT_COUNT_NATIVE(668);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x79CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CC: L_79CC: {
        // RET
        GBRT_COUNT_NATIVE(668);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_7970(gb_context* ctx) { load_title_graphics_region(ctx); }
void func_03_79c2(gb_context* ctx) { load_title_graphics_region(ctx); }
void func_03_79c3(gb_context* ctx) { load_title_graphics_region(ctx); }
void func_03_79c5(gb_context* ctx) { load_title_graphics_region(ctx); }
void func_03_79ca(gb_context* ctx) { load_title_graphics_region(ctx); }
void func_03_79cb(gb_context* ctx) { load_title_graphics_region(ctx); }

// ---------------------------------------------------------------------------
// Region touch_no_action_region: bank 0x03, 1 instruction(s) in 1 routine(s):
//   touch_no_action              0x6E39-0x6E39  exact
// ---------------------------------------------------------------------------
void func_03_6e39(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(669);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region touch_no_action_2_region: bank 0x03, 1 instruction(s) in 1 routine(s):
//   touch_no_action_2            0x6F9F-0x6F9F  exact
// ---------------------------------------------------------------------------
void func_03_6f9f(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(670);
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
        GBRT_COUNT_NATIVE(671);
        ctx->a = 0x06;
        ctx->pc = 0x6F19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F19: L_6F19: {
        // ADD A,L
        GBRT_COUNT_NATIVE(671);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6F1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1A: L_6F1A: {
        // LD L,A
        GBRT_COUNT_NATIVE(671);
        ctx->l = ctx->a;
        ctx->pc = 0x6F1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1B: L_6F1B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(671);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1C: L_6F1C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(671);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6F1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1E: L_6F1E: {
        // CP 0x02
        GBRT_COUNT_NATIVE(671);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6F20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F20: L_6F20: {
        // JR Z,38
        GBRT_COUNT_NATIVE(671);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[675] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F22: L_6F22: {
        // RET
        GBRT_COUNT_NATIVE(671);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F23: L_6F23: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(672);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F26: L_6F26: {
        // CP 0x01
        GBRT_COUNT_NATIVE(672);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F28: L_6F28: {
        // RET NZ
        GBRT_COUNT_NATIVE(672);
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
        GBRT_COUNT_NATIVE(672);
        ctx->c = 0x01;
        ctx->pc = 0x6F2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2B: L_6F2B: {
        // CALL 0x370A
        GBRT_COUNT_NATIVE(672);
        gbrt_timed_call(ctx, 0x370A, 0x6F2E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[37] && gb_rom_bank_of(ctx, 0x370A) == 0x00) return func_370a(ctx);
        return;
    }
    case 0x6F2E: L_6F2E: {
        // RET
        GBRT_COUNT_NATIVE(672);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F2F: L_6F2F: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(673);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F32: L_6F32: {
        // CP 0x01
        GBRT_COUNT_NATIVE(673);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F34: L_6F34: {
        // JR Z,9
        GBRT_COUNT_NATIVE(673);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F3F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[673] && gb_rom_bank_of(ctx, 0x6F3F) == 0x03) goto L_6F3F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F36, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F36: L_6F36: {
        // RET
        GBRT_COUNT_NATIVE(673);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F37: L_6F37: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(673);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3A: L_6F3A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(673);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3C: L_6F3C: {
        // JR Z,1
        GBRT_COUNT_NATIVE(673);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F3F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[673] && gb_rom_bank_of(ctx, 0x6F3F) == 0x03) goto L_6F3F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F3E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3E: L_6F3E: {
        // RET
        GBRT_COUNT_NATIVE(673);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F3F: L_6F3F: {
        // JR 7
        GBRT_COUNT_NATIVE(673);
        gbrt_timed_jump(ctx, 0x6F48, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[675] && gb_rom_bank_of(ctx, 0x6F48) == 0x03) goto L_6F48;
        return;
    }
    case 0x6F41: L_6F41: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(674);
        ctx->a = 0x0D;
        ctx->pc = 0x6F43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F43: L_6F43: {
        // ADD A,L
        GBRT_COUNT_NATIVE(674);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6F44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F44: L_6F44: {
        // LD L,A
        GBRT_COUNT_NATIVE(674);
        ctx->l = ctx->a;
        ctx->pc = 0x6F45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F45: L_6F45: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(674);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F46: L_6F46: {
        // AND A
        GBRT_COUNT_NATIVE(674);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F47: L_6F47: {
        // RET Z
        GBRT_COUNT_NATIVE(674);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6F48, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[675]) return;
        [[fallthrough]];
    }
    case 0x6F48: L_6F48: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(675);
        ctx->c = 0x01;
        ctx->pc = 0x6F4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4A: L_6F4A: {
        // CALL 0x370A
        GBRT_COUNT_NATIVE(675);
        gbrt_timed_call(ctx, 0x370A, 0x6F4D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[37] && gb_rom_bank_of(ctx, 0x370A) == 0x00) return func_370a(ctx);
        return;
    }
    case 0x6F4D: L_6F4D: {
        // RET
        GBRT_COUNT_NATIVE(675);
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
        GBRT_COUNT_NATIVE(676);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA1: L_6FA1: {
        // LD DE,0x0009
        GBRT_COUNT_NATIVE(676);
        ctx->de = 0x0009;
        ctx->pc = 0x6FA4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA4: L_6FA4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(676);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6FA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA5: L_6FA5: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(676);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA6: L_6FA6: {
        // POP HL
        GBRT_COUNT_NATIVE(676);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6FA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA7: L_6FA7: {
        // AND A
        GBRT_COUNT_NATIVE(676);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6FA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA8: L_6FA8: {
        // RET NZ
        GBRT_COUNT_NATIVE(676);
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
        GBRT_COUNT_NATIVE(676);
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
        GBRT_COUNT_NATIVE(677);
        ctx->hl = 0xDF87;
        ctx->pc = 0x6F51;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F51: L_6F51: {
        // INC (HL)
        GBRT_COUNT_NATIVE(677);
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
        GBRT_COUNT_NATIVE(677);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x6F55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F55: L_6F55: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(677);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x6F57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F57: L_6F57: {
        // LD L,A
        GBRT_COUNT_NATIVE(677);
        ctx->l = ctx->a;
        ctx->pc = 0x6F58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F58: L_6F58: {
        // LD A,0xDC
        GBRT_COUNT_NATIVE(677);
        ctx->a = 0xDC;
        ctx->pc = 0x6F5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5A: L_6F5A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(677);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6F5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5C: L_6F5C: {
        // LD H,A
        GBRT_COUNT_NATIVE(677);
        ctx->h = ctx->a;
        ctx->pc = 0x6F5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5D: L_6F5D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(677);
        ctx->a = 0x01;
        ctx->pc = 0x6F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5F: L_6F5F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(677);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6F60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F60: L_6F60: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(677);
        ctx->a = 0x0A;
        ctx->pc = 0x6F62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F62: L_6F62: {
        // RST 10H
        GBRT_COUNT_NATIVE(677);
        gbrt_timed_rst(ctx, 0x0010, 0x6F63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6F63: L_6F63: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(677);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F66);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F66: L_6F66: {
        // RET
        GBRT_COUNT_NATIVE(677);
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
        GBRT_COUNT_NATIVE(678);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x6F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6A: L_6F6A: {
        // ADD A,0x0A
        GBRT_COUNT_NATIVE(678);
        gb_add8(ctx, 0x0A);
        ctx->pc = 0x6F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6C: L_6F6C: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(678);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x6F6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6F: L_6F6F: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(678);
        gbrt_timed_call(ctx, 0x2F9A, 0x6F72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6F72: L_6F72: {
        // RET
        GBRT_COUNT_NATIVE(678);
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
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_call(ctx, 0x6CBF, 0x6D12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[590] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6D12: L_6D12: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // CP 0x10
        GBRT_COUNT_NATIVE(685);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D16: L_6D16: {
        // JR C,30
        GBRT_COUNT_NATIVE(685);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[685] && gb_rom_bank_of(ctx, 0x6D36) == 0x03) goto L_6D36;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6D1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1A: L_6D1A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(685);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6D1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1C: L_6D1C: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(685);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[685] && gb_rom_bank_of(ctx, 0x6D2A) == 0x03) goto L_6D2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1E: L_6D1E: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(685);
        ctx->c = 0x00;
        ctx->pc = 0x6D20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D20: L_6D20: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D22: L_6D22: {
        // CP 0x20
        GBRT_COUNT_NATIVE(685);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D24: L_6D24: {
        // JR NC,18
        GBRT_COUNT_NATIVE(685);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[685] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D26, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D26: L_6D26: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(685);
        ctx->c = 0x10;
        ctx->pc = 0x6D28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D28: L_6D28: {
        // JR 14
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[685] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D2A: L_6D2A: {
        // LD C,0x30
        GBRT_COUNT_NATIVE(685);
        ctx->c = 0x30;
        ctx->pc = 0x6D2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2C: L_6D2C: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(685);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x6D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2E: L_6D2E: {
        // CP 0x20
        GBRT_COUNT_NATIVE(685);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6D30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D30: L_6D30: {
        // JR C,6
        GBRT_COUNT_NATIVE(685);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6D38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[685] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D32, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D32: L_6D32: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(685);
        ctx->c = 0x40;
        ctx->pc = 0x6D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D34: L_6D34: {
        // JR 2
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_jump(ctx, 0x6D38, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[685] && gb_rom_bank_of(ctx, 0x6D38) == 0x03) goto L_6D38;
        return;
    }
    case 0x6D36: L_6D36: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(685);
        ctx->c = 0x20;
        ctx->pc = 0x6D38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D38: L_6D38: {
        // LD A,C
        GBRT_COUNT_NATIVE(685);
        ctx->a = ctx->c;
        ctx->pc = 0x6D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D39: L_6D39: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(685);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x6D3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3B: L_6D3B: {
        // RET
        GBRT_COUNT_NATIVE(685);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6D3C: L_6D3C: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(679);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3E: L_6D3E: {
        // AND 0x40
        GBRT_COUNT_NATIVE(679);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D40: L_6D40: {
        // RET Z
        GBRT_COUNT_NATIVE(679);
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
        GBRT_COUNT_NATIVE(679);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D43: L_6D43: {
        // AND A
        GBRT_COUNT_NATIVE(679);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D44: L_6D44: {
        // RET NZ
        GBRT_COUNT_NATIVE(679);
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
        GBRT_COUNT_NATIVE(679);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D46: L_6D46: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(679);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D49: L_6D49: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(679);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4C: L_6D4C: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(679);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x6D4F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4F: L_6D4F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(679);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D50: L_6D50: {
        // AND A
        GBRT_COUNT_NATIVE(679);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D51: L_6D51: {
        // RET NZ
        GBRT_COUNT_NATIVE(679);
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
        GBRT_COUNT_NATIVE(679);
        ctx->a = 0x3C;
        ctx->pc = 0x6D54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D54: L_6D54: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(679);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D57: L_6D57: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(679);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x6D5A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5A: L_6D5A: {
        // JP 0x6DF7
        GBRT_COUNT_NATIVE(679);
        gbrt_timed_jump(ctx, 0x6DF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[684] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6D5D: L_6D5D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(680);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5F: L_6D5F: {
        // AND 0x40
        GBRT_COUNT_NATIVE(680);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D61: L_6D61: {
        // RET Z
        GBRT_COUNT_NATIVE(680);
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
        GBRT_COUNT_NATIVE(680);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D64: L_6D64: {
        // AND A
        GBRT_COUNT_NATIVE(680);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D65: L_6D65: {
        // RET NZ
        GBRT_COUNT_NATIVE(680);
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
        GBRT_COUNT_NATIVE(680);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D67: L_6D67: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(680);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6A: L_6D6A: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(680);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6D: L_6D6D: {
        // LD HL,0xDCD0
        GBRT_COUNT_NATIVE(680);
        ctx->hl = 0xDCD0;
        ctx->pc = 0x6D70;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D70: L_6D70: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(680);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D71: L_6D71: {
        // AND A
        GBRT_COUNT_NATIVE(680);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D72: L_6D72: {
        // RET NZ
        GBRT_COUNT_NATIVE(680);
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
        GBRT_COUNT_NATIVE(680);
        ctx->a = 0x3C;
        ctx->pc = 0x6D75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D75: L_6D75: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(680);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6D78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D78: L_6D78: {
        // LD HL,0x495D
        GBRT_COUNT_NATIVE(680);
        ctx->hl = 0x495D;
        ctx->pc = 0x6D7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7B: L_6D7B: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(680);
        gbrt_timed_call(ctx, 0x371E, 0x6D7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6D7E: L_6D7E: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(680);
        gbrt_timed_call(ctx, 0x1AC6, 0x6D81);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6D81: L_6D81: {
        // LD HL,0xDCD0
        GBRT_COUNT_NATIVE(680);
        ctx->hl = 0xDCD0;
        ctx->pc = 0x6D84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D84: L_6D84: {
        // JP 0x6DF7
        GBRT_COUNT_NATIVE(680);
        gbrt_timed_jump(ctx, 0x6DF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[684] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6D87: L_6D87: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D89: L_6D89: {
        // AND 0x40
        GBRT_COUNT_NATIVE(681);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6D8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8B: L_6D8B: {
        // RET Z
        GBRT_COUNT_NATIVE(681);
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
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8E: L_6D8E: {
        // AND A
        GBRT_COUNT_NATIVE(681);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8F: L_6D8F: {
        // RET NZ
        GBRT_COUNT_NATIVE(681);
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
        GBRT_COUNT_NATIVE(681);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D91: L_6D91: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D94: L_6D94: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6D97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D97: L_6D97: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(681);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x6D9A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9A: L_6D9A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(681);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9B: L_6D9B: {
        // AND A
        GBRT_COUNT_NATIVE(681);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9C: L_6D9C: {
        // RET NZ
        GBRT_COUNT_NATIVE(681);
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
        GBRT_COUNT_NATIVE(681);
        ctx->a = 0x3C;
        ctx->pc = 0x6D9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9F: L_6D9F: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(681);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA2: L_6DA2: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(681);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x6DA5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA5: L_6DA5: {
        // JR 80
        GBRT_COUNT_NATIVE(681);
        gbrt_timed_jump(ctx, 0x6DF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[684] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6DA7: L_6DA7: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6DA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA9: L_6DA9: {
        // AND 0x40
        GBRT_COUNT_NATIVE(682);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6DAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAB: L_6DAB: {
        // RET Z
        GBRT_COUNT_NATIVE(682);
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
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6DAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAE: L_6DAE: {
        // AND A
        GBRT_COUNT_NATIVE(682);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAF: L_6DAF: {
        // RET NZ
        GBRT_COUNT_NATIVE(682);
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
        GBRT_COUNT_NATIVE(682);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB1: L_6DB1: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6DB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB4: L_6DB4: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB7: L_6DB7: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(682);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x6DBA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBA: L_6DBA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(682);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBB: L_6DBB: {
        // AND A
        GBRT_COUNT_NATIVE(682);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBC: L_6DBC: {
        // RET NZ
        GBRT_COUNT_NATIVE(682);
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
        GBRT_COUNT_NATIVE(682);
        ctx->a = 0x3C;
        ctx->pc = 0x6DBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(682);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC2: L_6DC2: {
        // LD HL,0x4961
        GBRT_COUNT_NATIVE(682);
        ctx->hl = 0x4961;
        ctx->pc = 0x6DC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC5: L_6DC5: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_call(ctx, 0x371E, 0x6DC8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6DC8: L_6DC8: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_call(ctx, 0x1AC6, 0x6DCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6DCB: L_6DCB: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(682);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x6DCE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCE: L_6DCE: {
        // JR 39
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_jump(ctx, 0x6DF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[684] && gb_rom_bank_of(ctx, 0x6DF7) == 0x03) goto L_6DF7;
        return;
    }
    case 0x6DD0: L_6DD0: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD2: L_6DD2: {
        // AND 0x40
        GBRT_COUNT_NATIVE(683);
        gb_and8(ctx, 0x40);
        ctx->pc = 0x6DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD4: L_6DD4: {
        // RET Z
        GBRT_COUNT_NATIVE(683);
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
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD7: L_6DD7: {
        // AND A
        GBRT_COUNT_NATIVE(683);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD8: L_6DD8: {
        // RET NZ
        GBRT_COUNT_NATIVE(683);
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
        GBRT_COUNT_NATIVE(683);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6DDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDA: L_6DDA: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDD: L_6DDD: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE0: L_6DE0: {
        // LD HL,0xDCD3
        GBRT_COUNT_NATIVE(683);
        ctx->hl = 0xDCD3;
        ctx->pc = 0x6DE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE3: L_6DE3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(683);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE4: L_6DE4: {
        // AND A
        GBRT_COUNT_NATIVE(683);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE5: L_6DE5: {
        // RET NZ
        GBRT_COUNT_NATIVE(683);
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
        GBRT_COUNT_NATIVE(683);
        ctx->a = 0x3C;
        ctx->pc = 0x6DE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE8: L_6DE8: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x6DEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEB: L_6DEB: {
        // LD HL,0x4963
        GBRT_COUNT_NATIVE(683);
        ctx->hl = 0x4963;
        ctx->pc = 0x6DEE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEE: L_6DEE: {
        // CALL 0x371E
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_call(ctx, 0x371E, 0x6DF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x371E) == 0x00) return func_371e(ctx);
        return;
    }
    case 0x6DF1: L_6DF1: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_call(ctx, 0x1AC6, 0x6DF4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x6DF4: L_6DF4: {
        // LD HL,0xDCD3
        GBRT_COUNT_NATIVE(683);
        ctx->hl = 0xDCD3;
        ctx->pc = 0x6DF7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[684]) return;
        [[fallthrough]];
    }
    case 0x6DF7: L_6DF7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(684);
        ctx->a = 0x01;
        ctx->pc = 0x6DF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF9: L_6DF9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(684);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFA: L_6DFA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(684);
        ctx->a = 0x02;
        ctx->pc = 0x6DFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFC: L_6DFC: {
        // RST 10H
        GBRT_COUNT_NATIVE(684);
        gbrt_timed_rst(ctx, 0x0010, 0x6DFD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6DFD: L_6DFD: {
        // RET
        GBRT_COUNT_NATIVE(684);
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
