// Translated guest code, unit bank02_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void climb_start_check(gb_context* ctx);
static void climb_end_check(gb_context* ctx);
static void climb_step(gb_context* ctx);
static void event_clear_area_flag(gb_context* ctx);
static void event_keep_kind_3d(gb_context* ctx);
static void event_keep_kind_43(gb_context* ctx);
static void event_spawn_object_tail(gb_context* ctx);
static void event_scroll_locks(gb_context* ctx);
static void event_scene_five(gb_context* ctx);
static void event_jump_lock_off(gb_context* ctx);
static void event_jump_lock_palettes(gb_context* ctx);
static void event_advance_guard_on(gb_context* ctx);
static void event_message_60b0(gb_context* ctx);
static void event_message_60bc(gb_context* ctx);
static void event_spawn_at_a0_70(gb_context* ctx);
static void event_request_scene_1f(gb_context* ctx);
static void start_script_past_x(gb_context* ctx);
static void start_script_before_x(gb_context* ctx);
static void event_set_df5a_df5b(gb_context* ctx);
static void step_sequence(gb_context* ctx);
static void knockback_step(gb_context* ctx);
static void fall_damage(gb_context* ctx);
static void hazard_cell_check(gb_context* ctx);
static void damage_player_01(gb_context* ctx);
static void player_falling_step(gb_context* ctx);
static void player_input_flags(gb_context* ctx);
static void drop_carried_object(gb_context* ctx);
static void walk_speed_step(gb_context* ctx);
static void apply_walk_speed(gb_context* ctx);
static void step_left(gb_context* ctx);
static void swap_object_work_area_store(gb_context* ctx);
static void reset_object_state(gb_context* ctx);
static void step_hazard_object(gb_context* ctx);
static void hazard_delay_lookup(gb_context* ctx);
static void player_damage(gb_context* ctx);
static void draw_hazard_sprite(gb_context* ctx);
static void build_lane_map_a(gb_context* ctx);
static void build_lane_map_b(gb_context* ctx);
static void build_lane_map_c(gb_context* ctx);
static void fill_lane_segment(gb_context* ctx);
static void spawn_window_object(gb_context* ctx);
static void box_script_event(gb_context* ctx);
static void step_mode4_counters(gb_context* ctx);
static void upload_bg_map_rows(gb_context* ctx);
static void level_frame_step(gb_context* ctx);
static void mode4_player_step(gb_context* ctx);
static void clamp_object_x(gb_context* ctx);
static void copy_buffer_half_rows(gb_context* ctx);
static void build_mode4_view(gb_context* ctx);
static void copy_three_map_rows(gb_context* ctx);
static void copy_side_strip(gb_context* ctx);
static void draw_hud_icons(gb_context* ctx);
void dorvex_stage_actor_frame(gb_context* ctx);
void func_016c(gb_context* ctx);
void func_0185(gb_context* ctx);
void func_019c(gb_context* ctx);
void func_01_65a4(gb_context* ctx);
void func_01_7198(gb_context* ctx);
void func_01_71a3(gb_context* ctx);
void func_01_71a7(gb_context* ctx);
void func_01_71cb(gb_context* ctx);
void func_01_71f1(gb_context* ctx);
void func_01_7210(gb_context* ctx);
void func_01_738e(gb_context* ctx);
void func_02_40aa(gb_context* ctx);
void func_02_413c(gb_context* ctx);
void func_02_418f(gb_context* ctx);
void func_02_41bb(gb_context* ctx);
void func_02_4207(gb_context* ctx);
void func_02_4216(gb_context* ctx);
void func_02_42c7(gb_context* ctx);
void func_02_4432(gb_context* ctx);
void func_02_4444(gb_context* ctx);
void func_02_446b(gb_context* ctx);
void func_02_4480(gb_context* ctx);
void func_02_44b5(gb_context* ctx);
void func_02_44bd(gb_context* ctx);
void func_02_45ea(gb_context* ctx);
void func_02_4614(gb_context* ctx);
void func_02_4640(gb_context* ctx);
void func_02_469a(gb_context* ctx);
void func_02_47a1(gb_context* ctx);
void func_02_482e(gb_context* ctx);
void func_02_6a64(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_178f(gb_context* ctx);
void func_18f2(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1997(gb_context* ctx);
void func_19b1(gb_context* ctx);
void func_1a0b(gb_context* ctx);
void func_1a71(gb_context* ctx);
void func_1ab5(gb_context* ctx);
void func_225e(gb_context* ctx);
void func_2a19(gb_context* ctx);
void func_2a97(gb_context* ctx);
void func_2d56(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region climb_start_check: bank 0x01, 150 instruction(s) in 2 routine(s):
//   climb_start_check            0x6D5B-0x6E7B  reconstructed
//   set_climb_direction          0x6E7C-0x6E89  reconstructed
// ---------------------------------------------------------------------------
void func_01_6d5b(gb_context* ctx) { climb_start_check(ctx); }
static void climb_start_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6D5B: L_6D5B: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x6D5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5D: L_6D5D: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6D5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D5F: L_6D5F: {
        // RET NZ
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D60, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D60: L_6D60: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6D63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D63: L_6D63: {
        // AND A
        GBRT_COUNT_NATIVE(333);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D64: L_6D64: {
        // RET NZ
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D65, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D65: L_6D65: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x6D67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D67: L_6D67: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6D69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D69: L_6D69: {
        // RET NZ
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D6A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6A: L_6D6A: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6D6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6C: L_6D6C: {
        // AND A
        GBRT_COUNT_NATIVE(333);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6D: L_6D6D: {
        // RET NZ
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D6E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D6E: L_6D6E: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6D71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D71: L_6D71: {
        // CP 0x02
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D73: L_6D73: {
        // JP Z,0x6E50
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E50, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E50) == 0x01) goto L_6E50;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D76, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D76: L_6D76: {
        // CP 0x01
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D78: L_6D78: {
        // JP Z,0x6E50
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E50, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E50) == 0x01) goto L_6E50;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D7B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7B: L_6D7B: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6D7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7D: L_6D7D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(333);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6D7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D7F: L_6D7F: {
        // JR Z,93
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DDE) == 0x01) goto L_6DDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D81, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D81: L_6D81: {
        // LD A,(0xC2EA)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EA, 16);
        ctx->pc = 0x6D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D84: L_6D84: {
        // AND A
        GBRT_COUNT_NATIVE(333);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6D85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D85: L_6D85: {
        // JR NZ,87
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DDE) == 0x01) goto L_6DDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D87, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D87: L_6D87: {
        // RST 08H
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_rst(ctx, 0x0008, 0x6D88);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6D8B: L_6D8B: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8D: L_6D8D: {
        // CP 0x00
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6D8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8F: L_6D8F: {
        // JR C,60
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D91: L_6D91: {
        // CP 0x05
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6D93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D93: L_6D93: {
        // JR C,56
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D95, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D95: L_6D95: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6D97;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D97: L_6D97: {
        // JR Z,52
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D99, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D99: L_6D99: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6D9B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9B: L_6D9B: {
        // JR Z,48
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D9D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9D: L_6D9D: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6D9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9F: L_6D9F: {
        // JR Z,44
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DA1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA1: L_6DA1: {
        // CP 0x11
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6DA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA3: L_6DA3: {
        // JR Z,40
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DA5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA5: L_6DA5: {
        // CP 0x12
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6DA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA7: L_6DA7: {
        // JR Z,36
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DA9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA9: L_6DA9: {
        // CP 0x13
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6DAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAB: L_6DAB: {
        // JR Z,32
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCD) == 0x01) goto L_6DCD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DAD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAD: L_6DAD: {
        // LD A,(0xDFDC)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDC, 16);
        ctx->pc = 0x6DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB0: L_6DB0: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB1: L_6DB1: {
        // JR Z,8
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DBB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DBB) == 0x01) goto L_6DBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DB3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB3: L_6DB3: {
        // JR NC,41
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DDE) == 0x01) goto L_6DDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB5: L_6DB5: {
        // LD A,(0xDFDE)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDE, 16);
        ctx->pc = 0x6DB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB8: L_6DB8: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB9: L_6DB9: {
        // JR C,35
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6DDE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DDE) == 0x01) goto L_6DDE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DBB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBB: L_6DBB: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBD: L_6DBD: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(333);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x6DBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC1: L_6DC1: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6DC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC3: L_6DC3: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(333);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DC5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC5: L_6DC5: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6DC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC7: L_6DC7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(333);
        ctx->a = 0x01;
        ctx->pc = 0x6DC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC9: L_6DC9: {
        // CALL 0x6E7C
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_call(ctx, 0x6E7C, 0x6DCC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[334] && gb_rom_bank_of(ctx, 0x6E7C) == 0x01) goto L_6E7C;
        return;
    }
    case 0x6DCC: L_6DCC: {
        // RET
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6DCD: L_6DCD: {
        // LD A,(0xDFDC)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDC, 16);
        ctx->pc = 0x6DD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD0: L_6DD0: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6DD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD1: L_6DD1: {
        // JP Z,0x6DBB
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DBB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DBB) == 0x01) goto L_6DBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DD4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD4: L_6DD4: {
        // LD A,(0xDFDE)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDE, 16);
        ctx->pc = 0x6DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD7: L_6DD7: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6DD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD8: L_6DD8: {
        // JP Z,0x6DBB
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DBB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DBB) == 0x01) goto L_6DBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DDB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDB: L_6DDB: {
        // JP 0x6DDE
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_jump(ctx, 0x6DDE, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[333] && gb_rom_bank_of(ctx, 0x6DDE) == 0x01) goto L_6DDE;
        return;
    }
    case 0x6DDE: L_6DDE: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE0: L_6DE0: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(333);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x6DE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE2: L_6DE2: {
        // JR Z,-24
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCC) == 0x01) goto L_6DCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE4: L_6DE4: {
        // LD A,(0xC2EA)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EA, 16);
        ctx->pc = 0x6DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE7: L_6DE7: {
        // AND A
        GBRT_COUNT_NATIVE(333);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE8: L_6DE8: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6DCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6DCC) == 0x01) goto L_6DCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6DEA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEA: L_6DEA: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEC: L_6DEC: {
        // AND A
        GBRT_COUNT_NATIVE(333);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6DED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DED: L_6DED: {
        // RET NZ
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6DEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEE: L_6DEE: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(333);
        ctx->a = 0xFF;
        ctx->pc = 0x6DF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF0: L_6DF0: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x6DF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF3: L_6DF3: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x6DF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF6: L_6DF6: {
        // RST 08H
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_rst(ctx, 0x0008, 0x6DF7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6DFA: L_6DFA: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFC: L_6DFC: {
        // CP 0x00
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6DFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFE: L_6DFE: {
        // JR C,45
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E00: L_6E00: {
        // CP 0x05
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6E02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E02: L_6E02: {
        // JR C,41
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E04: L_6E04: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6E06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E06: L_6E06: {
        // JR Z,37
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E08, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E08: L_6E08: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6E0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0A: L_6E0A: {
        // JR Z,33
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E0C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0C: L_6E0C: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6E0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0E: L_6E0E: {
        // JR Z,29
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E10, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E10: L_6E10: {
        // CP 0x11
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6E12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E12: L_6E12: {
        // JR Z,25
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E14: L_6E14: {
        // CP 0x12
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6E16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E16: L_6E16: {
        // JR Z,21
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E18: L_6E18: {
        // CP 0x13
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6E1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1A: L_6E1A: {
        // JR Z,17
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2D) == 0x01) goto L_6E2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E1C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1C: L_6E1C: {
        // LD A,(0xDFDD)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDD, 16);
        ctx->pc = 0x6E1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1F: L_6E1F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6E20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E20: L_6E20: {
        // JR Z,8
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E2A) == 0x01) goto L_6E2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E22: L_6E22: {
        // JR NC,43
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E4F) == 0x01) goto L_6E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E24, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E24: L_6E24: {
        // LD A,(0xDFDF)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDF, 16);
        ctx->pc = 0x6E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E27: L_6E27: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E28: L_6E28: {
        // JR C,37
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E4F) == 0x01) goto L_6E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2A: L_6E2A: {
        // JP 0x6E3E
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_jump(ctx, 0x6E3E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[333] && gb_rom_bank_of(ctx, 0x6E3E) == 0x01) goto L_6E3E;
        return;
    }
    case 0x6E2D: L_6E2D: {
        // LD A,(0xDFDD)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDD, 16);
        ctx->pc = 0x6E30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E30: L_6E30: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E31: L_6E31: {
        // JP Z,0x6E3E
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E3E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E3E) == 0x01) goto L_6E3E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E34, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E34: L_6E34: {
        // LD A,(0xDFDF)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDF, 16);
        ctx->pc = 0x6E37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E37: L_6E37: {
        // CP (HL)
        GBRT_COUNT_NATIVE(333);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E38: L_6E38: {
        // JP Z,0x6E3E
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E3E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E3E) == 0x01) goto L_6E3E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E3B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3B: L_6E3B: {
        // JP 0x6E4F
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_jump(ctx, 0x6E4F, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[333] && gb_rom_bank_of(ctx, 0x6E4F) == 0x01) goto L_6E4F;
        return;
    }
    case 0x6E3E: L_6E3E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6E40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E40: L_6E40: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(333);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x6E42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E42: L_6E42: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6E44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E44: L_6E44: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6E46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E46: L_6E46: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(333);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6E48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E48: L_6E48: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(333);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4A: L_6E4A: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(333);
        ctx->a = 0x02;
        ctx->pc = 0x6E4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4C: L_6E4C: {
        // CALL 0x6E7C
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_call(ctx, 0x6E7C, 0x6E4F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[334] && gb_rom_bank_of(ctx, 0x6E7C) == 0x01) goto L_6E7C;
        return;
    }
    case 0x6E4F: L_6E4F: {
        // RET
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6E50: L_6E50: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6E52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E52: L_6E52: {
        // CP 0x00
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6E54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E54: L_6E54: {
        // JP C,0x6E4F
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E4F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E4F) == 0x01) goto L_6E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E57, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E57: L_6E57: {
        // CP 0x05
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6E59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E59: L_6E59: {
        // JR C,-12
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E4F) == 0x01) goto L_6E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E5B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5B: L_6E5B: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6E5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5D: L_6E5D: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5E: L_6E5E: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6E60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E60: L_6E60: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E61, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E61: L_6E61: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6E63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E63: L_6E63: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E64, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E64: L_6E64: {
        // CP 0x11
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6E66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E66: L_6E66: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E67, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E67: L_6E67: {
        // CP 0x12
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6E69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E69: L_6E69: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E6A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6A: L_6E6A: {
        // CP 0x13
        GBRT_COUNT_NATIVE(333);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6E6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6C: L_6E6C: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6D: L_6E6D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(333);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6E6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6F: L_6E6F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(333);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6E71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E71: L_6E71: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(333);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E7A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[333] && gb_rom_bank_of(ctx, 0x6E7A) == 0x01) goto L_6E7A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E73: L_6E73: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(333);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x6E75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E75: L_6E75: {
        // RET Z
        GBRT_COUNT_NATIVE(333);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6E76, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E76: L_6E76: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(333);
        ctx->a = 0x02;
        ctx->pc = 0x6E78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E78: L_6E78: {
        // JR 2
        GBRT_COUNT_NATIVE(333);
        gbrt_timed_jump(ctx, 0x6E7C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[334] && gb_rom_bank_of(ctx, 0x6E7C) == 0x01) goto L_6E7C;
        return;
    }
    case 0x6E7A: L_6E7A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(333);
        ctx->a = 0x01;
        ctx->pc = 0x6E7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[334]) return;
        [[fallthrough]];
    }
    case 0x6E7C: L_6E7C: {
        // LD (0xDFA6),A
        GBRT_COUNT_NATIVE(334);
        gb_timed_fast_write8(ctx, 0xDFA6, ctx->a, 16);
        ctx->pc = 0x6E7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7F: L_6E7F: {
        // LD (0xDFA7),A
        GBRT_COUNT_NATIVE(334);
        gb_timed_fast_write8(ctx, 0xDFA7, ctx->a, 16);
        ctx->pc = 0x6E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E82: L_6E82: {
        // XOR A
        GBRT_COUNT_NATIVE(334);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6E83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E83: L_6E83: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(334);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E85: L_6E85: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(334);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E87: L_6E87: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(334);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E89: L_6E89: {
        // RET
        GBRT_COUNT_NATIVE(334);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_6dbb(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6dcc(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6dcd(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6dde(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6dea(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6dfa(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e28(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e2a(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e2d(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e3e(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e4f(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e50(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e54(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e67(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e7a(gb_context* ctx) { climb_start_check(ctx); }
void func_01_6e7c(gb_context* ctx) { climb_start_check(ctx); }

// ---------------------------------------------------------------------------
// Region climb_end_check: bank 0x01, 209 instruction(s) in 4 routine(s):
//   climb_end_check              0x6E8A-0x6F70  reconstructed
//   enter_floor_3                0x6F71-0x6FB4  reconstructed
//   enter_floor_2                0x6FB5-0x7034  reconstructed
//   enter_floor_1                0x7035-0x7078  reconstructed
// ---------------------------------------------------------------------------
void func_01_6e8a(gb_context* ctx) { climb_end_check(ctx); }
static void climb_end_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6E8A: L_6E8A: {
        // LD HL,0xDFA6
        GBRT_COUNT_NATIVE(335);
        ctx->hl = 0xDFA6;
        ctx->pc = 0x6E8D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8D: L_6E8D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(335);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8E: L_6E8E: {
        // CP 0x01
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6E90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E90: L_6E90: {
        // JP Z,0x6E99
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E99, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E99) == 0x01) goto L_6E99;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E93, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E93: L_6E93: {
        // CP 0x02
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6E95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E95: L_6E95: {
        // JP Z,0x6E99
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E99, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E99) == 0x01) goto L_6E99;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E98, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E98: L_6E98: {
        // RET
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6E99: L_6E99: {
        // RST 08H
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_rst(ctx, 0x0008, 0x6E9A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6E9D: L_6E9D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6E9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9F: L_6E9F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA1: L_6EA1: {
        // JR C,48
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA3: L_6EA3: {
        // CP 0x05
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6EA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA5: L_6EA5: {
        // JR C,44
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA7: L_6EA7: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6EA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA9: L_6EA9: {
        // JR Z,40
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EAB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAB: L_6EAB: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6EAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAD: L_6EAD: {
        // JR Z,36
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EAF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EAF: L_6EAF: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6EB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB1: L_6EB1: {
        // JR Z,32
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EB3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB3: L_6EB3: {
        // CP 0x11
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6EB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB5: L_6EB5: {
        // JR Z,28
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EB7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB7: L_6EB7: {
        // CP 0x12
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6EB9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EB9: L_6EB9: {
        // JR Z,24
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EBB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBB: L_6EBB: {
        // CP 0x13
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6EBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBD: L_6EBD: {
        // JR Z,20
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6ED3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ED3) == 0x01) goto L_6ED3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EBF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EBF: L_6EBF: {
        // LD A,(0xDFDC)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDC, 16);
        ctx->pc = 0x6EC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC2: L_6EC2: {
        // CP (HL)
        GBRT_COUNT_NATIVE(335);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC3: L_6EC3: {
        // JR Z,-45
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EC5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC5: L_6EC5: {
        // JR NC,6
        GBRT_COUNT_NATIVE(335);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6ECD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6ECD) == 0x01) goto L_6ECD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC7: L_6EC7: {
        // LD A,(0xDFDF)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDF, 16);
        ctx->pc = 0x6ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECA: L_6ECA: {
        // CP (HL)
        GBRT_COUNT_NATIVE(335);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6ECB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECB: L_6ECB: {
        // JR NC,-53
        GBRT_COUNT_NATIVE(335);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6ECD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECD: L_6ECD: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6ED0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED0: L_6ED0: {
        // JP 0x6F59
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_jump(ctx, 0x6F59, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[335] && gb_rom_bank_of(ctx, 0x6F59) == 0x01) goto L_6F59;
        return;
    }
    case 0x6ED3: L_6ED3: {
        // LD A,(0xDFDC)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDC, 16);
        ctx->pc = 0x6ED6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED6: L_6ED6: {
        // CP (HL)
        GBRT_COUNT_NATIVE(335);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6ED7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED7: L_6ED7: {
        // JR Z,-65
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6ED9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED9: L_6ED9: {
        // LD A,(0xDFDE)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDE, 16);
        ctx->pc = 0x6EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDC: L_6EDC: {
        // CP (HL)
        GBRT_COUNT_NATIVE(335);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6EDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDD: L_6EDD: {
        // JR Z,-71
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EDF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDF: L_6EDF: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6EE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE2: L_6EE2: {
        // CP 0x02
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6EE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE4: L_6EE4: {
        // JR NZ,52
        GBRT_COUNT_NATIVE(335);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F1A) == 0x01) goto L_6F1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE6: L_6EE6: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6EE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE8: L_6EE8: {
        // OR 0x0F
        GBRT_COUNT_NATIVE(335);
        gb_or8(ctx, 0x0F);
        ctx->pc = 0x6EEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEA: L_6EEA: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(335);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6EEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEC: L_6EEC: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 16);
        ctx->pc = 0x6EEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEF: L_6EEF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6EF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF1: L_6EF1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(335);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6EF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF3: L_6EF3: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6EF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF5: L_6EF5: {
        // XOR A
        GBRT_COUNT_NATIVE(335);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF6: L_6EF6: {
        // LD (0xDFA6),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xDFA6, ctx->a, 16);
        ctx->pc = 0x6EF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF9: L_6EF9: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6EFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFC: L_6EFC: {
        // CP 0x01
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6EFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFE: L_6EFE: {
        // JP Z,0x6FB5
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FB5, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FB5) == 0x01) goto L_6FB5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F01, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F01: L_6F01: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F03: L_6F03: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6F05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F05: L_6F05: {
        // JR Z,-111
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F07: L_6F07: {
        // CP 0x00
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6F09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F09: L_6F09: {
        // JR C,-115
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F0B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0B: L_6F0B: {
        // CP 0x05
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6F0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0D: L_6F0D: {
        // JR C,-119
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F0F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0F: L_6F0F: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6F11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F11: L_6F11: {
        // JR Z,-123
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F13, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F13: L_6F13: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6F15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F15: L_6F15: {
        // JP Z,0x6E98
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E98, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6E98) == 0x01) goto L_6E98;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F18, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F18: L_6F18: {
        // JR 87
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_jump(ctx, 0x6F71, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[336] && gb_rom_bank_of(ctx, 0x6F71) == 0x01) goto L_6F71;
        return;
    }
    case 0x6F1A: L_6F1A: {
        // XOR A
        GBRT_COUNT_NATIVE(335);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1B: L_6F1B: {
        // LD (0xDFA6),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xDFA6, ctx->a, 16);
        ctx->pc = 0x6F1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1E: L_6F1E: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x6F21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F21: L_6F21: {
        // LD (0xFFCC),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 16);
        ctx->pc = 0x6F24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F24: L_6F24: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F26: L_6F26: {
        // CP 0x00
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6F28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F28: L_6F28: {
        // JR C,30
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2A: L_6F2A: {
        // CP 0x05
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6F2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2C: L_6F2C: {
        // JR C,26
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2E: L_6F2E: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6F30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F30: L_6F30: {
        // JR Z,22
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F32, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F32: L_6F32: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6F34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F34: L_6F34: {
        // JR Z,18
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F36, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F36: L_6F36: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6F38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F38: L_6F38: {
        // JR Z,14
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F3A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3A: L_6F3A: {
        // CP 0x11
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6F3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3C: L_6F3C: {
        // JR Z,10
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F3E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3E: L_6F3E: {
        // CP 0x12
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6F40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F40: L_6F40: {
        // JR Z,6
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F42, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F42: L_6F42: {
        // CP 0x13
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6F44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F44: L_6F44: {
        // JR Z,2
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F48) == 0x01) goto L_6F48;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F46, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F46: L_6F46: {
        // JR 16
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_jump(ctx, 0x6F58, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[335] && gb_rom_bank_of(ctx, 0x6F58) == 0x01) goto L_6F58;
        return;
    }
    case 0x6F48: L_6F48: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x6F4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4B: L_6F4B: {
        // CP 0x01
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4D: L_6F4D: {
        // JP Z,0x7035
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7035, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[338] && gb_rom_bank_of(ctx, 0x7035) == 0x01) goto L_7035;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F50, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F50: L_6F50: {
        // CP 0x02
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6F52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F52: L_6F52: {
        // JP Z,0x7035
        GBRT_COUNT_NATIVE(335);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7035, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[338] && gb_rom_bank_of(ctx, 0x7035) == 0x01) goto L_7035;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F55, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F55: L_6F55: {
        // JP 0x6FB5
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_jump(ctx, 0x6FB5, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[337] && gb_rom_bank_of(ctx, 0x6FB5) == 0x01) goto L_6FB5;
        return;
    }
    case 0x6F58: L_6F58: {
        // RET
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F59: L_6F59: {
        // CP 0x02
        GBRT_COUNT_NATIVE(335);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6F5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5B: L_6F5B: {
        // JR NZ,-67
        GBRT_COUNT_NATIVE(335);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[335] && gb_rom_bank_of(ctx, 0x6F1A) == 0x01) goto L_6F1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F5D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5D: L_6F5D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6F5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5F: L_6F5F: {
        // OR 0x0F
        GBRT_COUNT_NATIVE(335);
        gb_or8(ctx, 0x0F);
        ctx->pc = 0x6F61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F61: L_6F61: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(335);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x6F63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F63: L_6F63: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 16);
        ctx->pc = 0x6F66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F66: L_6F66: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(335);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6F68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F68: L_6F68: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(335);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6F6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6A: L_6F6A: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6F6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6C: L_6F6C: {
        // XOR A
        GBRT_COUNT_NATIVE(335);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6D: L_6F6D: {
        // LD (0xDFA6),A
        GBRT_COUNT_NATIVE(335);
        gb_timed_fast_write8(ctx, 0xDFA6, ctx->a, 16);
        ctx->pc = 0x6F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F70: L_6F70: {
        // RET
        GBRT_COUNT_NATIVE(335);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6F71: L_6F71: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(336);
        ctx->a = 0x03;
        ctx->pc = 0x6F73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F73: L_6F73: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x6F76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F76: L_6F76: {
        // LD A,(0xDFF4)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF4, 16);
        ctx->pc = 0x6F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F79: L_6F79: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x6F7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7C: L_6F7C: {
        // LD A,(0xDFF5)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF5, 16);
        ctx->pc = 0x6F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7F: L_6F7F: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x6F82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F82: L_6F82: {
        // LD A,(0xDFF6)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF6, 16);
        ctx->pc = 0x6F85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F85: L_6F85: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x6F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F88: L_6F88: {
        // LD A,(0xDFF7)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF7, 16);
        ctx->pc = 0x6F8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8B: L_6F8B: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x6F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8E: L_6F8E: {
        // LD A,(0xDFF8)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF8, 16);
        ctx->pc = 0x6F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F91: L_6F91: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x6F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F94: L_6F94: {
        // LD A,(0xDFF9)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF9, 16);
        ctx->pc = 0x6F97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F97: L_6F97: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x6F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9A: L_6F9A: {
        // LD A,(0xDFFA)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFFA, 16);
        ctx->pc = 0x6F9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9D: L_6F9D: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x6FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA0: L_6FA0: {
        // LD A,(0xDFFB)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFFB, 16);
        ctx->pc = 0x6FA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA3: L_6FA3: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x6FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA6: L_6FA6: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA8: L_6FA8: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x6FAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAA: L_6FAA: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAC: L_6FAC: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x6FAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAE: L_6FAE: {
        // LD A,(0xC483)
        GBRT_COUNT_NATIVE(336);
        ctx->a = gb_timed_fast_read8(ctx, 0xC483, 16);
        ctx->pc = 0x6FB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB1: L_6FB1: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(336);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x6FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB4: L_6FB4: {
        // RET
        GBRT_COUNT_NATIVE(336);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6FB5: L_6FB5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(337);
        ctx->a = 0x02;
        ctx->pc = 0x6FB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB7: L_6FB7: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x6FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBA: L_6FBA: {
        // LD A,(0xDFEC)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEC, 16);
        ctx->pc = 0x6FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBD: L_6FBD: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x6FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC0: L_6FC0: {
        // LD A,(0xDFED)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFED, 16);
        ctx->pc = 0x6FC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC3: L_6FC3: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x6FC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC6: L_6FC6: {
        // LD A,(0xDFEE)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEE, 16);
        ctx->pc = 0x6FC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC9: L_6FC9: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x6FCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCC: L_6FCC: {
        // LD A,(0xDFEF)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEF, 16);
        ctx->pc = 0x6FCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCF: L_6FCF: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x6FD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD2: L_6FD2: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD4: L_6FD4: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6FD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD6: L_6FD6: {
        // JR Z,28
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FD8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD8: L_6FD8: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDA: L_6FDA: {
        // JR Z,24
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FDC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDC: L_6FDC: {
        // CP 0x11
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6FDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDE: L_6FDE: {
        // JR Z,20
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE0: L_6FE0: {
        // CP 0x12
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6FE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE2: L_6FE2: {
        // JR Z,16
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE4: L_6FE4: {
        // CP 0x13
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6FE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE6: L_6FE6: {
        // JR Z,12
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE8: L_6FE8: {
        // CP 0x00
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6FEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEA: L_6FEA: {
        // JR C,8
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEC: L_6FEC: {
        // CP 0x05
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6FEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEE: L_6FEE: {
        // JR C,4
        GBRT_COUNT_NATIVE(337);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x6FF4) == 0x01) goto L_6FF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF0: L_6FF0: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(337);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x6FF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF2: L_6FF2: {
        // JR NZ,26
        GBRT_COUNT_NATIVE(337);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x700E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[337] && gb_rom_bank_of(ctx, 0x700E) == 0x01) goto L_700E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF4: L_6FF4: {
        // LD A,(0xDFE8)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE8, 16);
        ctx->pc = 0x6FF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF7: L_6FF7: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x6FFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFA: L_6FFA: {
        // LD A,(0xDFE9)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE9, 16);
        ctx->pc = 0x6FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFD: L_6FFD: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x7000;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7000: L_7000: {
        // LD A,(0xDFEA)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEA, 16);
        ctx->pc = 0x7003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7003: L_7003: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x7006;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7006: L_7006: {
        // LD A,(0xDFEB)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEB, 16);
        ctx->pc = 0x7009;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7009: L_7009: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x700C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700C: L_700C: {
        // JR 24
        GBRT_COUNT_NATIVE(337);
        gbrt_timed_jump(ctx, 0x7026, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[337] && gb_rom_bank_of(ctx, 0x7026) == 0x01) goto L_7026;
        return;
    }
    case 0x700E: L_700E: {
        // LD A,(0xDFF0)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF0, 16);
        ctx->pc = 0x7011;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7011: L_7011: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x7014;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7014: L_7014: {
        // LD A,(0xDFF1)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF1, 16);
        ctx->pc = 0x7017;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7017: L_7017: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x701A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701A: L_701A: {
        // LD A,(0xDFF2)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF2, 16);
        ctx->pc = 0x701D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x701D: L_701D: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x7020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7020: L_7020: {
        // LD A,(0xDFF3)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFF3, 16);
        ctx->pc = 0x7023;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7023: L_7023: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x7026;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7026: L_7026: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7028;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7028: L_7028: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x702A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702A: L_702A: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x702C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702C: L_702C: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x702E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702E: L_702E: {
        // LD A,(0xC483)
        GBRT_COUNT_NATIVE(337);
        ctx->a = gb_timed_fast_read8(ctx, 0xC483, 16);
        ctx->pc = 0x7031;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7031: L_7031: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(337);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x7034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7034: L_7034: {
        // RET
        GBRT_COUNT_NATIVE(337);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7035: L_7035: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(338);
        ctx->a = 0x01;
        ctx->pc = 0x7037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7037: L_7037: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x703A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703A: L_703A: {
        // LD A,(0xDFE4)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE4, 16);
        ctx->pc = 0x703D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x703D: L_703D: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x7040;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7040: L_7040: {
        // LD A,(0xDFE5)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE5, 16);
        ctx->pc = 0x7043;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7043: L_7043: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x7046;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7046: L_7046: {
        // LD A,(0xDFE6)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE6, 16);
        ctx->pc = 0x7049;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7049: L_7049: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x704C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704C: L_704C: {
        // LD A,(0xDFE7)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE7, 16);
        ctx->pc = 0x704F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x704F: L_704F: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x7052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7052: L_7052: {
        // LD A,(0xDFE8)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE8, 16);
        ctx->pc = 0x7055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7055: L_7055: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x7058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7058: L_7058: {
        // LD A,(0xDFE9)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE9, 16);
        ctx->pc = 0x705B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705B: L_705B: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x705E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x705E: L_705E: {
        // LD A,(0xDFEA)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEA, 16);
        ctx->pc = 0x7061;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7061: L_7061: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x7064;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7064: L_7064: {
        // LD A,(0xDFEB)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEB, 16);
        ctx->pc = 0x7067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7067: L_7067: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x706A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706A: L_706A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x706C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706C: L_706C: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x706E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x706E: L_706E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7070: L_7070: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x7072;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7072: L_7072: {
        // LD A,(0xC483)
        GBRT_COUNT_NATIVE(338);
        ctx->a = gb_timed_fast_read8(ctx, 0xC483, 16);
        ctx->pc = 0x7075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7075: L_7075: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(338);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x7078;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7078: L_7078: {
        // RET
        GBRT_COUNT_NATIVE(338);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_6e98(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6e99(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6ecd(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6ed3(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6edf(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6eea(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f01(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f03(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f05(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f09(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f0d(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f0f(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f11(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f13(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f15(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f1a(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f2a(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f38(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f3c(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f42(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f44(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f48(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f50(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f58(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f59(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f66(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f68(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f6a(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f71(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f85(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f88(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f91(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6f9a(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6faa(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fae(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fb5(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fba(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fc0(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fc9(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fcf(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fdc(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fde(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6fea(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6ff4(gb_context* ctx) { climb_end_check(ctx); }
void func_01_6ffa(gb_context* ctx) { climb_end_check(ctx); }
void func_01_7000(gb_context* ctx) { climb_end_check(ctx); }
void func_01_700e(gb_context* ctx) { climb_end_check(ctx); }
void func_01_7011(gb_context* ctx) { climb_end_check(ctx); }
void func_01_7026(gb_context* ctx) { climb_end_check(ctx); }
void func_01_7035(gb_context* ctx) { climb_end_check(ctx); }
void func_01_7070(gb_context* ctx) { climb_end_check(ctx); }

// ---------------------------------------------------------------------------
// Region climb_step: bank 0x01, 20 instruction(s) in 1 routine(s):
//   climb_step                   0x7079-0x70A4  reconstructed
// ---------------------------------------------------------------------------
void func_01_7079(gb_context* ctx) { climb_step(ctx); }
static void climb_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7079: L_7079: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x707C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707C: L_707C: {
        // CP 0x02
        GBRT_COUNT_NATIVE(339);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x707E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x707E: L_707E: {
        // JR NZ,17
        GBRT_COUNT_NATIVE(339);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7091, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[339] && gb_rom_bank_of(ctx, 0x7091) == 0x01) goto L_7091;
            return;
        }
        gbrt_timed_jump(ctx, 0x7080, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7080: L_7080: {
        // LD A,(0xFFCF)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 16);
        ctx->pc = 0x7083;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7083: L_7083: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(339);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x7085;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7085: L_7085: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(339);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 16);
        ctx->pc = 0x7088;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7088: L_7088: {
        // LD A,(0xFFD0)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 16);
        ctx->pc = 0x708B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708B: L_708B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(339);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x708D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x708D: L_708D: {
        // LD (0xFFD0),A
        GBRT_COUNT_NATIVE(339);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 16);
        ctx->pc = 0x7090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7090: L_7090: {
        // RET
        GBRT_COUNT_NATIVE(339);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7091: L_7091: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x7094;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7094: L_7094: {
        // CP 0x01
        GBRT_COUNT_NATIVE(339);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x7096;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7096: L_7096: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(339);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[339] && gb_rom_bank_of(ctx, 0x70A4) == 0x01) goto L_70A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7098, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7098: L_7098: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x709A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709A: L_709A: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(339);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x709C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709C: L_709C: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(339);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x709E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x709E: L_709E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(339);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x70A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A0: L_70A0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(339);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x70A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A2: L_70A2: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(339);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x70A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A4: L_70A4: {
        // RET
        GBRT_COUNT_NATIVE(339);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_708b(gb_context* ctx) { climb_step(ctx); }
void func_01_7091(gb_context* ctx) { climb_step(ctx); }
void func_01_7098(gb_context* ctx) { climb_step(ctx); }
void func_01_70a4(gb_context* ctx) { climb_step(ctx); }

// ---------------------------------------------------------------------------
// Region event_clear_area_flag: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_clear_area_flag        0x77FF-0x7803  exact
// ---------------------------------------------------------------------------
void func_01_77ff(gb_context* ctx) { event_clear_area_flag(ctx); }
static void event_clear_area_flag(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x77FF: L_77FF: {
        // SUB A
        GBRT_COUNT_NATIVE(340);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x7800;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7800: L_7800: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(340);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x7803;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7803: L_7803: {
        // RET
        GBRT_COUNT_NATIVE(340);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7800(gb_context* ctx) { event_clear_area_flag(ctx); }
void func_01_7803(gb_context* ctx) { event_clear_area_flag(ctx); }

// ---------------------------------------------------------------------------
// Region event_clear_script_flag: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_clear_script_flag      0x7804-0x7808  exact
// ---------------------------------------------------------------------------
void func_01_7804(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7804: L_7804: {
        // SUB A
        GBRT_COUNT_NATIVE(341);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x7805;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7805: L_7805: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(341);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x7808;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7808: L_7808: {
        // RET
        GBRT_COUNT_NATIVE(341);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_clear_timer_units: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_clear_timer_units      0x7809-0x780D  exact
// ---------------------------------------------------------------------------
void func_01_7809(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7809: L_7809: {
        // SUB A
        GBRT_COUNT_NATIVE(342);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x780A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780A: L_780A: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(342);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x780D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780D: L_780D: {
        // RET
        GBRT_COUNT_NATIVE(342);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_clear_timer_frames: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_clear_timer_frames     0x780E-0x7812  exact
// ---------------------------------------------------------------------------
void func_01_780e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x780E: L_780E: {
        // SUB A
        GBRT_COUNT_NATIVE(343);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x780F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x780F: L_780F: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(343);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x7812;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7812: L_7812: {
        // RET
        GBRT_COUNT_NATIVE(343);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_keep_kind_3d: bank 0x01, 9 instruction(s) in 2 routine(s):
//   event_keep_kind_3d           0x7813-0x781C  exact
//   event_keep_kind_46           0x781D-0x7829  exact
// ---------------------------------------------------------------------------
void func_01_7813(gb_context* ctx) { event_keep_kind_3d(ctx); }
static void event_keep_kind_3d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7813: L_7813: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(344);
        ctx->a = 0x01;
        ctx->pc = 0x7815;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7815: L_7815: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(344);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x7818;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7818: L_7818: {
        // RST 08H
        GBRT_COUNT_NATIVE(344);
        gbrt_timed_rst(ctx, 0x0008, 0x7819);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x781D: L_781D: {
        // RST 08H
        GBRT_COUNT_NATIVE(345);
        gbrt_timed_rst(ctx, 0x0008, 0x781E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7821: L_7821: {
        // LD A,(0xDF68)
        GBRT_COUNT_NATIVE(345);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF68, 16);
        ctx->pc = 0x7824;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7824: L_7824: {
        // SET 0,A
        GBRT_COUNT_NATIVE(345);
        ctx->a |= 0x01;
        ctx->pc = 0x7826;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7826: L_7826: {
        // LD (0xDF68),A
        GBRT_COUNT_NATIVE(345);
        gb_timed_fast_write8(ctx, 0xDF68, ctx->a, 16);
        ctx->pc = 0x7829;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7829: L_7829: {
        // RET
        GBRT_COUNT_NATIVE(345);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_781d(gb_context* ctx) { event_keep_kind_3d(ctx); }
void func_01_7821(gb_context* ctx) { event_keep_kind_3d(ctx); }

// ---------------------------------------------------------------------------
// Region event_set_df69: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_set_df69               0x782A-0x782F  exact
// ---------------------------------------------------------------------------
void func_01_782a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x782A: L_782A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(346);
        ctx->a = 0x01;
        ctx->pc = 0x782C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x782C: L_782C: {
        // LD (0xDF69),A
        GBRT_COUNT_NATIVE(346);
        gb_timed_fast_write8(ctx, 0xDF69, ctx->a, 16);
        ctx->pc = 0x782F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x782F: L_782F: {
        // RET
        GBRT_COUNT_NATIVE(346);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_keep_kind_43: bank 0x01, 5 instruction(s) in 2 routine(s):
//   event_keep_kind_43           0x7830-0x7839  exact
//   event_spawn_object           0x783A-0x783C  exact
// ---------------------------------------------------------------------------
void func_01_7830(gb_context* ctx) { event_keep_kind_43(ctx); }
static void event_keep_kind_43(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7830: L_7830: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(347);
        ctx->a = 0x01;
        ctx->pc = 0x7832;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7832: L_7832: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(347);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x7835;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7835: L_7835: {
        // RST 08H
        GBRT_COUNT_NATIVE(347);
        gbrt_timed_rst(ctx, 0x0008, 0x7836);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x783A: L_783A: {
        // RST 08H
        GBRT_COUNT_NATIVE(348);
        gbrt_timed_rst(ctx, 0x0008, 0x783B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    }
}
void func_01_783a(gb_context* ctx) { event_keep_kind_43(ctx); }

// ---------------------------------------------------------------------------
// Region event_spawn_object_tail: bank 0x01, 20 instruction(s) in 2 routine(s):
//   event_spawn_object_tail      0x783E-0x785C  exact
//   event_message_60ce           0x785D-0x7867  exact
// ---------------------------------------------------------------------------
void func_01_783e(gb_context* ctx) { event_spawn_object_tail(ctx); }
static void event_spawn_object_tail(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x783E: L_783E: {
        // LD HL,0x01A0
        GBRT_COUNT_NATIVE(349);
        ctx->hl = 0x01A0;
        ctx->pc = 0x7841;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7841: L_7841: {
        // LD A,L
        GBRT_COUNT_NATIVE(349);
        ctx->a = ctx->l;
        ctx->pc = 0x7842;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7842: L_7842: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(349);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7844;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7844: L_7844: {
        // LD A,H
        GBRT_COUNT_NATIVE(349);
        ctx->a = ctx->h;
        ctx->pc = 0x7845;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7845: L_7845: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(349);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7847;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7847: L_7847: {
        // LD HL,0x01DF
        GBRT_COUNT_NATIVE(349);
        ctx->hl = 0x01DF;
        ctx->pc = 0x784A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784A: L_784A: {
        // LD A,L
        GBRT_COUNT_NATIVE(349);
        ctx->a = ctx->l;
        ctx->pc = 0x784B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784B: L_784B: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(349);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x784D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784D: L_784D: {
        // LD A,H
        GBRT_COUNT_NATIVE(349);
        ctx->a = ctx->h;
        ctx->pc = 0x784E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x784E: L_784E: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(349);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7850;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7850: L_7850: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(349);
        ctx->hl = 0x0000;
        ctx->pc = 0x7853;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7853: L_7853: {
        // RST 08H
        GBRT_COUNT_NATIVE(349);
        gbrt_timed_rst(ctx, 0x0008, 0x7854);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7862: L_7862: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(350);
        ctx->a = 0x60;
        ctx->pc = 0x7864;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7864: L_7864: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(350);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7867;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7867: L_7867: {
        // RET
        GBRT_COUNT_NATIVE(350);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7862(gb_context* ctx) { event_spawn_object_tail(ctx); }

// ---------------------------------------------------------------------------
// Region event_message_614c: bank 0x01, 7 instruction(s) in 1 routine(s):
//   event_message_614c           0x7868-0x7877  exact
// ---------------------------------------------------------------------------
void func_01_7868(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7868: L_7868: {
        // LD A,0x4C
        GBRT_COUNT_NATIVE(351);
        ctx->a = 0x4C;
        ctx->pc = 0x786A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786A: L_786A: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(351);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x786D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786D: L_786D: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(351);
        ctx->a = 0x61;
        ctx->pc = 0x786F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x786F: L_786F: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(351);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7872;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7872: L_7872: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(351);
        ctx->a = 0x01;
        ctx->pc = 0x7874;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7874: L_7874: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(351);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x7877;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7877: L_7877: {
        // RET
        GBRT_COUNT_NATIVE(351);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_message_6152: bank 0x01, 9 instruction(s) in 1 routine(s):
//   event_message_6152           0x7878-0x788C  exact
// ---------------------------------------------------------------------------
void func_01_7878(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7878: L_7878: {
        // LD A,0x52
        GBRT_COUNT_NATIVE(352);
        ctx->a = 0x52;
        ctx->pc = 0x787A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787A: L_787A: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x787D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787D: L_787D: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(352);
        ctx->a = 0x61;
        ctx->pc = 0x787F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x787F: L_787F: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7882;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7882: L_7882: {
        // LD A,0x58
        GBRT_COUNT_NATIVE(352);
        ctx->a = 0x58;
        ctx->pc = 0x7884;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7884: L_7884: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7887;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7887: L_7887: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(352);
        ctx->a = 0x61;
        ctx->pc = 0x7889;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7889: L_7889: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x788C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788C: L_788C: {
        // RET
        GBRT_COUNT_NATIVE(352);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_message_6092: bank 0x01, 5 instruction(s) in 1 routine(s):
//   event_message_6092           0x788D-0x7897  exact
// ---------------------------------------------------------------------------
void func_01_788d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x788D: L_788D: {
        // LD A,0x92
        GBRT_COUNT_NATIVE(353);
        ctx->a = 0x92;
        ctx->pc = 0x788F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x788F: L_788F: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(353);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7892;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7892: L_7892: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(353);
        ctx->a = 0x60;
        ctx->pc = 0x7894;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7894: L_7894: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(353);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7897;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7897: L_7897: {
        // RET
        GBRT_COUNT_NATIVE(353);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_message_6098: bank 0x01, 5 instruction(s) in 1 routine(s):
//   event_message_6098           0x7898-0x78A2  exact
// ---------------------------------------------------------------------------
void func_01_7898(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7898: L_7898: {
        // LD A,0x98
        GBRT_COUNT_NATIVE(354);
        ctx->a = 0x98;
        ctx->pc = 0x789A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789A: L_789A: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(354);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x789D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789D: L_789D: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(354);
        ctx->a = 0x60;
        ctx->pc = 0x789F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x789F: L_789F: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(354);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x78A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A2: L_78A2: {
        // RET
        GBRT_COUNT_NATIVE(354);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_message_609e: bank 0x01, 5 instruction(s) in 1 routine(s):
//   event_message_609e           0x78A3-0x78AD  exact
// ---------------------------------------------------------------------------
void func_01_78a3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78A3: L_78A3: {
        // LD A,0x9E
        GBRT_COUNT_NATIVE(355);
        ctx->a = 0x9E;
        ctx->pc = 0x78A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A5: L_78A5: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(355);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x78A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78A8: L_78A8: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(355);
        ctx->a = 0x60;
        ctx->pc = 0x78AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AA: L_78AA: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(355);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x78AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AD: L_78AD: {
        // RET
        GBRT_COUNT_NATIVE(355);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_scroll_locks: bank 0x01, 6 instruction(s) in 1 routine(s):
//   event_scroll_locks           0x78AE-0x78B9  exact
// ---------------------------------------------------------------------------
void func_01_78ae(gb_context* ctx) { event_scroll_locks(ctx); }
static void event_scroll_locks(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78AE: L_78AE: {
        // XOR A
        GBRT_COUNT_NATIVE(356);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x78AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78AF: L_78AF: {
        // JR 2
        GBRT_COUNT_NATIVE(356);
        gbrt_timed_jump(ctx, 0x78B3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[356] && gb_rom_bank_of(ctx, 0x78B3) == 0x01) goto L_78B3;
        return;
    }
    case 0x78B1: L_78B1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(356);
        ctx->a = 0x01;
        ctx->pc = 0x78B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B3: L_78B3: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(356);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x78B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B6: L_78B6: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(356);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x78B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B9: L_78B9: {
        // RET
        GBRT_COUNT_NATIVE(356);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_78b1(gb_context* ctx) { event_scroll_locks(ctx); }
void func_01_78b3(gb_context* ctx) { event_scroll_locks(ctx); }

// ---------------------------------------------------------------------------
// Region event_scene_five: bank 0x01, 10 instruction(s) in 1 routine(s):
//   event_scene_five             0x78BA-0x78CC  exact
// ---------------------------------------------------------------------------
void func_01_78ba(gb_context* ctx) { event_scene_five(ctx); }
static void event_scene_five(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78BA: L_78BA: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(357);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x78BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BC: L_78BC: {
        // INC A
        GBRT_COUNT_NATIVE(357);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x78BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BD: L_78BD: {
        // INC A
        GBRT_COUNT_NATIVE(357);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x78BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BE: L_78BE: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(357);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x78C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C1: L_78C1: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(357);
        ctx->a = 0x05;
        ctx->pc = 0x78C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C3: L_78C3: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(357);
        gb_timed_fast_write8(ctx, 0xFFE8, ctx->a, 12);
        ctx->pc = 0x78C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C5: L_78C5: {
        // SUB A
        GBRT_COUNT_NATIVE(357);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x78C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C6: L_78C6: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(357);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x78C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C9: L_78C9: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(357);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x78CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78CC: L_78CC: {
        // RET
        GBRT_COUNT_NATIVE(357);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_78c1(gb_context* ctx) { event_scene_five(ctx); }

// ---------------------------------------------------------------------------
// Region event_jump_lock_on: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_jump_lock_on           0x78CD-0x78D2  exact
// ---------------------------------------------------------------------------
void func_01_78cd(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78CD: L_78CD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(358);
        ctx->a = 0x01;
        ctx->pc = 0x78CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78CF: L_78CF: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(358);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x78D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D2: L_78D2: {
        // RET
        GBRT_COUNT_NATIVE(358);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_jump_lock_off: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_jump_lock_off          0x78D3-0x78D7  exact
// ---------------------------------------------------------------------------
void func_01_78d3(gb_context* ctx) { event_jump_lock_off(ctx); }
static void event_jump_lock_off(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78D3: L_78D3: {
        // SUB A
        GBRT_COUNT_NATIVE(359);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x78D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D4: L_78D4: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(359);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x78D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D7: L_78D7: {
        // RET
        GBRT_COUNT_NATIVE(359);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_78d7(gb_context* ctx) { event_jump_lock_off(ctx); }

// ---------------------------------------------------------------------------
// Region event_jump_lock_palettes: bank 0x01, 8 instruction(s) in 1 routine(s):
//   event_jump_lock_palettes     0x78D8-0x78EA  exact
// ---------------------------------------------------------------------------
void func_01_78d8(gb_context* ctx) { event_jump_lock_palettes(ctx); }
static void event_jump_lock_palettes(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78D8: L_78D8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(360);
        ctx->a = 0x01;
        ctx->pc = 0x78DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DA: L_78DA: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(360);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x78DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DD: L_78DD: {
        // LD HL,0x4E78
        GBRT_COUNT_NATIVE(360);
        ctx->hl = 0x4E78;
        ctx->pc = 0x78E0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E0: L_78E0: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(360);
        ctx->b = 0x13;
        ctx->pc = 0x78E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E2: L_78E2: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(360);
        ctx->c = 0x20;
        ctx->pc = 0x78E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E4: L_78E4: {
        // LD DE,0xD120
        GBRT_COUNT_NATIVE(360);
        ctx->de = 0xD120;
        ctx->pc = 0x78E7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E7: L_78E7: {
        // CALL 0x19B1
        GBRT_COUNT_NATIVE(360);
        gbrt_timed_call(ctx, 0x19B1, 0x78EA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[70] && gb_rom_bank_of(ctx, 0x19B1) == 0x00) return func_19b1(ctx);
        return;
    }
    case 0x78EA: L_78EA: {
        // RET
        GBRT_COUNT_NATIVE(360);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_78e2(gb_context* ctx) { event_jump_lock_palettes(ctx); }
void func_01_78ea(gb_context* ctx) { event_jump_lock_palettes(ctx); }

// ---------------------------------------------------------------------------
// Region event_jump_lock_clear: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_jump_lock_clear        0x78EB-0x78EF  exact
// ---------------------------------------------------------------------------
void func_01_78eb(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78EB: L_78EB: {
        // XOR A
        GBRT_COUNT_NATIVE(361);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x78EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EC: L_78EC: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(361);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x78EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EF: L_78EF: {
        // RET
        GBRT_COUNT_NATIVE(361);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_advance_guard_on: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_advance_guard_on       0x78F0-0x78F5  exact
// ---------------------------------------------------------------------------
void func_01_78f0(gb_context* ctx) { event_advance_guard_on(ctx); }
static void event_advance_guard_on(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78F0: L_78F0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(362);
        ctx->a = 0x01;
        ctx->pc = 0x78F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F2: L_78F2: {
        // LD (0xDC67),A
        GBRT_COUNT_NATIVE(362);
        gb_timed_fast_write8(ctx, 0xDC67, ctx->a, 16);
        ctx->pc = 0x78F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F5: L_78F5: {
        // RET
        GBRT_COUNT_NATIVE(362);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_78f5(gb_context* ctx) { event_advance_guard_on(ctx); }

// ---------------------------------------------------------------------------
// Region event_message_60b0: bank 0x01, 9 instruction(s) in 1 routine(s):
//   event_message_60b0           0x78F6-0x790A  exact
// ---------------------------------------------------------------------------
void func_01_78f6(gb_context* ctx) { event_message_60b0(ctx); }
static void event_message_60b0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78F6: L_78F6: {
        // LD A,0xB0
        GBRT_COUNT_NATIVE(363);
        ctx->a = 0xB0;
        ctx->pc = 0x78F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F8: L_78F8: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(363);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x78FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FB: L_78FB: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(363);
        ctx->a = 0x60;
        ctx->pc = 0x78FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FD: L_78FD: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(363);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7900: L_7900: {
        // LD A,0xB6
        GBRT_COUNT_NATIVE(363);
        ctx->a = 0xB6;
        ctx->pc = 0x7902;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7902: L_7902: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(363);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7905;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7905: L_7905: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(363);
        ctx->a = 0x60;
        ctx->pc = 0x7907;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7907: L_7907: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(363);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x790A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790A: L_790A: {
        // RET
        GBRT_COUNT_NATIVE(363);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7900(gb_context* ctx) { event_message_60b0(ctx); }
void func_01_7902(gb_context* ctx) { event_message_60b0(ctx); }
void func_01_790a(gb_context* ctx) { event_message_60b0(ctx); }

// ---------------------------------------------------------------------------
// Region event_message_60bc: bank 0x01, 9 instruction(s) in 1 routine(s):
//   event_message_60bc           0x790B-0x791F  exact
// ---------------------------------------------------------------------------
void func_01_790b(gb_context* ctx) { event_message_60bc(ctx); }
static void event_message_60bc(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x790B: L_790B: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(364);
        ctx->a = 0x00;
        ctx->pc = 0x790D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790D: L_790D: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(364);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x7910;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7910: L_7910: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(364);
        ctx->a = 0x00;
        ctx->pc = 0x7912;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7912: L_7912: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(364);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7915;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7915: L_7915: {
        // LD A,0xBC
        GBRT_COUNT_NATIVE(364);
        ctx->a = 0xBC;
        ctx->pc = 0x7917;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7917: L_7917: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(364);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x791A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791A: L_791A: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(364);
        ctx->a = 0x60;
        ctx->pc = 0x791C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791C: L_791C: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(364);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x791F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791F: L_791F: {
        // RET
        GBRT_COUNT_NATIVE(364);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_790d(gb_context* ctx) { event_message_60bc(ctx); }
void func_01_7912(gb_context* ctx) { event_message_60bc(ctx); }
void func_01_7915(gb_context* ctx) { event_message_60bc(ctx); }

// ---------------------------------------------------------------------------
// Region event_spawn_at_a0_70: bank 0x01, 20 instruction(s) in 2 routine(s):
//   event_spawn_at_a0_70         0x7920-0x7937  exact
//   event_message_60c2           0x7938-0x794C  exact
// ---------------------------------------------------------------------------
void func_01_7920(gb_context* ctx) { event_spawn_at_a0_70(ctx); }
static void event_spawn_at_a0_70(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7920: L_7920: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(365);
        ctx->a = 0x70;
        ctx->pc = 0x7922;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7922: L_7922: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(365);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x7924;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7924: L_7924: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(365);
        ctx->a = 0x00;
        ctx->pc = 0x7926;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7926: L_7926: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(365);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7928;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7928: L_7928: {
        // LD A,0xA0
        GBRT_COUNT_NATIVE(365);
        ctx->a = 0xA0;
        ctx->pc = 0x792A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792A: L_792A: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(365);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x792C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792C: L_792C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(365);
        ctx->a = 0x00;
        ctx->pc = 0x792E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792E: L_792E: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(365);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7930;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7930: L_7930: {
        // LD HL,0x1F30
        GBRT_COUNT_NATIVE(365);
        ctx->hl = 0x1F30;
        ctx->pc = 0x7933;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7933: L_7933: {
        // RST 08H
        GBRT_COUNT_NATIVE(365);
        gbrt_timed_rst(ctx, 0x0008, 0x7934);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7938: L_7938: {
        // LD A,0xC2
        GBRT_COUNT_NATIVE(366);
        ctx->a = 0xC2;
        ctx->pc = 0x793A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793A: L_793A: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(366);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x793D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793D: L_793D: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(366);
        ctx->a = 0x60;
        ctx->pc = 0x793F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793F: L_793F: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(366);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x7942;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7942: L_7942: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(366);
        ctx->a = 0xC8;
        ctx->pc = 0x7944;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7944: L_7944: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(366);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7947: L_7947: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(366);
        ctx->a = 0x60;
        ctx->pc = 0x7949;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7949: L_7949: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(366);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x794C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794C: L_794C: {
        // RET
        GBRT_COUNT_NATIVE(366);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7922(gb_context* ctx) { event_spawn_at_a0_70(ctx); }
void func_01_792c(gb_context* ctx) { event_spawn_at_a0_70(ctx); }
void func_01_7938(gb_context* ctx) { event_spawn_at_a0_70(ctx); }
void func_01_7947(gb_context* ctx) { event_spawn_at_a0_70(ctx); }

// ---------------------------------------------------------------------------
// Region event_request_scene_1f: bank 0x01, 3 instruction(s) in 1 routine(s):
//   event_request_scene_1f       0x794D-0x7952  exact
// ---------------------------------------------------------------------------
void func_01_794d(gb_context* ctx) { event_request_scene_1f(ctx); }
static void event_request_scene_1f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x794D: L_794D: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(367);
        ctx->a = 0x1F;
        ctx->pc = 0x794F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794F: L_794F: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(367);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x7952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7952: L_7952: {
        // RET
        GBRT_COUNT_NATIVE(367);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_794f(gb_context* ctx) { event_request_scene_1f(ctx); }

// ---------------------------------------------------------------------------
// Region reset_player_motion: bank 0x01, 8 instruction(s) in 1 routine(s):
//   reset_player_motion          0x7954-0x7966  exact
// ---------------------------------------------------------------------------
void func_01_7954(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7954: L_7954: {
        // SUB A
        GBRT_COUNT_NATIVE(368);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x7955;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7955: L_7955: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(368);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x7958;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7958: L_7958: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(368);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x795B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795B: L_795B: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(368);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x795E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795E: L_795E: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(368);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x7961;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7961: L_7961: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(368);
        ctx->a = 0x10;
        ctx->pc = 0x7963;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7963: L_7963: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(368);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x7966;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7966: L_7966: {
        // RET
        GBRT_COUNT_NATIVE(368);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_script_past_x: bank 0x01, 22 instruction(s) in 1 routine(s):
//   start_script_past_x          0x7967-0x798C  reconstructed
// ---------------------------------------------------------------------------
void func_01_7967(gb_context* ctx) { start_script_past_x(ctx); }
static void start_script_past_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7967: L_7967: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7969;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7969: L_7969: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(369);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x796B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796B: L_796B: {
        // LD L,A
        GBRT_COUNT_NATIVE(369);
        ctx->l = ctx->a;
        ctx->pc = 0x796C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796C: L_796C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x796E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796E: L_796E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(369);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7970;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7970: L_7970: {
        // LD H,A
        GBRT_COUNT_NATIVE(369);
        ctx->h = ctx->a;
        ctx->pc = 0x7971;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7971: L_7971: {
        // LD A,(0xDF56)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF56, 16);
        ctx->pc = 0x7974;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7974: L_7974: {
        // LD D,A
        GBRT_COUNT_NATIVE(369);
        ctx->d = ctx->a;
        ctx->pc = 0x7975;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7975: L_7975: {
        // LD A,(0xDF55)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF55, 16);
        ctx->pc = 0x7978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7978: L_7978: {
        // LD E,A
        GBRT_COUNT_NATIVE(369);
        ctx->e = ctx->a;
        ctx->pc = 0x7979;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7979: L_7979: {
        // LD A,H
        GBRT_COUNT_NATIVE(369);
        ctx->a = ctx->h;
        ctx->pc = 0x797A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797A: L_797A: {
        // CP D
        GBRT_COUNT_NATIVE(369);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x797B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797B: L_797B: {
        // JP NZ,0x7980
        GBRT_COUNT_NATIVE(369);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7980, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[369] && gb_rom_bank_of(ctx, 0x7980) == 0x01) goto L_7980;
            return;
        }
        gbrt_timed_jump(ctx, 0x797E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797E: L_797E: {
        // LD A,L
        GBRT_COUNT_NATIVE(369);
        ctx->a = ctx->l;
        ctx->pc = 0x797F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797F: L_797F: {
        // CP E
        GBRT_COUNT_NATIVE(369);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7980;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7980: L_7980: {
        // RET C
        GBRT_COUNT_NATIVE(369);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7981, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7981: L_7981: {
        // LD A,(0xDF58)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF58, 16);
        ctx->pc = 0x7984;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7984: L_7984: {
        // LD H,A
        GBRT_COUNT_NATIVE(369);
        ctx->h = ctx->a;
        ctx->pc = 0x7985;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7985: L_7985: {
        // LD A,(0xDF57)
        GBRT_COUNT_NATIVE(369);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF57, 16);
        ctx->pc = 0x7988;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7988: L_7988: {
        // LD L,A
        GBRT_COUNT_NATIVE(369);
        ctx->l = ctx->a;
        ctx->pc = 0x7989;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7989: L_7989: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(369);
        gbrt_timed_call(ctx, 0x2D56, 0x798C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x798C: L_798C: {
        // RET
        GBRT_COUNT_NATIVE(369);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_796c(gb_context* ctx) { start_script_past_x(ctx); }
void func_01_7970(gb_context* ctx) { start_script_past_x(ctx); }
void func_01_7980(gb_context* ctx) { start_script_past_x(ctx); }

// ---------------------------------------------------------------------------
// Region start_script_before_x: bank 0x01, 26 instruction(s) in 1 routine(s):
//   start_script_before_x        0x798D-0x79B8  exact
// ---------------------------------------------------------------------------
void func_01_798d(gb_context* ctx) { start_script_before_x(ctx); }
static void start_script_before_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x798D: L_798D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x798F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x798F: L_798F: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(370);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x7991;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7991: L_7991: {
        // LD L,A
        GBRT_COUNT_NATIVE(370);
        ctx->l = ctx->a;
        ctx->pc = 0x7992;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7992: L_7992: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7994: L_7994: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(370);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7996;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7996: L_7996: {
        // LD H,A
        GBRT_COUNT_NATIVE(370);
        ctx->h = ctx->a;
        ctx->pc = 0x7997;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7997: L_7997: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7999;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7999: L_7999: {
        // LD H,A
        GBRT_COUNT_NATIVE(370);
        ctx->h = ctx->a;
        ctx->pc = 0x799A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799A: L_799A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x799C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799C: L_799C: {
        // LD L,A
        GBRT_COUNT_NATIVE(370);
        ctx->l = ctx->a;
        ctx->pc = 0x799D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799D: L_799D: {
        // LD A,(0xDF56)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF56, 16);
        ctx->pc = 0x79A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A0: L_79A0: {
        // LD D,A
        GBRT_COUNT_NATIVE(370);
        ctx->d = ctx->a;
        ctx->pc = 0x79A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A1: L_79A1: {
        // LD A,(0xDF55)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF55, 16);
        ctx->pc = 0x79A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A4: L_79A4: {
        // LD E,A
        GBRT_COUNT_NATIVE(370);
        ctx->e = ctx->a;
        ctx->pc = 0x79A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A5: L_79A5: {
        // LD A,H
        GBRT_COUNT_NATIVE(370);
        ctx->a = ctx->h;
        ctx->pc = 0x79A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A6: L_79A6: {
        // CP D
        GBRT_COUNT_NATIVE(370);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x79A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A7: L_79A7: {
        // JP NZ,0x79AC
        GBRT_COUNT_NATIVE(370);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79AC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[370] && gb_rom_bank_of(ctx, 0x79AC) == 0x01) goto L_79AC;
            return;
        }
        gbrt_timed_jump(ctx, 0x79AA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AA: L_79AA: {
        // LD A,L
        GBRT_COUNT_NATIVE(370);
        ctx->a = ctx->l;
        ctx->pc = 0x79AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AB: L_79AB: {
        // CP E
        GBRT_COUNT_NATIVE(370);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x79AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AC: L_79AC: {
        // RET NC
        GBRT_COUNT_NATIVE(370);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x79AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AD: L_79AD: {
        // LD A,(0xDF58)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF58, 16);
        ctx->pc = 0x79B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B0: L_79B0: {
        // LD H,A
        GBRT_COUNT_NATIVE(370);
        ctx->h = ctx->a;
        ctx->pc = 0x79B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B1: L_79B1: {
        // LD A,(0xDF57)
        GBRT_COUNT_NATIVE(370);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF57, 16);
        ctx->pc = 0x79B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B4: L_79B4: {
        // LD L,A
        GBRT_COUNT_NATIVE(370);
        ctx->l = ctx->a;
        ctx->pc = 0x79B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B5: L_79B5: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(370);
        gbrt_timed_call(ctx, 0x2D56, 0x79B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x79B8: L_79B8: {
        // RET
        GBRT_COUNT_NATIVE(370);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_79ac(gb_context* ctx) { start_script_before_x(ctx); }

// ---------------------------------------------------------------------------
// Region event_set_df5a_df5b: bank 0x01, 4 instruction(s) in 1 routine(s):
//   event_set_df5a_df5b          0x79E2-0x79EA  exact
// ---------------------------------------------------------------------------
void func_01_79e2(gb_context* ctx) { event_set_df5a_df5b(ctx); }
static void event_set_df5a_df5b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79E2: L_79E2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(371);
        ctx->a = 0x01;
        ctx->pc = 0x79E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E4: L_79E4: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(371);
        gb_timed_fast_write8(ctx, 0xDF5A, ctx->a, 16);
        ctx->pc = 0x79E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E7: L_79E7: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(371);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x79EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EA: L_79EA: {
        // RET
        GBRT_COUNT_NATIVE(371);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_79ea(gb_context* ctx) { event_set_df5a_df5b(ctx); }

// ---------------------------------------------------------------------------
// Region step_sequence: bank 0x01, 64 instruction(s) in 1 routine(s):
//   step_sequence                0x778F-0x77FE  reconstructed
// ---------------------------------------------------------------------------
void func_01_778f(gb_context* ctx) { step_sequence(ctx); }
static void step_sequence(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x778F: L_778F: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x7792;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7792: L_7792: {
        // LD L,A
        GBRT_COUNT_NATIVE(372);
        ctx->l = ctx->a;
        ctx->pc = 0x7793;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7793: L_7793: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7796;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7796: L_7796: {
        // LD H,A
        GBRT_COUNT_NATIVE(372);
        ctx->h = ctx->a;
        ctx->pc = 0x7797;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7797: L_7797: {
        // OR L
        GBRT_COUNT_NATIVE(372);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x7798;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7798: L_7798: {
        // RET Z
        GBRT_COUNT_NATIVE(372);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7799, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7799: L_7799: {
        // LD A,(0xDF60)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF60, 16);
        ctx->pc = 0x779C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779C: L_779C: {
        // AND A
        GBRT_COUNT_NATIVE(372);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x779D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779D: L_779D: {
        // JR Z,20
        GBRT_COUNT_NATIVE(372);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[372] && gb_rom_bank_of(ctx, 0x77B3) == 0x01) goto L_77B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x779F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x779F: L_779F: {
        // DEC A
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x77A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A0: L_77A0: {
        // LD (0xDF60),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF60, ctx->a, 16);
        ctx->pc = 0x77A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A3: L_77A3: {
        // LD A,(0xDF5C)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5C, 16);
        ctx->pc = 0x77A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A6: L_77A6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(372);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x77A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A7: L_77A7: {
        // LD E,A
        GBRT_COUNT_NATIVE(372);
        ctx->e = ctx->a;
        ctx->pc = 0x77A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77A8: L_77A8: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(372);
        ctx->d = 0x00;
        ctx->pc = 0x77AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77AA: L_77AA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(372);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x77AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77AB: L_77AB: {
        // INC HL
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x77AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77AC: L_77AC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(372);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x77AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77AD: L_77AD: {
        // LD (0xFF8A),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 16);
        ctx->pc = 0x77B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B0: L_77B0: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x77B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B2: L_77B2: {
        // RET
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x77B3: L_77B3: {
        // LD A,(0xDF5C)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5C, 16);
        ctx->pc = 0x77B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B6: L_77B6: {
        // INC A
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x77B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77B7: L_77B7: {
        // LD (0xDF5C),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF5C, ctx->a, 16);
        ctx->pc = 0x77BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77BA: L_77BA: {
        // ADD A,A
        GBRT_COUNT_NATIVE(372);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x77BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77BB: L_77BB: {
        // LD E,A
        GBRT_COUNT_NATIVE(372);
        ctx->e = ctx->a;
        ctx->pc = 0x77BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77BC: L_77BC: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(372);
        ctx->d = 0x00;
        ctx->pc = 0x77BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77BE: L_77BE: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(372);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x77BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77BF: L_77BF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(372);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x77C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C0: L_77C0: {
        // INC HL
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x77C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C1: L_77C1: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(372);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x77C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C3: L_77C3: {
        // JR Z,17
        GBRT_COUNT_NATIVE(372);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[372] && gb_rom_bank_of(ctx, 0x77D6) == 0x01) goto L_77D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x77C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C5: L_77C5: {
        // CP 0xFE
        GBRT_COUNT_NATIVE(372);
        gb_cp8(ctx, 0xFE);
        ctx->pc = 0x77C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C7: L_77C7: {
        // JR Z,26
        GBRT_COUNT_NATIVE(372);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[372] && gb_rom_bank_of(ctx, 0x77E3) == 0x01) goto L_77E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x77C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77C9: L_77C9: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(372);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x77CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77CB: L_77CB: {
        // JR Z,33
        GBRT_COUNT_NATIVE(372);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x77EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[372] && gb_rom_bank_of(ctx, 0x77EE) == 0x01) goto L_77EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x77CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77CD: L_77CD: {
        // LD (0xDF60),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF60, ctx->a, 16);
        ctx->pc = 0x77D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D0: L_77D0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(372);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x77D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D1: L_77D1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x77D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D3: L_77D3: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x77D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D5: L_77D5: {
        // RET
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x77D6: L_77D6: {
        // SUB A
        GBRT_COUNT_NATIVE(372);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x77D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D7: L_77D7: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x77D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77D9: L_77D9: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x77DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77DB: L_77DB: {
        // XOR A
        GBRT_COUNT_NATIVE(372);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x77DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77DC: L_77DC: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x77DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77DF: L_77DF: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x77E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E2: L_77E2: {
        // RET
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x77E3: L_77E3: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x77E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E6: L_77E6: {
        // LD H,A
        GBRT_COUNT_NATIVE(372);
        ctx->h = ctx->a;
        ctx->pc = 0x77E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77E7: L_77E7: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x77EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77EA: L_77EA: {
        // LD L,A
        GBRT_COUNT_NATIVE(372);
        ctx->l = ctx->a;
        ctx->pc = 0x77EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77EB: L_77EB: {
        // JP 0x2D56
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_jump(ctx, 0x2D56, 16);
        return;
    }
    case 0x77EE: L_77EE: {
        // XOR A
        GBRT_COUNT_NATIVE(372);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x77EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77EF: L_77EF: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x77F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F1: L_77F1: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x77F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F3: L_77F3: {
        // INC HL
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x77F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F4: L_77F4: {
        // LD A,(0xDF5C)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5C, 16);
        ctx->pc = 0x77F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F7: L_77F7: {
        // INC A
        GBRT_COUNT_NATIVE(372);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x77F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77F8: L_77F8: {
        // LD (0xDF5C),A
        GBRT_COUNT_NATIVE(372);
        gb_timed_fast_write8(ctx, 0xDF5C, ctx->a, 16);
        ctx->pc = 0x77FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FB: L_77FB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(372);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x77FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FC: L_77FC: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(372);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x77FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FD: L_77FD: {
        // LD L,A
        GBRT_COUNT_NATIVE(372);
        ctx->l = ctx->a;
        ctx->pc = 0x77FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x77FE: L_77FE: {
        // JP (HL)
        GBRT_COUNT_NATIVE(372);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    }
}
void func_01_7797(gb_context* ctx) { step_sequence(ctx); }
void func_01_779c(gb_context* ctx) { step_sequence(ctx); }
void func_01_77aa(gb_context* ctx) { step_sequence(ctx); }
void func_01_77b0(gb_context* ctx) { step_sequence(ctx); }
void func_01_77b3(gb_context* ctx) { step_sequence(ctx); }
void func_01_77b6(gb_context* ctx) { step_sequence(ctx); }
void func_01_77cb(gb_context* ctx) { step_sequence(ctx); }
void func_01_77cd(gb_context* ctx) { step_sequence(ctx); }
void func_01_77d6(gb_context* ctx) { step_sequence(ctx); }
void func_01_77e3(gb_context* ctx) { step_sequence(ctx); }
void func_01_77ea(gb_context* ctx) { step_sequence(ctx); }
void func_01_77ee(gb_context* ctx) { step_sequence(ctx); }
void func_01_77fd(gb_context* ctx) { step_sequence(ctx); }

// ---------------------------------------------------------------------------
// Region knockback_step: bank 0x01, 12 instruction(s) in 1 routine(s):
//   knockback_step               0x735F-0x7377  reconstructed
// ---------------------------------------------------------------------------
void func_01_735f(gb_context* ctx) { knockback_step(ctx); }
static void knockback_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x735F: L_735F: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(373);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7361;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7361: L_7361: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(373);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x7363;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7363: L_7363: {
        // JR C,9
        GBRT_COUNT_NATIVE(373);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x736E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[373] && gb_rom_bank_of(ctx, 0x736E) == 0x01) goto L_736E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7365, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7365: L_7365: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(373);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7367;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7367: L_7367: {
        // CALL 0x71A3
        GBRT_COUNT_NATIVE(373);
        gbrt_timed_call(ctx, 0x71A3, 0x736A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[384] && gb_rom_bank_of(ctx, 0x71A3) == 0x01) return func_01_71a3(ctx);
        return;
    }
    case 0x736A: L_736A: {
        // CALL 0x7210
        GBRT_COUNT_NATIVE(373);
        gbrt_timed_call(ctx, 0x7210, 0x736D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x7210) == 0x01) return func_01_7210(ctx);
        return;
    }
    case 0x736D: L_736D: {
        // RET
        GBRT_COUNT_NATIVE(373);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x736E: L_736E: {
        // XOR A
        GBRT_COUNT_NATIVE(373);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x736F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x736F: L_736F: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(373);
        gb_timed_fast_write8(ctx, 0xDFA5, ctx->a, 16);
        ctx->pc = 0x7372;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7372: L_7372: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(373);
        ctx->a = 0x78;
        ctx->pc = 0x7374;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7374: L_7374: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(373);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x7377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7377: L_7377: {
        // RET
        GBRT_COUNT_NATIVE(373);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_736e(gb_context* ctx) { knockback_step(ctx); }

// ---------------------------------------------------------------------------
// Region fall_damage: bank 0x01, 19 instruction(s) in 1 routine(s):
//   fall_damage                  0x75ED-0x7613  reconstructed
// ---------------------------------------------------------------------------
void func_01_75ed(gb_context* ctx) { fall_damage(ctx); }
static void fall_damage(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x75ED: L_75ED: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(374);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x75F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F0: L_75F0: {
        // CP 0x02
        GBRT_COUNT_NATIVE(374);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x75F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F2: L_75F2: {
        // RET NC
        GBRT_COUNT_NATIVE(374);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x75F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F3: L_75F3: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(374);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x75F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F6: L_75F6: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(374);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x75F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F8: L_75F8: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(374);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x75FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FA: L_75FA: {
        // JR Z,6
        GBRT_COUNT_NATIVE(374);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7602, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[374] && gb_rom_bank_of(ctx, 0x7602) == 0x01) goto L_7602;
            return;
        }
        gbrt_timed_jump(ctx, 0x75FC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FC: L_75FC: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(374);
        ctx->a = 0xFF;
        ctx->pc = 0x75FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FE: L_75FE: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(374);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x7601;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7601: L_7601: {
        // RET
        GBRT_COUNT_NATIVE(374);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7602: L_7602: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(374);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x7605;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7605: L_7605: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(374);
        ctx->a = 0x0F;
        ctx->pc = 0x7607;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7607: L_7607: {
        // RST 10H
        GBRT_COUNT_NATIVE(374);
        gbrt_timed_rst(ctx, 0x0010, 0x7608);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7608: L_7608: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(374);
        ctx->a = 0x78;
        ctx->pc = 0x760A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760A: L_760A: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(374);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x760D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760D: L_760D: {
        // JR 0
        GBRT_COUNT_NATIVE(374);
        gbrt_timed_jump(ctx, 0x760F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[374] && gb_rom_bank_of(ctx, 0x760F) == 0x01) goto L_760F;
        return;
    }
    case 0x760F: L_760F: {
        // XOR A
        GBRT_COUNT_NATIVE(374);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7610;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7610: L_7610: {
        // LD (0xC2EF),A
        GBRT_COUNT_NATIVE(374);
        gb_timed_fast_write8(ctx, 0xC2EF, ctx->a, 16);
        ctx->pc = 0x7613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7613: L_7613: {
        // RET
        GBRT_COUNT_NATIVE(374);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_75fa(gb_context* ctx) { fall_damage(ctx); }
void func_01_7602(gb_context* ctx) { fall_damage(ctx); }
void func_01_760f(gb_context* ctx) { fall_damage(ctx); }
void func_01_7610(gb_context* ctx) { fall_damage(ctx); }

// ---------------------------------------------------------------------------
// Region hazard_cell_check: bank 0x01, 93 instruction(s) in 1 routine(s):
//   hazard_cell_check            0x7614-0x76C4  reconstructed
// ---------------------------------------------------------------------------
void func_01_7614(gb_context* ctx) { hazard_cell_check(ctx); }
static void hazard_cell_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7614: L_7614: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x7617;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7617: L_7617: {
        // CP 0x02
        GBRT_COUNT_NATIVE(375);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7619;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7619: L_7619: {
        // RET NC
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x761A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761A: L_761A: {
        // LD A,(0xC2EF)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EF, 16);
        ctx->pc = 0x761D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761D: L_761D: {
        // AND A
        GBRT_COUNT_NATIVE(375);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x761E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761E: L_761E: {
        // RET NZ
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x761F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x761F: L_761F: {
        // LD A,(0xDFA5)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA5, 16);
        ctx->pc = 0x7622;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7622: L_7622: {
        // AND A
        GBRT_COUNT_NATIVE(375);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7623;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7623: L_7623: {
        // RET NZ
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7624, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7624: L_7624: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x7627;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7627: L_7627: {
        // AND A
        GBRT_COUNT_NATIVE(375);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7628;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7628: L_7628: {
        // RET NZ
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7629, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7629: L_7629: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x762C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762C: L_762C: {
        // AND A
        GBRT_COUNT_NATIVE(375);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x762D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762D: L_762D: {
        // RET NZ
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x762E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762E: L_762E: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x7631;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7631: L_7631: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(375);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7633;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7633: L_7633: {
        // RET NZ
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7634, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7634: L_7634: {
        // LD A,(0xFFF7)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 16);
        ctx->pc = 0x7637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7637: L_7637: {
        // LD H,A
        GBRT_COUNT_NATIVE(375);
        ctx->h = ctx->a;
        ctx->pc = 0x7638;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7638: L_7638: {
        // LD A,(0xFFF6)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 16);
        ctx->pc = 0x763B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763B: L_763B: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(375);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x763D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763D: L_763D: {
        // SRL H
        GBRT_COUNT_NATIVE(375);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x763F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763F: L_763F: {
        // RRA
        GBRT_COUNT_NATIVE(375);
        gb_rra(ctx);
        ctx->pc = 0x7640;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7640: L_7640: {
        // SRL H
        GBRT_COUNT_NATIVE(375);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x7642;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7642: L_7642: {
        // RRA
        GBRT_COUNT_NATIVE(375);
        gb_rra(ctx);
        ctx->pc = 0x7643;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7643: L_7643: {
        // SRL H
        GBRT_COUNT_NATIVE(375);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x7645;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7645: L_7645: {
        // RRA
        GBRT_COUNT_NATIVE(375);
        gb_rra(ctx);
        ctx->pc = 0x7646;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7646: L_7646: {
        // LD L,A
        GBRT_COUNT_NATIVE(375);
        ctx->l = ctx->a;
        ctx->pc = 0x7647;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7647: L_7647: {
        // LD DE,0xC4B7
        GBRT_COUNT_NATIVE(375);
        ctx->de = 0xC4B7;
        ctx->pc = 0x764A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764A: L_764A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(375);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x764B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764B: L_764B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x764C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764C: L_764C: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(375);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x764D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764D: L_764D: {
        // LD L,A
        GBRT_COUNT_NATIVE(375);
        ctx->l = ctx->a;
        ctx->pc = 0x764E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x764E: L_764E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x7650;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7650: L_7650: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(375);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x7652;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7652: L_7652: {
        // LD E,A
        GBRT_COUNT_NATIVE(375);
        ctx->e = ctx->a;
        ctx->pc = 0x7653;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7653: L_7653: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x7655;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7655: L_7655: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(375);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7657;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7657: L_7657: {
        // LD D,A
        GBRT_COUNT_NATIVE(375);
        ctx->d = ctx->a;
        ctx->pc = 0x7658;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7658: L_7658: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_call(ctx, 0x14B3, 0x765B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x765B: L_765B: {
        // ADD A,L
        GBRT_COUNT_NATIVE(375);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x765C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765C: L_765C: {
        // LD L,A
        GBRT_COUNT_NATIVE(375);
        ctx->l = ctx->a;
        ctx->pc = 0x765D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765D: L_765D: {
        // JR NC,1
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7660, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x7660) == 0x01) goto L_7660;
            return;
        }
        gbrt_timed_jump(ctx, 0x765F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765F: L_765F: {
        // INC H
        GBRT_COUNT_NATIVE(375);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x7660;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7660: L_7660: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(375);
        ctx->de = 0xC835;
        ctx->pc = 0x7663;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7663: L_7663: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(375);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7664;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7664: L_7664: {
        // LD A,(0xDFCE)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCE, 16);
        ctx->pc = 0x7667;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7667: L_7667: {
        // CP (HL)
        GBRT_COUNT_NATIVE(375);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7668;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7668: L_7668: {
        // JR Z,8
        GBRT_COUNT_NATIVE(375);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7672, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x7672) == 0x01) goto L_7672;
            return;
        }
        gbrt_timed_jump(ctx, 0x766A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766A: L_766A: {
        // JR NC,88
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x76C4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x76C4) == 0x01) goto L_76C4;
            return;
        }
        gbrt_timed_jump(ctx, 0x766C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766C: L_766C: {
        // LD A,(0xDFCF)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCF, 16);
        ctx->pc = 0x766F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766F: L_766F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(375);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x7670;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7670: L_7670: {
        // JR C,82
        GBRT_COUNT_NATIVE(375);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x76C4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x76C4) == 0x01) goto L_76C4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7672, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7672: L_7672: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x7674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7674: L_7674: {
        // INC A
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7675;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7675: L_7675: {
        // JR Z,5
        GBRT_COUNT_NATIVE(375);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x767C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x767C) == 0x01) goto L_767C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7677, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7677: L_7677: {
        // PUSH HL
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7678;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7678: L_7678: {
        // CALL 0x738E
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_call(ctx, 0x738E, 0x767B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[381] && gb_rom_bank_of(ctx, 0x738E) == 0x01) return func_01_738e(ctx);
        return;
    }
    case 0x767B: L_767B: {
        // POP HL
        GBRT_COUNT_NATIVE(375);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x767C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767C: L_767C: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x767F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767F: L_767F: {
        // DEC A
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7680;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7680: L_7680: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x7683;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7683: L_7683: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x0F;
        ctx->pc = 0x7685;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7685: L_7685: {
        // RST 10H
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_rst(ctx, 0x0010, 0x7686);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7686: L_7686: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7688: L_7688: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(375);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x768A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768A: L_768A: {
        // JR Z,4
        GBRT_COUNT_NATIVE(375);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7690, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x7690) == 0x01) goto L_7690;
            return;
        }
        gbrt_timed_jump(ctx, 0x768C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768C: L_768C: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(375);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x768E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x768E: L_768E: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x769E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x769E) == 0x01) goto L_769E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7690, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7690: L_7690: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x7693;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7693: L_7693: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(375);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7695;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7695: L_7695: {
        // JR Z,45
        GBRT_COUNT_NATIVE(375);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76C4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x76C4) == 0x01) goto L_76C4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7697, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7697: L_7697: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x78;
        ctx->pc = 0x7699;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7699: L_7699: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x769C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769C: L_769C: {
        // JR 38
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_jump(ctx, 0x76C4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[375] && gb_rom_bank_of(ctx, 0x76C4) == 0x01) goto L_76C4;
        return;
    }
    case 0x769E: L_769E: {
        // LD A,(0xFFF6)
        GBRT_COUNT_NATIVE(375);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 16);
        ctx->pc = 0x76A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A1: L_76A1: {
        // LD C,A
        GBRT_COUNT_NATIVE(375);
        ctx->c = ctx->a;
        ctx->pc = 0x76A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A2: L_76A2: {
        // BIT 3,C
        GBRT_COUNT_NATIVE(375);
        gb_bit(ctx, 3, ctx->c);
        ctx->pc = 0x76A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A4: L_76A4: {
        // JP NZ,0x76AC
        GBRT_COUNT_NATIVE(375);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76AC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[375] && gb_rom_bank_of(ctx, 0x76AC) == 0x01) goto L_76AC;
            return;
        }
        gbrt_timed_jump(ctx, 0x76A7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A7: L_76A7: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x10;
        ctx->pc = 0x76A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A9: L_76A9: {
        // JP 0x76AE
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_jump(ctx, 0x76AE, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[375] && gb_rom_bank_of(ctx, 0x76AE) == 0x01) goto L_76AE;
        return;
    }
    case 0x76AC: L_76AC: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x20;
        ctx->pc = 0x76AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AE: L_76AE: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x76B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B1: L_76B1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x01;
        ctx->pc = 0x76B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B3: L_76B3: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDFA5, ctx->a, 16);
        ctx->pc = 0x76B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B6: L_76B6: {
        // LD A,0x22
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x22;
        ctx->pc = 0x76B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B8: L_76B8: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x76BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BB: L_76BB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(375);
        ctx->a = 0x00;
        ctx->pc = 0x76BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76BD: L_76BD: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x76C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C0: L_76C0: {
        // XOR A
        GBRT_COUNT_NATIVE(375);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x76C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C1: L_76C1: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(375);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x76C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C4: L_76C4: {
        // RET
        GBRT_COUNT_NATIVE(375);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_764e(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_7660(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_7672(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_767c(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_7690(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_769e(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_76ac(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_76ae(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_76b8(gb_context* ctx) { hazard_cell_check(ctx); }
void func_01_76c4(gb_context* ctx) { hazard_cell_check(ctx); }

// ---------------------------------------------------------------------------
// Region damage_player_01: bank 0x01, 107 instruction(s) in 1 routine(s):
//   damage_player                0x76C5-0x778E  reconstructed
// ---------------------------------------------------------------------------
void damage_player(gb_context* ctx) { damage_player_01(ctx); }
static void damage_player_01(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x76C5: L_76C5: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x76C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76C8: L_76C8: {
        // CP 0x02
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x76CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CA: L_76CA: {
        // RET NC
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CB: L_76CB: {
        // LD A,(0xC2EF)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EF, 16);
        ctx->pc = 0x76CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CE: L_76CE: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76CF: L_76CF: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D0: L_76D0: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x76D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D3: L_76D3: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D4: L_76D4: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D5: L_76D5: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x76D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D8: L_76D8: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76D9: L_76D9: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DA: L_76DA: {
        // LD A,(0xDFA5)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA5, 16);
        ctx->pc = 0x76DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DD: L_76DD: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DE: L_76DE: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76DF: L_76DF: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x76E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E2: L_76E2: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E3: L_76E3: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76E4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E4: L_76E4: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x76E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E7: L_76E7: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E8: L_76E8: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76E9: L_76E9: {
        // LD A,(0xDF71)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF71, 16);
        ctx->pc = 0x76EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EC: L_76EC: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x76ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76ED: L_76ED: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EE: L_76EE: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x76F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F1: L_76F1: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(376);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x76F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F3: L_76F3: {
        // RET NZ
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x76F4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F4: L_76F4: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x76F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F6: L_76F6: {
        // INC A
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x76F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F7: L_76F7: {
        // JR Z,7
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7700, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7700) == 0x01) goto L_7700;
            return;
        }
        gbrt_timed_jump(ctx, 0x76F9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F9: L_76F9: {
        // PUSH HL
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x76FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FA: L_76FA: {
        // PUSH BC
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x76FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FB: L_76FB: {
        // CALL 0x738E
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_call(ctx, 0x738E, 0x76FE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[381] && gb_rom_bank_of(ctx, 0x738E) == 0x01) return func_01_738e(ctx);
        return;
    }
    case 0x76FE: L_76FE: {
        // POP BC
        GBRT_COUNT_NATIVE(376);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x76FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FF: L_76FF: {
        // POP HL
        GBRT_COUNT_NATIVE(376);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7700;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7700: L_7700: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x7703;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7703: L_7703: {
        // SUB C
        GBRT_COUNT_NATIVE(376);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x7704;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7704: L_7704: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x7707;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7707: L_7707: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(376);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7709;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7709: L_7709: {
        // JR Z,5
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7710, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7710) == 0x01) goto L_7710;
            return;
        }
        gbrt_timed_jump(ctx, 0x770B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770B: L_770B: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0xFF;
        ctx->pc = 0x770D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770D: L_770D: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x7710;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7710: L_7710: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x0F;
        ctx->pc = 0x7712;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7712: L_7712: {
        // RST 10H
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_rst(ctx, 0x0010, 0x7713);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7713: L_7713: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7715;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7715: L_7715: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x7717;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7717: L_7717: {
        // JR Z,26
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7733, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7733) == 0x01) goto L_7733;
            return;
        }
        gbrt_timed_jump(ctx, 0x7719, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7719: L_7719: {
        // CP 0x17
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x771B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771B: L_771B: {
        // JR Z,22
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7733, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7733) == 0x01) goto L_7733;
            return;
        }
        gbrt_timed_jump(ctx, 0x771D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771D: L_771D: {
        // CP 0x15
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x771F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771F: L_771F: {
        // JR Z,7
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7728, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7728) == 0x01) goto L_7728;
            return;
        }
        gbrt_timed_jump(ctx, 0x7721, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7721: L_7721: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x7723;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7723: L_7723: {
        // JR Z,14
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7733, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7733) == 0x01) goto L_7733;
            return;
        }
        gbrt_timed_jump(ctx, 0x7725, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7725: L_7725: {
        // JP 0x7741
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_jump(ctx, 0x7741, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[376] && gb_rom_bank_of(ctx, 0x7741) == 0x01) goto L_7741;
        return;
    }
    case 0x7728: L_7728: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x772B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772B: L_772B: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x772D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772D: L_772D: {
        // JR Z,95
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x778E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x778E) == 0x01) goto L_778E;
            return;
        }
        gbrt_timed_jump(ctx, 0x772F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772F: L_772F: {
        // LD A,0x3C
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x3C;
        ctx->pc = 0x7731;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7731: L_7731: {
        // JR 9
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_jump(ctx, 0x773C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[376] && gb_rom_bank_of(ctx, 0x773C) == 0x01) goto L_773C;
        return;
    }
    case 0x7733: L_7733: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x7736;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7736: L_7736: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7738;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7738: L_7738: {
        // JR Z,84
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x778E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x778E) == 0x01) goto L_778E;
            return;
        }
        gbrt_timed_jump(ctx, 0x773A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773A: L_773A: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x78;
        ctx->pc = 0x773C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773C: L_773C: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x773F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773F: L_773F: {
        // JR 77
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_jump(ctx, 0x778E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[376] && gb_rom_bank_of(ctx, 0x778E) == 0x01) goto L_778E;
        return;
    }
    case 0x7741: L_7741: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7743;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7743: L_7743: {
        // LD C,A
        GBRT_COUNT_NATIVE(376);
        ctx->c = ctx->a;
        ctx->pc = 0x7744;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7744: L_7744: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7746;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7746: L_7746: {
        // LD B,A
        GBRT_COUNT_NATIVE(376);
        ctx->b = ctx->a;
        ctx->pc = 0x7747;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7747: L_7747: {
        // INC HL
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7748: L_7748: {
        // INC HL
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7749;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7749: L_7749: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x774A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774A: L_774A: {
        // SUB C
        GBRT_COUNT_NATIVE(376);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x774B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774B: L_774B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x774C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774C: L_774C: {
        // SBC A,B
        GBRT_COUNT_NATIVE(376);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x774D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774D: L_774D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(376);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x774F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774F: L_774F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7755, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x7755) == 0x01) goto L_7755;
            return;
        }
        gbrt_timed_jump(ctx, 0x7751, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7751: L_7751: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x10;
        ctx->pc = 0x7753;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7753: L_7753: {
        // JR 2
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_jump(ctx, 0x7757, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[376] && gb_rom_bank_of(ctx, 0x7757) == 0x01) goto L_7757;
        return;
    }
    case 0x7755: L_7755: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x20;
        ctx->pc = 0x7757;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7757: L_7757: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x775A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x775A: L_775A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x01;
        ctx->pc = 0x775C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x775C: L_775C: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDFA5, ctx->a, 16);
        ctx->pc = 0x775F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x775F: L_775F: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7761;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7761: L_7761: {
        // CP 0x17
        GBRT_COUNT_NATIVE(376);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x7763;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7763: L_7763: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(376);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x776C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[376] && gb_rom_bank_of(ctx, 0x776C) == 0x01) goto L_776C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7765, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7765: L_7765: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x02;
        ctx->pc = 0x7767;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7767: L_7767: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x776A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776A: L_776A: {
        // JR 5
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_jump(ctx, 0x7771, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[376] && gb_rom_bank_of(ctx, 0x7771) == 0x01) goto L_7771;
        return;
    }
    case 0x776C: L_776C: {
        // LD A,0x22
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x22;
        ctx->pc = 0x776E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x776E: L_776E: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x7771;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7771: L_7771: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(376);
        ctx->a = 0x00;
        ctx->pc = 0x7773;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7773: L_7773: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x7776;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7776: L_7776: {
        // XOR A
        GBRT_COUNT_NATIVE(376);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7777;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7777: L_7777: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x777A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777A: L_777A: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x777D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777D: L_777D: {
        // AND A
        GBRT_COUNT_NATIVE(376);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x777E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777E: L_777E: {
        // RET Z
        GBRT_COUNT_NATIVE(376);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x777F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x777F: L_777F: {
        // LD A,(0xDF6E)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6E, 16);
        ctx->pc = 0x7782;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7782: L_7782: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(376);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x7784;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7784: L_7784: {
        // LD L,A
        GBRT_COUNT_NATIVE(376);
        ctx->l = ctx->a;
        ctx->pc = 0x7785;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7785: L_7785: {
        // LD A,(0xDF6F)
        GBRT_COUNT_NATIVE(376);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6F, 16);
        ctx->pc = 0x7788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7788: L_7788: {
        // LD H,A
        GBRT_COUNT_NATIVE(376);
        ctx->h = ctx->a;
        ctx->pc = 0x7789;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7789: L_7789: {
        // SUB A
        GBRT_COUNT_NATIVE(376);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x778A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778A: L_778A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(376);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x778B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778B: L_778B: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(376);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x778E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x778E: L_778E: {
        // RET
        GBRT_COUNT_NATIVE(376);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_76fa(gb_context* ctx) { damage_player_01(ctx); }
void func_01_76ff(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7700(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7710(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7728(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7733(gb_context* ctx) { damage_player_01(ctx); }
void func_01_773c(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7741(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7755(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7757(gb_context* ctx) { damage_player_01(ctx); }
void func_01_776c(gb_context* ctx) { damage_player_01(ctx); }
void func_01_7771(gb_context* ctx) { damage_player_01(ctx); }
void func_01_778e(gb_context* ctx) { damage_player_01(ctx); }

// ---------------------------------------------------------------------------
// Region player_falling_step: bank 0x01, 22 instruction(s) in 1 routine(s):
//   player_falling_step          0x79B9-0x79DC  reconstructed
// ---------------------------------------------------------------------------
void func_01_79b9(gb_context* ctx) { player_falling_step(ctx); }
static void player_falling_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79B9: L_79B9: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(377);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x79BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BB: L_79BB: {
        // AND A
        GBRT_COUNT_NATIVE(377);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x79BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BC: L_79BC: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(377);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79C4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[377] && gb_rom_bank_of(ctx, 0x79C4) == 0x01) goto L_79C4;
            return;
        }
        gbrt_timed_jump(ctx, 0x79BE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BE: L_79BE: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(377);
        ctx->a = 0x02;
        ctx->pc = 0x79C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C0: L_79C0: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(377);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x79C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C3: L_79C3: {
        // RET
        GBRT_COUNT_NATIVE(377);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x79C4: L_79C4: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(377);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x79C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C6: L_79C6: {
        // LD C,A
        GBRT_COUNT_NATIVE(377);
        ctx->c = ctx->a;
        ctx->pc = 0x79C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C7: L_79C7: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(377);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x79C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C9: L_79C9: {
        // LD B,A
        GBRT_COUNT_NATIVE(377);
        ctx->b = ctx->a;
        ctx->pc = 0x79CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CA: L_79CA: {
        // PUSH BC
        GBRT_COUNT_NATIVE(377);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x79CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CB: L_79CB: {
        // CALL 0x7210
        GBRT_COUNT_NATIVE(377);
        gbrt_timed_call(ctx, 0x7210, 0x79CE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x7210) == 0x01) return func_01_7210(ctx);
        return;
    }
    case 0x79CE: L_79CE: {
        // POP BC
        GBRT_COUNT_NATIVE(377);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x79CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CF: L_79CF: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(377);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x79D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D1: L_79D1: {
        // CP C
        GBRT_COUNT_NATIVE(377);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x79D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D2: L_79D2: {
        // RET NZ
        GBRT_COUNT_NATIVE(377);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x79D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D3: L_79D3: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(377);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x79D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D5: L_79D5: {
        // CP B
        GBRT_COUNT_NATIVE(377);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x79D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D6: L_79D6: {
        // RET NZ
        GBRT_COUNT_NATIVE(377);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x79D7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D7: L_79D7: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(377);
        ctx->a = 0x02;
        ctx->pc = 0x79D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D9: L_79D9: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(377);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x79DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DC: L_79DC: {
        // RET
        GBRT_COUNT_NATIVE(377);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_79c3(gb_context* ctx) { player_falling_step(ctx); }
void func_01_79c4(gb_context* ctx) { player_falling_step(ctx); }
void func_01_79c9(gb_context* ctx) { player_falling_step(ctx); }
void func_01_79ca(gb_context* ctx) { player_falling_step(ctx); }
void func_01_79cb(gb_context* ctx) { player_falling_step(ctx); }
void func_01_79d5(gb_context* ctx) { player_falling_step(ctx); }

// ---------------------------------------------------------------------------
// Region player_input_flags: bank 0x01, 123 instruction(s) in 2 routine(s):
//   player_input_flags           0x7278-0x730E  reconstructed
//   action_input_check           0x730F-0x735E  reconstructed
// ---------------------------------------------------------------------------
void func_01_7278(gb_context* ctx) { player_input_flags(ctx); }
static void player_input_flags(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7278: L_7278: {
        // LD A,(0xDF69)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF69, 16);
        ctx->pc = 0x727B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727B: L_727B: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x727C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727C: L_727C: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7285, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x7285) == 0x01) goto L_7285;
            return;
        }
        gbrt_timed_jump(ctx, 0x727E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x727E: L_727E: {
        // LD A,(0xDF68)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF68, 16);
        ctx->pc = 0x7281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7281: L_7281: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(378);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x7283;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7283: L_7283: {
        // JR Z,6
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x728B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x728B) == 0x01) goto L_728B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7285, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7285: L_7285: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x00;
        ctx->pc = 0x7287;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7287: L_7287: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x7289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7289: L_7289: {
        // JR 18
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_jump(ctx, 0x729D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[378] && gb_rom_bank_of(ctx, 0x729D) == 0x01) goto L_729D;
        return;
    }
    case 0x728B: L_728B: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x728D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728D: L_728D: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x728E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x728E: L_728E: {
        // JR Z,6
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7296, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x7296) == 0x01) goto L_7296;
            return;
        }
        gbrt_timed_jump(ctx, 0x7290, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7290: L_7290: {
        // CP 0x01
        GBRT_COUNT_NATIVE(378);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x7292;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7292: L_7292: {
        // JP Z,0x72BC
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72BC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72BC) == 0x01) goto L_72BC;
            return;
        }
        gbrt_timed_jump(ctx, 0x7295, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7295: L_7295: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7296: L_7296: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7299: L_7299: {
        // BIT 2,A
        GBRT_COUNT_NATIVE(378);
        gb_bit(ctx, 2, ctx->a);
        ctx->pc = 0x729B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729B: L_729B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72AA) == 0x01) goto L_72AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x729D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729D: L_729D: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x729F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x729F: L_729F: {
        // INC A
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x72A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A0: L_72A0: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72AA) == 0x01) goto L_72AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x72A2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A2: L_72A2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x01;
        ctx->pc = 0x72A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A4: L_72A4: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x72A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A6: L_72A6: {
        // LD (0xFFD3),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD3, ctx->a, 16);
        ctx->pc = 0x72A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72A9: L_72A9: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72AA: L_72AA: {
        // LD A,(0xFFD3)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD3, 16);
        ctx->pc = 0x72AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AD: L_72AD: {
        // CP 0x01
        GBRT_COUNT_NATIVE(378);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x72AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72AF: L_72AF: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72B7) == 0x01) goto L_72B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x72B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B1: L_72B1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x01;
        ctx->pc = 0x72B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B3: L_72B3: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x72B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B5: L_72B5: {
        // JR 5
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_jump(ctx, 0x72BC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[378] && gb_rom_bank_of(ctx, 0x72BC) == 0x01) goto L_72BC;
        return;
    }
    case 0x72B7: L_72B7: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x00;
        ctx->pc = 0x72B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72B9: L_72B9: {
        // LDH (0xFFD3),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD3, ctx->a, 12);
        ctx->pc = 0x72BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BB: L_72BB: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72BC: L_72BC: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x72BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72BF: L_72BF: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C0: L_72C0: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72CD) == 0x01) goto L_72CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x72C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C2: L_72C2: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x72C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C5: L_72C5: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C6: L_72C6: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72CD) == 0x01) goto L_72CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x72C8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72C8: L_72C8: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x72CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CA: L_72CA: {
        // INC A
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x72CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CB: L_72CB: {
        // JR Z,4
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72D1) == 0x01) goto L_72D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x72CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CD: L_72CD: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x00;
        ctx->pc = 0x72CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72CF: L_72CF: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x72D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D1: L_72D1: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x72D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D4: L_72D4: {
        // BIT 2,A
        GBRT_COUNT_NATIVE(378);
        gb_bit(ctx, 2, ctx->a);
        ctx->pc = 0x72D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D6: L_72D6: {
        // JR Z,33
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72F9) == 0x01) goto L_72F9;
            return;
        }
        gbrt_timed_jump(ctx, 0x72D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D8: L_72D8: {
        // XOR A
        GBRT_COUNT_NATIVE(378);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x72D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72D9: L_72D9: {
        // LD (0xFFD3),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD3, ctx->a, 16);
        ctx->pc = 0x72DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DC: L_72DC: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x72DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72DE: L_72DE: {
        // CP 0x21
        GBRT_COUNT_NATIVE(378);
        gb_cp8(ctx, 0x21);
        ctx->pc = 0x72E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E0: L_72E0: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72F2) == 0x01) goto L_72F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x72E2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E2: L_72E2: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x72E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E5: L_72E5: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E6: L_72E6: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72ED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72ED) == 0x01) goto L_72ED;
            return;
        }
        gbrt_timed_jump(ctx, 0x72E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72E8: L_72E8: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x72EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EA: L_72EA: {
        // AND A
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x72EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EB: L_72EB: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x72F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x72F2) == 0x01) goto L_72F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x72ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72ED: L_72ED: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x02;
        ctx->pc = 0x72EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72EF: L_72EF: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x72F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F1: L_72F1: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72F2: L_72F2: {
        // XOR A
        GBRT_COUNT_NATIVE(378);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x72F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F3: L_72F3: {
        // LD (0xFFD3),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD3, ctx->a, 16);
        ctx->pc = 0x72F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F6: L_72F6: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x72F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72F8: L_72F8: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x72F9: L_72F9: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x72FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72FB: L_72FB: {
        // AND 0x30
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x72FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72FD: L_72FD: {
        // LD B,A
        GBRT_COUNT_NATIVE(378);
        ctx->b = ctx->a;
        ctx->pc = 0x72FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x72FE: L_72FE: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x7300;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7300: L_7300: {
        // AND 0x30
        GBRT_COUNT_NATIVE(378);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x7302;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7302: L_7302: {
        // CP B
        GBRT_COUNT_NATIVE(378);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x7303;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7303: L_7303: {
        // RET Z
        GBRT_COUNT_NATIVE(378);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7304, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7304: L_7304: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(378);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7306;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7306: L_7306: {
        // CP 0x21
        GBRT_COUNT_NATIVE(378);
        gb_cp8(ctx, 0x21);
        ctx->pc = 0x7308;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7308: L_7308: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(378);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x730E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[378] && gb_rom_bank_of(ctx, 0x730E) == 0x01) goto L_730E;
            return;
        }
        gbrt_timed_jump(ctx, 0x730A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730A: L_730A: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(378);
        ctx->a = 0x02;
        ctx->pc = 0x730C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730C: L_730C: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(378);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x730E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x730E: L_730E: {
        // RET
        GBRT_COUNT_NATIVE(378);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x730F: L_730F: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x7311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7311: L_7311: {
        // CP 0x06
        GBRT_COUNT_NATIVE(379);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x7313;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7313: L_7313: {
        // JR Z,4
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7319, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x7319) == 0x01) goto L_7319;
            return;
        }
        gbrt_timed_jump(ctx, 0x7315, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7315: L_7315: {
        // CP 0x05
        GBRT_COUNT_NATIVE(379);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7317;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7317: L_7317: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(379);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x731E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x731E) == 0x01) goto L_731E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7319, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7319: L_7319: {
        // XOR A
        GBRT_COUNT_NATIVE(379);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x731A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x731A: L_731A: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(379);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x731D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x731D: L_731D: {
        // RET
        GBRT_COUNT_NATIVE(379);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x731E: L_731E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7320;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7320: L_7320: {
        // AND A
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7321;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7321: L_7321: {
        // RET NZ
        GBRT_COUNT_NATIVE(379);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7322, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7322: L_7322: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x7325;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7325: L_7325: {
        // AND A
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7326;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7326: L_7326: {
        // RET NZ
        GBRT_COUNT_NATIVE(379);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7327, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7327: L_7327: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x732A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732A: L_732A: {
        // AND A
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x732B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732B: L_732B: {
        // JR Z,28
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7349, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x7349) == 0x01) goto L_7349;
            return;
        }
        gbrt_timed_jump(ctx, 0x732D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732D: L_732D: {
        // CP 0x01
        GBRT_COUNT_NATIVE(379);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x732F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x732F: L_732F: {
        // RET Z
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7330, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7330: L_7330: {
        // CP 0x02
        GBRT_COUNT_NATIVE(379);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7332;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7332: L_7332: {
        // JR Z,5
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7339, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x7339) == 0x01) goto L_7339;
            return;
        }
        gbrt_timed_jump(ctx, 0x7334, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7334: L_7334: {
        // CP 0x03
        GBRT_COUNT_NATIVE(379);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x7336;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7336: L_7336: {
        // JR Z,1
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7339, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x7339) == 0x01) goto L_7339;
            return;
        }
        gbrt_timed_jump(ctx, 0x7338, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7338: L_7338: {
        // RET
        GBRT_COUNT_NATIVE(379);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7339: L_7339: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x733B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733B: L_733B: {
        // AND A
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x733C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733C: L_733C: {
        // RET NZ
        GBRT_COUNT_NATIVE(379);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x733D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733D: L_733D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x733F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x733F: L_733F: {
        // AND 0x82
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, 0x82);
        ctx->pc = 0x7341;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7341: L_7341: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(379);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7348, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[379] && gb_rom_bank_of(ctx, 0x7348) == 0x01) goto L_7348;
            return;
        }
        gbrt_timed_jump(ctx, 0x7343, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7343: L_7343: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(379);
        ctx->a = 0x04;
        ctx->pc = 0x7345;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7345: L_7345: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(379);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x7348;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7348: L_7348: {
        // RET
        GBRT_COUNT_NATIVE(379);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7349: L_7349: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x734C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734C: L_734C: {
        // AND 0x82
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, 0x82);
        ctx->pc = 0x734E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734E: L_734E: {
        // RET Z
        GBRT_COUNT_NATIVE(379);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x734F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x734F: L_734F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(379);
        ctx->a = 0x01;
        ctx->pc = 0x7351;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7351: L_7351: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(379);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x7354;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7354: L_7354: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(379);
        ctx->a = 0x00;
        ctx->pc = 0x7356;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7356: L_7356: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(379);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x7358;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7358: L_7358: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(379);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x735A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735A: L_735A: {
        // AND 0xCF
        GBRT_COUNT_NATIVE(379);
        gb_and8(ctx, 0xCF);
        ctx->pc = 0x735C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735C: L_735C: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(379);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x735E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x735E: L_735E: {
        // RET
        GBRT_COUNT_NATIVE(379);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7285(gb_context* ctx) { player_input_flags(ctx); }
void func_01_728b(gb_context* ctx) { player_input_flags(ctx); }
void func_01_7296(gb_context* ctx) { player_input_flags(ctx); }
void func_01_729d(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72aa(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72b7(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72bc(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72cd(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72cf(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72d1(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72ea(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72ed(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72f2(gb_context* ctx) { player_input_flags(ctx); }
void func_01_72f9(gb_context* ctx) { player_input_flags(ctx); }
void func_01_730e(gb_context* ctx) { player_input_flags(ctx); }
void func_01_730f(gb_context* ctx) { player_input_flags(ctx); }
void func_01_7319(gb_context* ctx) { player_input_flags(ctx); }
void func_01_731e(gb_context* ctx) { player_input_flags(ctx); }
void func_01_7339(gb_context* ctx) { player_input_flags(ctx); }
void func_01_7348(gb_context* ctx) { player_input_flags(ctx); }
void func_01_7349(gb_context* ctx) { player_input_flags(ctx); }

// ---------------------------------------------------------------------------
// Region carry_drop_check: bank 0x01, 14 instruction(s) in 1 routine(s):
//   carry_drop_check             0x7378-0x738D  reconstructed
// ---------------------------------------------------------------------------
void func_01_7378(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7378: L_7378: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(380);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x737A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737A: L_737A: {
        // INC A
        GBRT_COUNT_NATIVE(380);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x737B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737B: L_737B: {
        // RET Z
        GBRT_COUNT_NATIVE(380);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x737C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737C: L_737C: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(380);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x737F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737F: L_737F: {
        // AND A
        GBRT_COUNT_NATIVE(380);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7380;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7380: L_7380: {
        // RET NZ
        GBRT_COUNT_NATIVE(380);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7381, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7381: L_7381: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(380);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x7383;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7383: L_7383: {
        // AND A
        GBRT_COUNT_NATIVE(380);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7384;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7384: L_7384: {
        // RET NZ
        GBRT_COUNT_NATIVE(380);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7385, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7385: L_7385: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(380);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7387;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7387: L_7387: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(380);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x7389;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7389: L_7389: {
        // RET Z
        GBRT_COUNT_NATIVE(380);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x738A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738A: L_738A: {
        // CALL 0x738E
        GBRT_COUNT_NATIVE(380);
        gbrt_timed_call(ctx, 0x738E, 0x738D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[381] && gb_rom_bank_of(ctx, 0x738E) == 0x01) return func_01_738e(ctx);
        return;
    }
    case 0x738D: L_738D: {
        // RET
        GBRT_COUNT_NATIVE(380);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region drop_carried_object: bank 0x01, 89 instruction(s) in 1 routine(s):
//   drop_carried_object          0x738E-0x7425  reconstructed
// ---------------------------------------------------------------------------
void func_01_738e(gb_context* ctx) { drop_carried_object(ctx); }
static void drop_carried_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x738E: L_738E: {
        // LD A,(0xFFE1)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 16);
        ctx->pc = 0x7391;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7391: L_7391: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(381);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7393;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7393: L_7393: {
        // RET Z
        GBRT_COUNT_NATIVE(381);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7394, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7394: L_7394: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7395;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7395: L_7395: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7396;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7396: L_7396: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7397;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7397: L_7397: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7398;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7398: L_7398: {
        // ADD A,0x42
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, 0x42);
        ctx->pc = 0x739A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739A: L_739A: {
        // LD L,A
        GBRT_COUNT_NATIVE(381);
        ctx->l = ctx->a;
        ctx->pc = 0x739B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739B: L_739B: {
        // ADC A,0xDD
        GBRT_COUNT_NATIVE(381);
        gb_adc8(ctx, 0xDD);
        ctx->pc = 0x739D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739D: L_739D: {
        // SUB L
        GBRT_COUNT_NATIVE(381);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x739E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739E: L_739E: {
        // LD H,A
        GBRT_COUNT_NATIVE(381);
        ctx->h = ctx->a;
        ctx->pc = 0x739F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739F: L_739F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x73A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A0: L_73A0: {
        // LD E,A
        GBRT_COUNT_NATIVE(381);
        ctx->e = ctx->a;
        ctx->pc = 0x73A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A1: L_73A1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x73A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A2: L_73A2: {
        // LD D,A
        GBRT_COUNT_NATIVE(381);
        ctx->d = ctx->a;
        ctx->pc = 0x73A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A3: L_73A3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x73A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A4: L_73A4: {
        // LD C,A
        GBRT_COUNT_NATIVE(381);
        ctx->c = ctx->a;
        ctx->pc = 0x73A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A5: L_73A5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x73A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A6: L_73A6: {
        // LD H,A
        GBRT_COUNT_NATIVE(381);
        ctx->h = ctx->a;
        ctx->pc = 0x73A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A7: L_73A7: {
        // LD L,C
        GBRT_COUNT_NATIVE(381);
        ctx->l = ctx->c;
        ctx->pc = 0x73A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A8: L_73A8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x73A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A9: L_73A9: {
        // PUSH DE
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x73AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AA: L_73AA: {
        // LD A,H
        GBRT_COUNT_NATIVE(381);
        ctx->a = ctx->h;
        ctx->pc = 0x73AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AB: L_73AB: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(381);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x73AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AD: L_73AD: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(381);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x73C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73C3) == 0x01) goto L_73C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x73AF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AF: L_73AF: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x73B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B2: L_73B2: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x73B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B4: L_73B4: {
        // LD C,A
        GBRT_COUNT_NATIVE(381);
        ctx->c = ctx->a;
        ctx->pc = 0x73B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B5: L_73B5: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x73B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B8: L_73B8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(381);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x73BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BA: L_73BA: {
        // LD B,A
        GBRT_COUNT_NATIVE(381);
        ctx->b = ctx->a;
        ctx->pc = 0x73BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BB: L_73BB: {
        // LD A,H
        GBRT_COUNT_NATIVE(381);
        ctx->a = ctx->h;
        ctx->pc = 0x73BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BC: L_73BC: {
        // CP B
        GBRT_COUNT_NATIVE(381);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x73BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BD: L_73BD: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(381);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x73C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73C1) == 0x01) goto L_73C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x73BF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BF: L_73BF: {
        // LD A,L
        GBRT_COUNT_NATIVE(381);
        ctx->a = ctx->l;
        ctx->pc = 0x73C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C0: L_73C0: {
        // CP C
        GBRT_COUNT_NATIVE(381);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x73C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C1: L_73C1: {
        // JR C,3
        GBRT_COUNT_NATIVE(381);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73C6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73C6) == 0x01) goto L_73C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x73C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C3: L_73C3: {
        // SCF
        GBRT_COUNT_NATIVE(381);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x73C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C4: L_73C4: {
        // JR 1
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_jump(ctx, 0x73C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[381] && gb_rom_bank_of(ctx, 0x73C7) == 0x01) goto L_73C7;
        return;
    }
    case 0x73C6: L_73C6: {
        // AND A
        GBRT_COUNT_NATIVE(381);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x73C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C7: L_73C7: {
        // POP DE
        GBRT_COUNT_NATIVE(381);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x73C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C8: L_73C8: {
        // POP HL
        GBRT_COUNT_NATIVE(381);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x73C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C9: L_73C9: {
        // JR C,35
        GBRT_COUNT_NATIVE(381);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73EE) == 0x01) goto L_73EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x73CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CB: L_73CB: {
        // RST 08H
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_rst(ctx, 0x0008, 0x73CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x73CF: L_73CF: {
        // LD A,(0xC2EB)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EB, 16);
        ctx->pc = 0x73D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D2: L_73D2: {
        // LD C,A
        GBRT_COUNT_NATIVE(381);
        ctx->c = ctx->a;
        ctx->pc = 0x73D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D3: L_73D3: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x73D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D6: L_73D6: {
        // CP (HL)
        GBRT_COUNT_NATIVE(381);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x73D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D7: L_73D7: {
        // JR NC,6
        GBRT_COUNT_NATIVE(381);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73DF) == 0x01) goto L_73DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x73D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D9: L_73D9: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x73DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DC: L_73DC: {
        // CP (HL)
        GBRT_COUNT_NATIVE(381);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x73DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DD: L_73DD: {
        // JR NC,15
        GBRT_COUNT_NATIVE(381);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x73EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x73EE) == 0x01) goto L_73EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x73DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DF: L_73DF: {
        // DEC C
        GBRT_COUNT_NATIVE(381);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x73E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E0: L_73E0: {
        // JR Z,31
        GBRT_COUNT_NATIVE(381);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7401, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[381] && gb_rom_bank_of(ctx, 0x7401) == 0x01) goto L_7401;
            return;
        }
        gbrt_timed_jump(ctx, 0x73E2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E2: L_73E2: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x73E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E5: L_73E5: {
        // LD E,A
        GBRT_COUNT_NATIVE(381);
        ctx->e = ctx->a;
        ctx->pc = 0x73E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E6: L_73E6: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x73E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E9: L_73E9: {
        // LD D,A
        GBRT_COUNT_NATIVE(381);
        ctx->d = ctx->a;
        ctx->pc = 0x73EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EA: L_73EA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(381);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x73EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EB: L_73EB: {
        // JP 0x73D3
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_jump(ctx, 0x73D3, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[381] && gb_rom_bank_of(ctx, 0x73D3) == 0x01) goto L_73D3;
        return;
    }
    case 0x73EE: L_73EE: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x73F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F0: L_73F0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x73F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F1: L_73F1: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x73F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F2: L_73F2: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x73F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F3: L_73F3: {
        // ADD A,A
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x73F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F4: L_73F4: {
        // ADD A,0x44
        GBRT_COUNT_NATIVE(381);
        gb_add8(ctx, 0x44);
        ctx->pc = 0x73F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F6: L_73F6: {
        // LD L,A
        GBRT_COUNT_NATIVE(381);
        ctx->l = ctx->a;
        ctx->pc = 0x73F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F7: L_73F7: {
        // ADC A,0xDD
        GBRT_COUNT_NATIVE(381);
        gb_adc8(ctx, 0xDD);
        ctx->pc = 0x73F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F9: L_73F9: {
        // SUB L
        GBRT_COUNT_NATIVE(381);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x73FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FA: L_73FA: {
        // LD H,A
        GBRT_COUNT_NATIVE(381);
        ctx->h = ctx->a;
        ctx->pc = 0x73FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FB: L_73FB: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x73FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FD: L_73FD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x73FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73FE: L_73FE: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7400: L_7400: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7401: L_7401: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x7404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7404: L_7404: {
        // LD (0xDFE0),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xDFE0, ctx->a, 16);
        ctx->pc = 0x7407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7407: L_7407: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x740A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740A: L_740A: {
        // LD (0xDFE1),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xDFE1, ctx->a, 16);
        ctx->pc = 0x740D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740D: L_740D: {
        // LD A,(0xDFDA)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDA, 16);
        ctx->pc = 0x7410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7410: L_7410: {
        // LD (0xDFE2),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xDFE2, ctx->a, 16);
        ctx->pc = 0x7413;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7413: L_7413: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x7416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7416: L_7416: {
        // LD (0xDFE3),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xDFE3, ctx->a, 16);
        ctx->pc = 0x7419;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7419: L_7419: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(381);
        ctx->a = 0xFF;
        ctx->pc = 0x741B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741B: L_741B: {
        // LDH (0xFFE1),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xFFE1, ctx->a, 12);
        ctx->pc = 0x741D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741D: L_741D: {
        // LD A,(0xFF8B)
        GBRT_COUNT_NATIVE(381);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 16);
        ctx->pc = 0x7420;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7420: L_7420: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(381);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x7422;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7422: L_7422: {
        // LD (0xFF8B),A
        GBRT_COUNT_NATIVE(381);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 16);
        ctx->pc = 0x7425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7425: L_7425: {
        // RET
        GBRT_COUNT_NATIVE(381);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7394(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73c1(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73c3(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73c6(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73c7(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73d3(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73df(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73ea(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73ee(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_73fa(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_7400(gb_context* ctx) { drop_carried_object(ctx); }
void func_01_7401(gb_context* ctx) { drop_carried_object(ctx); }

// ---------------------------------------------------------------------------
// Region walk_speed_step: bank 0x01, 126 instruction(s) in 1 routine(s):
//   walk_speed_step              0x70A5-0x7197  reconstructed
// ---------------------------------------------------------------------------
void func_01_70a5(gb_context* ctx) { walk_speed_step(ctx); }
static void walk_speed_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x70A5: L_70A5: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x70A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A8: L_70A8: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x70A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70A9: L_70A9: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70B4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70B4) == 0x01) goto L_70B4;
            return;
        }
        gbrt_timed_jump(ctx, 0x70AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AB: L_70AB: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x70AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AD: L_70AD: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x70AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70AE: L_70AE: {
        // JR NZ,66
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70F2) == 0x01) goto L_70F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x70B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B0: L_70B0: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x70B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B2: L_70B2: {
        // JR 62
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x70F2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70F2) == 0x01) goto L_70F2;
        return;
    }
    case 0x70B4: L_70B4: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x04;
        ctx->pc = 0x70B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B6: L_70B6: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x70B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70B8: L_70B8: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x06;
        ctx->pc = 0x70BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BA: L_70BA: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x70BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BC: L_70BC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x01;
        ctx->pc = 0x70BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70BE: L_70BE: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x70C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C0: L_70C0: {
        // JR 48
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x70F2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70F2) == 0x01) goto L_70F2;
        return;
    }
    case 0x70C2: L_70C2: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x70C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C4: L_70C4: {
        // CP 0x03
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x70C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C6: L_70C6: {
        // JR Z,14
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70D6) == 0x01) goto L_70D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x70C8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70C8: L_70C8: {
        // CP 0x01
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x70CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70CA: L_70CA: {
        // JR Z,10
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70D6) == 0x01) goto L_70D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x70CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70CC: L_70CC: {
        // CP 0x04
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x70CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70CE: L_70CE: {
        // JR Z,15
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70DF) == 0x01) goto L_70DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x70D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D0: L_70D0: {
        // CP 0x02
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x70D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D2: L_70D2: {
        // JR Z,11
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70DF) == 0x01) goto L_70DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x70D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D4: L_70D4: {
        // JR 18
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x70E8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70E8) == 0x01) goto L_70E8;
        return;
    }
    case 0x70D6: L_70D6: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x70D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D9: L_70D9: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(382);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x70DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70DB: L_70DB: {
        // JR Z,11
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70E8) == 0x01) goto L_70E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x70DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70DD: L_70DD: {
        // JR 19
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x70F2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70F2) == 0x01) goto L_70F2;
        return;
    }
    case 0x70DF: L_70DF: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x70E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E2: L_70E2: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(382);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x70E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E4: L_70E4: {
        // JR Z,2
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x70E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x70E8) == 0x01) goto L_70E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x70E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E6: L_70E6: {
        // JR 10
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x70F2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70F2) == 0x01) goto L_70F2;
        return;
    }
    case 0x70E8: L_70E8: {
        // CALL 0x7198
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_call(ctx, 0x7198, 0x70EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[383] && gb_rom_bank_of(ctx, 0x7198) == 0x01) return func_01_7198(ctx);
        return;
    }
    case 0x70EB: L_70EB: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x70ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70ED: L_70ED: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(382);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x70EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70EF: L_70EF: {
        // CALL Z,0x7198
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_call(ctx, 0x7198, 0x70F2);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[383] && gb_rom_bank_of(ctx, 0x7198) == 0x01) return func_01_7198(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x70F2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F2: L_70F2: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x70F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F5: L_70F5: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x70F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F6: L_70F6: {
        // JR NZ,42
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7122, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7122) == 0x01) goto L_7122;
            return;
        }
        gbrt_timed_jump(ctx, 0x70F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F8: L_70F8: {
        // CALL 0x65A4
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_call(ctx, 0x65A4, 0x70FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[331] && gb_rom_bank_of(ctx, 0x65A4) == 0x01) return func_01_65a4(ctx);
        return;
    }
    case 0x70FB: L_70FB: {
        // CP 0x01
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x70FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FD: L_70FD: {
        // JR Z,23
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7116, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7116) == 0x01) goto L_7116;
            return;
        }
        gbrt_timed_jump(ctx, 0x70FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FF: L_70FF: {
        // CP 0x02
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7101;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7101: L_7101: {
        // JR Z,23
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x711A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x711A) == 0x01) goto L_711A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7103, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7103: L_7103: {
        // CP 0x03
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x7105;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7105: L_7105: {
        // JR Z,23
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x711E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x711E) == 0x01) goto L_711E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7107, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7107: L_7107: {
        // LD HL,0x719F
        GBRT_COUNT_NATIVE(382);
        ctx->hl = 0x719F;
        ctx->pc = 0x710A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710A: L_710A: {
        // LD A,(0xFFD2)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 16);
        ctx->pc = 0x710D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710D: L_710D: {
        // LD E,A
        GBRT_COUNT_NATIVE(382);
        ctx->e = ctx->a;
        ctx->pc = 0x710E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x710E: L_710E: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(382);
        ctx->d = 0x00;
        ctx->pc = 0x7110;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7110: L_7110: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(382);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7111;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7111: L_7111: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(382);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7112;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7112: L_7112: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x7114;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7114: L_7114: {
        // JR 15
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7125, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7125) == 0x01) goto L_7125;
        return;
    }
    case 0x7116: L_7116: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x08;
        ctx->pc = 0x7118;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7118: L_7118: {
        // JR -8
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7112, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7112) == 0x01) goto L_7112;
        return;
    }
    case 0x711A: L_711A: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x20;
        ctx->pc = 0x711C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711C: L_711C: {
        // JR -12
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7112, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7112) == 0x01) goto L_7112;
        return;
    }
    case 0x711E: L_711E: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x14;
        ctx->pc = 0x7120;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7120: L_7120: {
        // JR -16
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7112, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7112) == 0x01) goto L_7112;
        return;
    }
    case 0x7122: L_7122: {
        // XOR A
        GBRT_COUNT_NATIVE(382);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7123;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7123: L_7123: {
        // JR -19
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7112, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7112) == 0x01) goto L_7112;
        return;
    }
    case 0x7125: L_7125: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7127;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7127: L_7127: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7128;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7128: L_7128: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x713C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x713C) == 0x01) goto L_713C;
            return;
        }
        gbrt_timed_jump(ctx, 0x712A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712A: L_712A: {
        // LD A,(0xDFA8)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA8, 16);
        ctx->pc = 0x712D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712D: L_712D: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x712E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x712E: L_712E: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x713C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x713C) == 0x01) goto L_713C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7130, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7130: L_7130: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x7132;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7132: L_7132: {
        // AND 0x30
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x7134;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7134: L_7134: {
        // JR Z,6
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x713C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x713C) == 0x01) goto L_713C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7136, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7136: L_7136: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x7138;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7138: L_7138: {
        // XOR A
        GBRT_COUNT_NATIVE(382);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7139;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7139: L_7139: {
        // LD (0xDF75),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xDF75, ctx->a, 16);
        ctx->pc = 0x713C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713C: L_713C: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x713E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713E: L_713E: {
        // LD B,A
        GBRT_COUNT_NATIVE(382);
        ctx->b = ctx->a;
        ctx->pc = 0x713F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x713F: L_713F: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x7141;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7141: L_7141: {
        // AND 0x30
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x7143;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7143: L_7143: {
        // XOR B
        GBRT_COUNT_NATIVE(382);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x7144;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7144: L_7144: {
        // JR Z,21
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x715B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x715B) == 0x01) goto L_715B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7146, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7146: L_7146: {
        // AND 0x30
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x7148;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7148: L_7148: {
        // CP 0x30
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x714A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714A: L_714A: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x714C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714C: L_714C: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x714F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x714F) == 0x01) goto L_714F;
            return;
        }
        gbrt_timed_jump(ctx, 0x714E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714E: L_714E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(382);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x714F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x714F: L_714F: {
        // LD B,A
        GBRT_COUNT_NATIVE(382);
        ctx->b = ctx->a;
        ctx->pc = 0x7150;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7150: L_7150: {
        // LD A,(0xFFCB)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 16);
        ctx->pc = 0x7153;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7153: L_7153: {
        // SUB B
        GBRT_COUNT_NATIVE(382);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x7154;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7154: L_7154: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7155;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7155: L_7155: {
        // JR NC,58
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7191, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7191) == 0x01) goto L_7191;
            return;
        }
        gbrt_timed_jump(ctx, 0x7157, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7157: L_7157: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(382);
        ctx->c = 0x00;
        ctx->pc = 0x7159;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7159: L_7159: {
        // JR 54
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7191, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7191) == 0x01) goto L_7191;
        return;
    }
    case 0x715B: L_715B: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x715D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715D: L_715D: {
        // LD B,A
        GBRT_COUNT_NATIVE(382);
        ctx->b = ctx->a;
        ctx->pc = 0x715E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x715E: L_715E: {
        // LD A,(0xFFCB)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 16);
        ctx->pc = 0x7161;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7161: L_7161: {
        // ADD A,B
        GBRT_COUNT_NATIVE(382);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x7162;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7162: L_7162: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7163: L_7163: {
        // LD A,(0xDF6A)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6A, 16);
        ctx->pc = 0x7166;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7166: L_7166: {
        // AND A
        GBRT_COUNT_NATIVE(382);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7167;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7167: L_7167: {
        // JP Z,0x718A
        GBRT_COUNT_NATIVE(382);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x718A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x718A) == 0x01) goto L_718A;
            return;
        }
        gbrt_timed_jump(ctx, 0x716A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716A: L_716A: {
        // LD A,(0xFF8A)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 16);
        ctx->pc = 0x716D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716D: L_716D: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(382);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x716F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x716F: L_716F: {
        // JP NZ,0x717B
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x717B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x717B) == 0x01) goto L_717B;
            return;
        }
        gbrt_timed_jump(ctx, 0x7172, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7172: L_7172: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x06;
        ctx->pc = 0x7174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7174: L_7174: {
        // CP C
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x7175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7175: L_7175: {
        // JR NC,10
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7181, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7181) == 0x01) goto L_7181;
            return;
        }
        gbrt_timed_jump(ctx, 0x7177, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7177: L_7177: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7178: L_7178: {
        // JP 0x7181
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7181, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7181) == 0x01) goto L_7181;
        return;
    }
    case 0x717B: L_717B: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(382);
        ctx->a = 0x12;
        ctx->pc = 0x717D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717D: L_717D: {
        // CP C
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x717E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x717E: L_717E: {
        // JR NC,1
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7181, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7181) == 0x01) goto L_7181;
            return;
        }
        gbrt_timed_jump(ctx, 0x7180, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7180: L_7180: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7181;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7181: L_7181: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x7183;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7183: L_7183: {
        // CP C
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x7184;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7184: L_7184: {
        // JR NC,11
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7191, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7191) == 0x01) goto L_7191;
            return;
        }
        gbrt_timed_jump(ctx, 0x7186, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7186: L_7186: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7187;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7187: L_7187: {
        // JP 0x7191
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_jump(ctx, 0x7191, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x7191) == 0x01) goto L_7191;
        return;
    }
    case 0x718A: L_718A: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(382);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 16);
        ctx->pc = 0x718D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x718D: L_718D: {
        // CP C
        GBRT_COUNT_NATIVE(382);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x718E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x718E: L_718E: {
        // JR NC,1
        GBRT_COUNT_NATIVE(382);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7191, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[382] && gb_rom_bank_of(ctx, 0x7191) == 0x01) goto L_7191;
            return;
        }
        gbrt_timed_jump(ctx, 0x7190, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7190: L_7190: {
        // LD C,A
        GBRT_COUNT_NATIVE(382);
        ctx->c = ctx->a;
        ctx->pc = 0x7191;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7191: L_7191: {
        // LD A,C
        GBRT_COUNT_NATIVE(382);
        ctx->a = ctx->c;
        ctx->pc = 0x7192;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7192: L_7192: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(382);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7194;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7194: L_7194: {
        // CALL 0x71A7
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_call(ctx, 0x71A7, 0x7197);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[384] && gb_rom_bank_of(ctx, 0x71A7) == 0x01) return func_01_71a7(ctx);
        return;
    }
    case 0x7197: L_7197: {
        // RET
        GBRT_COUNT_NATIVE(382);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_70b4(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_70c2(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_70d6(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_70df(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_70e8(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_70f2(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7111(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7112(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7116(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_711a(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_711e(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7122(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7125(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_713c(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_714c(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_714e(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_714f(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_715b(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7167(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_717b(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7181(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_718a(gb_context* ctx) { walk_speed_step(ctx); }
void func_01_7191(gb_context* ctx) { walk_speed_step(ctx); }

// ---------------------------------------------------------------------------
// Region halve_deceleration: bank 0x01, 4 instruction(s) in 1 routine(s):
//   halve_deceleration           0x7198-0x719E  reconstructed
// ---------------------------------------------------------------------------
void func_01_7198(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7198: L_7198: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(383);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x719A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719A: L_719A: {
        // SRL A
        GBRT_COUNT_NATIVE(383);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x719C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719C: L_719C: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(383);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x719E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x719E: L_719E: {
        // RET
        GBRT_COUNT_NATIVE(383);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region apply_walk_speed: bank 0x01, 23 instruction(s) in 1 routine(s):
//   apply_walk_speed             0x71A3-0x71CA  reconstructed
// ---------------------------------------------------------------------------
void func_01_71a3(gb_context* ctx) { apply_walk_speed(ctx); }
static void apply_walk_speed(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x71A3: L_71A3: {
        // LD B,0x30
        GBRT_COUNT_NATIVE(384);
        ctx->b = 0x30;
        ctx->pc = 0x71A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A5: L_71A5: {
        // JR 2
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_jump(ctx, 0x71A9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[384] && gb_rom_bank_of(ctx, 0x71A9) == 0x01) goto L_71A9;
        return;
    }
    case 0x71A7: L_71A7: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(384);
        ctx->b = 0x00;
        ctx->pc = 0x71A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71A9: L_71A9: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(384);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x71AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AB: L_71AB: {
        // LD C,A
        GBRT_COUNT_NATIVE(384);
        ctx->c = ctx->a;
        ctx->pc = 0x71AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AC: L_71AC: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(384);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x71AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AE: L_71AE: {
        // ADD A,C
        GBRT_COUNT_NATIVE(384);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x71AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71AF: L_71AF: {
        // LD C,A
        GBRT_COUNT_NATIVE(384);
        ctx->c = ctx->a;
        ctx->pc = 0x71B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B0: L_71B0: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(384);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x71B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B2: L_71B2: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(384);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x71B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B4: L_71B4: {
        // LD A,C
        GBRT_COUNT_NATIVE(384);
        ctx->a = ctx->c;
        ctx->pc = 0x71B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B5: L_71B5: {
        // SWAP A
        GBRT_COUNT_NATIVE(384);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x71B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B7: L_71B7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(384);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x71B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71B9: L_71B9: {
        // LD C,A
        GBRT_COUNT_NATIVE(384);
        ctx->c = ctx->a;
        ctx->pc = 0x71BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BA: L_71BA: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(384);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x71BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BC: L_71BC: {
        // XOR B
        GBRT_COUNT_NATIVE(384);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x71BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BD: L_71BD: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(384);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x71BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71BF: L_71BF: {
        // CALL NZ,0x71CB
        GBRT_COUNT_NATIVE(384);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x71CB, 0x71C2);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[385] && gb_rom_bank_of(ctx, 0x71CB) == 0x01) return func_01_71cb(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x71C2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C2: L_71C2: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(384);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x71C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C4: L_71C4: {
        // XOR B
        GBRT_COUNT_NATIVE(384);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x71C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C5: L_71C5: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(384);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x71C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71C7: L_71C7: {
        // CALL NZ,0x71F1
        GBRT_COUNT_NATIVE(384);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x71F1, 0x71CA);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[386] && gb_rom_bank_of(ctx, 0x71F1) == 0x01) return func_01_71f1(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x71CA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CA: L_71CA: {
        // RET
        GBRT_COUNT_NATIVE(384);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_71a7(gb_context* ctx) { apply_walk_speed(ctx); }
void func_01_71a9(gb_context* ctx) { apply_walk_speed(ctx); }

// ---------------------------------------------------------------------------
// Region step_left: bank 0x01, 37 instruction(s) in 2 routine(s):
//   step_left                    0x71CB-0x71F0  reconstructed
//   step_right                   0x71F1-0x720F  reconstructed
// ---------------------------------------------------------------------------
void func_01_71cb(gb_context* ctx) { step_left(ctx); }
static void step_left(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x71CB: L_71CB: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(385);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x71CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CD: L_71CD: {
        // SUB C
        GBRT_COUNT_NATIVE(385);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x71CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71CE: L_71CE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(385);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x71D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D0: L_71D0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(385);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x71D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D2: L_71D2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(385);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x71D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D4: L_71D4: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(385);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x71D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D6: L_71D6: {
        // LD A,B
        GBRT_COUNT_NATIVE(385);
        ctx->a = ctx->b;
        ctx->pc = 0x71D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D7: L_71D7: {
        // AND A
        GBRT_COUNT_NATIVE(385);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71D8: L_71D8: {
        // JR NZ,38
        GBRT_COUNT_NATIVE(385);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7200, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[386] && gb_rom_bank_of(ctx, 0x7200) == 0x01) goto L_7200;
            return;
        }
        gbrt_timed_jump(ctx, 0x71DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DA: L_71DA: {
        // LD A,(0xDFCC)
        GBRT_COUNT_NATIVE(385);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCC, 16);
        ctx->pc = 0x71DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DD: L_71DD: {
        // AND A
        GBRT_COUNT_NATIVE(385);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71DE: L_71DE: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(385);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71E6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[385] && gb_rom_bank_of(ctx, 0x71E6) == 0x01) goto L_71E6;
            return;
        }
        gbrt_timed_jump(ctx, 0x71E0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E0: L_71E0: {
        // LD A,(0xDF89)
        GBRT_COUNT_NATIVE(385);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF89, 16);
        ctx->pc = 0x71E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E3: L_71E3: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(385);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x71E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E6: L_71E6: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(385);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x71E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71E9: L_71E9: {
        // AND A
        GBRT_COUNT_NATIVE(385);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71EA: L_71EA: {
        // RET NZ
        GBRT_COUNT_NATIVE(385);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x71EB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71EB: L_71EB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(385);
        ctx->a = 0x01;
        ctx->pc = 0x71ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71ED: L_71ED: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(385);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x71F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F0: L_71F0: {
        // RET
        GBRT_COUNT_NATIVE(385);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x71F1: L_71F1: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(386);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x71F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F3: L_71F3: {
        // ADD A,C
        GBRT_COUNT_NATIVE(386);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x71F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F4: L_71F4: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x71F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F6: L_71F6: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(386);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x71F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71F8: L_71F8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(386);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x71FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FA: L_71FA: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x71FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FC: L_71FC: {
        // LD A,B
        GBRT_COUNT_NATIVE(386);
        ctx->a = ctx->b;
        ctx->pc = 0x71FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FD: L_71FD: {
        // AND A
        GBRT_COUNT_NATIVE(386);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x71FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x71FE: L_71FE: {
        // JR NZ,-38
        GBRT_COUNT_NATIVE(386);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x71DA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[385] && gb_rom_bank_of(ctx, 0x71DA) == 0x01) goto L_71DA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7200, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7200: L_7200: {
        // XOR A
        GBRT_COUNT_NATIVE(386);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7201;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7201: L_7201: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x7204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7204: L_7204: {
        // LD A,(0xDFCC)
        GBRT_COUNT_NATIVE(386);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCC, 16);
        ctx->pc = 0x7207;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7207: L_7207: {
        // AND A
        GBRT_COUNT_NATIVE(386);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7208;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7208: L_7208: {
        // RET NZ
        GBRT_COUNT_NATIVE(386);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7209, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7209: L_7209: {
        // LD A,(0xDF88)
        GBRT_COUNT_NATIVE(386);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF88, 16);
        ctx->pc = 0x720C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x720C: L_720C: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(386);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x720F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x720F: L_720F: {
        // RET
        GBRT_COUNT_NATIVE(386);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_71cd(gb_context* ctx) { step_left(ctx); }
void func_01_71ce(gb_context* ctx) { step_left(ctx); }
void func_01_71da(gb_context* ctx) { step_left(ctx); }
void func_01_71e6(gb_context* ctx) { step_left(ctx); }
void func_01_71ea(gb_context* ctx) { step_left(ctx); }
void func_01_71f1(gb_context* ctx) { step_left(ctx); }
void func_01_71fa(gb_context* ctx) { step_left(ctx); }
void func_01_71fc(gb_context* ctx) { step_left(ctx); }
void func_01_7200(gb_context* ctx) { step_left(ctx); }
void func_01_7204(gb_context* ctx) { step_left(ctx); }

// ---------------------------------------------------------------------------
// Region swap_object_work_area: bank 0x01, 40 instruction(s) in 1 routine(s):
//   swap_object_work_area        0x7493-0x74EB  exact
// ---------------------------------------------------------------------------
void func_01_7493(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7493: L_7493: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(387);
        ctx->a = 0x03;
        ctx->pc = 0x7495;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7495: L_7495: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x7497;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7497: L_7497: {
        // LD A,0x1C
        GBRT_COUNT_NATIVE(387);
        ctx->a = 0x1C;
        ctx->pc = 0x7499;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7499: L_7499: {
        // LDH (0xFFE6),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE6, ctx->a, 12);
        ctx->pc = 0x749B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749B: L_749B: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x749D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749D: L_749D: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x749F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749F: L_749F: {
        // LDH (0xFFE2),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE2, ctx->a, 12);
        ctx->pc = 0x74A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A1: L_74A1: {
        // LD (0xDF7A),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDF7A, ctx->a, 16);
        ctx->pc = 0x74A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A4: L_74A4: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x74A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A6: L_74A6: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x74A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A8: L_74A8: {
        // LDH (0xFFE3),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE3, ctx->a, 12);
        ctx->pc = 0x74AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AA: L_74AA: {
        // LD (0xDF7B),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDF7B, ctx->a, 16);
        ctx->pc = 0x74AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AD: L_74AD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x74AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AF: L_74AF: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x74B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B1: L_74B1: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x74B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B3: L_74B3: {
        // LD (0xDF7C),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDF7C, ctx->a, 16);
        ctx->pc = 0x74B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B6: L_74B6: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x74B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B8: L_74B8: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x74BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BA: L_74BA: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x74BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BC: L_74BC: {
        // LD (0xDF7D),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xDF7D, ctx->a, 16);
        ctx->pc = 0x74BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BF: L_74BF: {
        // LDH A,(0xFFE0)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE0, 12);
        ctx->pc = 0x74C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C1: L_74C1: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x74C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C3: L_74C3: {
        // LD A,(0xDFAD)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAD, 16);
        ctx->pc = 0x74C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C6: L_74C6: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x74C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C8: L_74C8: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x74CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CA: L_74CA: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x74CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CC: L_74CC: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x74CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74CE: L_74CE: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x74D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D0: L_74D0: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x74D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D2: L_74D2: {
        // LD A,(0xDF90)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF90, 16);
        ctx->pc = 0x74D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D5: L_74D5: {
        // LDH (0xFFE7),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFE7, ctx->a, 12);
        ctx->pc = 0x74D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74D7: L_74D7: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x74DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DA: L_74DA: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x74DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DC: L_74DC: {
        // LD A,(0xDF7F)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7F, 16);
        ctx->pc = 0x74DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DF: L_74DF: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x74E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E1: L_74E1: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x74E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E4: L_74E4: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x74E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E6: L_74E6: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(387);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x74E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E9: L_74E9: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(387);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x74EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EB: L_74EB: {
        // RET
        GBRT_COUNT_NATIVE(387);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region swap_object_work_area_store: bank 0x01, 25 instruction(s) in 1 routine(s):
//   swap_object_work_area_store  0x74EC-0x7521  exact
// ---------------------------------------------------------------------------
void func_01_74ec(gb_context* ctx) { swap_object_work_area_store(ctx); }
static void swap_object_work_area_store(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x74EC: L_74EC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x74EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EE: L_74EE: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x74F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F0: L_74F0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x74F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F2: L_74F2: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x74F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F4: L_74F4: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x74F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F6: L_74F6: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x74F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F8: L_74F8: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x74FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FA: L_74FA: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x74FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FC: L_74FC: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x74FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FE: L_74FE: {
        // LDH (0xFFE0),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFE0, ctx->a, 12);
        ctx->pc = 0x7500;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7500: L_7500: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7502: L_7502: {
        // LD (0xDFAD),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDFAD, ctx->a, 16);
        ctx->pc = 0x7505;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7505: L_7505: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7507;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7507: L_7507: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x750A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750A: L_750A: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x750C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750C: L_750C: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x750F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750F: L_750F: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x7511;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7511: L_7511: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x7514;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7514: L_7514: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x7516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7516: L_7516: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x7519;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7519: L_7519: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x751B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751B: L_751B: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x751D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751D: L_751D: {
        // LDH A,(0xFFDF)
        GBRT_COUNT_NATIVE(388);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDF, 12);
        ctx->pc = 0x751F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751F: L_751F: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(388);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x7521;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7521: L_7521: {
        // RET
        GBRT_COUNT_NATIVE(388);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_74fa(gb_context* ctx) { swap_object_work_area_store(ctx); }
void func_01_7502(gb_context* ctx) { swap_object_work_area_store(ctx); }

// ---------------------------------------------------------------------------
// Region reset_object_state: bank 0x01, 76 instruction(s) in 1 routine(s):
//   reset_object_state           0x7522-0x75EC  exact
// ---------------------------------------------------------------------------
static void reset_object_state(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7523: L_7523: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x7526;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7526: L_7526: {
        // LD (0xDFAE),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFAE, ctx->a, 16);
        ctx->pc = 0x7529;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7529: L_7529: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x752C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752C: L_752C: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x752F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752F: L_752F: {
        // LD (0xDFA6),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA6, ctx->a, 16);
        ctx->pc = 0x7532;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7532: L_7532: {
        // LD (0xDFA7),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA7, ctx->a, 16);
        ctx->pc = 0x7535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7535: L_7535: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x7538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7538: L_7538: {
        // LDH (0xFFD1),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFD1, ctx->a, 12);
        ctx->pc = 0x753A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753A: L_753A: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA5, ctx->a, 16);
        ctx->pc = 0x753D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753D: L_753D: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x7540;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7540: L_7540: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x7543;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7543: L_7543: {
        // LD (0xDF76),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF76, ctx->a, 16);
        ctx->pc = 0x7546;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7546: L_7546: {
        // LD (0xDFA8),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFA8, ctx->a, 16);
        ctx->pc = 0x7549;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7549: L_7549: {
        // LD (0xDF81),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF81, ctx->a, 16);
        ctx->pc = 0x754C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754C: L_754C: {
        // LD (0xDF75),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF75, ctx->a, 16);
        ctx->pc = 0x754F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754F: L_754F: {
        // LD (0xDF82),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF82, ctx->a, 16);
        ctx->pc = 0x7552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7552: L_7552: {
        // LD (0xDF83),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF83, ctx->a, 16);
        ctx->pc = 0x7555;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7555: L_7555: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x7557;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7557: L_7557: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x755A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755A: L_755A: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x755D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755D: L_755D: {
        // LD (0xDF6A),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF6A, ctx->a, 16);
        ctx->pc = 0x7560;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7560: L_7560: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x7563;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7563: L_7563: {
        // LD (0xDF6E),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF6E, ctx->a, 16);
        ctx->pc = 0x7566;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7566: L_7566: {
        // LD (0xDF6F),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF6F, ctx->a, 16);
        ctx->pc = 0x7569;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7569: L_7569: {
        // LD (0xDC94),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDC94, ctx->a, 16);
        ctx->pc = 0x756C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756C: L_756C: {
        // LD (0xDF71),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF71, ctx->a, 16);
        ctx->pc = 0x756F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x756F: L_756F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7571;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7571: L_7571: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7573;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7573: L_7573: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7575;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7575: L_7575: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7577;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7577: L_7577: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7579;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7579: L_7579: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x757C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757C: L_757C: {
        // LD (0xDFAD),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFAD, ctx->a, 16);
        ctx->pc = 0x757F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757F: L_757F: {
        // LDH (0xFFE0),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFE0, ctx->a, 12);
        ctx->pc = 0x7581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7581: L_7581: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x7584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7584: L_7584: {
        // LD (0xDF80),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF80, ctx->a, 16);
        ctx->pc = 0x7587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7587: L_7587: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x7589;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7589: L_7589: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x758B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758B: L_758B: {
        // LDH (0xFFC7),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFC7, ctx->a, 12);
        ctx->pc = 0x758D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758D: L_758D: {
        // LDH (0xFFC6),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFC6, ctx->a, 12);
        ctx->pc = 0x758F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758F: L_758F: {
        // LD (0xDFB4),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFB4, ctx->a, 16);
        ctx->pc = 0x7592;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7592: L_7592: {
        // LD (0xDFB5),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFB5, ctx->a, 16);
        ctx->pc = 0x7595;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7595: L_7595: {
        // LD (0xDFB6),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFB6, ctx->a, 16);
        ctx->pc = 0x7598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7598: L_7598: {
        // LD (0xDFB7),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFB7, ctx->a, 16);
        ctx->pc = 0x759B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759B: L_759B: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x759E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759E: L_759E: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x75A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A1: L_75A1: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x75A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A4: L_75A4: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x75A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A7: L_75A7: {
        // LD (0xDED0),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDED0, ctx->a, 16);
        ctx->pc = 0x75AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AA: L_75AA: {
        // LD (0xDED1),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDED1, ctx->a, 16);
        ctx->pc = 0x75AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AD: L_75AD: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDED2, ctx->a, 16);
        ctx->pc = 0x75B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B0: L_75B0: {
        // LD (0xDED3),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDED3, ctx->a, 16);
        ctx->pc = 0x75B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B3: L_75B3: {
        // LD (0xDED5),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDED5, ctx->a, 16);
        ctx->pc = 0x75B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B6: L_75B6: {
        // LD (0xDF70),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF70, ctx->a, 16);
        ctx->pc = 0x75B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B9: L_75B9: {
        // LD (0xDF67),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF67, ctx->a, 16);
        ctx->pc = 0x75BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BC: L_75BC: {
        // LD (0xDF68),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF68, ctx->a, 16);
        ctx->pc = 0x75BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75BF: L_75BF: {
        // LD (0xDF69),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF69, ctx->a, 16);
        ctx->pc = 0x75C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C2: L_75C2: {
        // LD (0xDC67),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDC67, ctx->a, 16);
        ctx->pc = 0x75C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C5: L_75C5: {
        // LD (0xC3DC),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xC3DC, ctx->a, 16);
        ctx->pc = 0x75C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C8: L_75C8: {
        // LD (0xDFAB),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFAB, ctx->a, 16);
        ctx->pc = 0x75CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CB: L_75CB: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0xC8;
        ctx->pc = 0x75CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CD: L_75CD: {
        // LD (0xDFBC),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFBC, ctx->a, 16);
        ctx->pc = 0x75D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D0: L_75D0: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0x10;
        ctx->pc = 0x75D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D2: L_75D2: {
        // LD (0xDFAC),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFAC, ctx->a, 16);
        ctx->pc = 0x75D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D5: L_75D5: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0x10;
        ctx->pc = 0x75D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D7: L_75D7: {
        // LD (0xDFC9),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFC9, ctx->a, 16);
        ctx->pc = 0x75DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DA: L_75DA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0x01;
        ctx->pc = 0x75DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DC: L_75DC: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x75DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DF: L_75DF: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0xFF;
        ctx->pc = 0x75E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E1: L_75E1: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x75E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E3: L_75E3: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0x80;
        ctx->pc = 0x75E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E5: L_75E5: {
        // LD (0xDF72),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xDF72, ctx->a, 16);
        ctx->pc = 0x75E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E8: L_75E8: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(389);
        ctx->a = 0xFF;
        ctx->pc = 0x75EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75EA: L_75EA: {
        // LDH (0xFFE1),A
        GBRT_COUNT_NATIVE(389);
        gb_timed_fast_write8(ctx, 0xFFE1, ctx->a, 12);
        ctx->pc = 0x75EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75EC: L_75EC: {
        // RET
        GBRT_COUNT_NATIVE(389);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_7523(gb_context* ctx) { reset_object_state(ctx); }
void func_01_75cd(gb_context* ctx) { reset_object_state(ctx); }
void func_01_75ea(gb_context* ctx) { reset_object_state(ctx); }

// ---------------------------------------------------------------------------
// Region refresh_lives_digits: bank 0x02, 2 instruction(s) in 1 routine(s):
//   refresh_lives_digits         0x44B5-0x44B8  exact
// ---------------------------------------------------------------------------
void func_02_44b5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44B5: L_44B5: {
        // CALL 0x1AB5
        GBRT_COUNT_NATIVE(390);
        gbrt_timed_call(ctx, 0x1AB5, 0x44B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AB5) == 0x00) return func_1ab5(ctx);
        return;
    }
    case 0x44B8: L_44B8: {
        // RET
        GBRT_COUNT_NATIVE(390);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region step_hazard_object: bank 0x02, 126 instruction(s) in 2 routine(s):
//   step_hazard_object           0x44BD-0x454D  reconstructed
//   step_hazard_object_after_move 0x4551-0x45B3  reconstructed
// ---------------------------------------------------------------------------
void func_02_44bd(gb_context* ctx) { step_hazard_object(ctx); }
static void step_hazard_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44BD: L_44BD: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x44C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C0: L_44C0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x44C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C1: L_44C1: {
        // ADD A,0xB4
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, 0xB4);
        ctx->pc = 0x44C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C3: L_44C3: {
        // LD L,A
        GBRT_COUNT_NATIVE(391);
        ctx->l = ctx->a;
        ctx->pc = 0x44C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C4: L_44C4: {
        // ADC A,0x45
        GBRT_COUNT_NATIVE(391);
        gb_adc8(ctx, 0x45);
        ctx->pc = 0x44C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C6: L_44C6: {
        // SUB L
        GBRT_COUNT_NATIVE(391);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x44C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C7: L_44C7: {
        // LD H,A
        GBRT_COUNT_NATIVE(391);
        ctx->h = ctx->a;
        ctx->pc = 0x44C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C8: L_44C8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x44C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C9: L_44C9: {
        // LD E,A
        GBRT_COUNT_NATIVE(391);
        ctx->e = ctx->a;
        ctx->pc = 0x44CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CA: L_44CA: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(391);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CB: L_44CB: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x44CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CE: L_44CE: {
        // CP D
        GBRT_COUNT_NATIVE(391);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x44CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CF: L_44CF: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(391);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[391] && gb_rom_bank_of(ctx, 0x44D5) == 0x02) goto L_44D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x44D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D1: L_44D1: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x44D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D4: L_44D4: {
        // CP E
        GBRT_COUNT_NATIVE(391);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x44D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D5: L_44D5: {
        // RET C
        GBRT_COUNT_NATIVE(391);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x44D6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D6: L_44D6: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x44D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D9: L_44D9: {
        // AND A
        GBRT_COUNT_NATIVE(391);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x44DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DA: L_44DA: {
        // JP NZ,0x4525
        GBRT_COUNT_NATIVE(391);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4525, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[391] && gb_rom_bank_of(ctx, 0x4525) == 0x02) goto L_4525;
            return;
        }
        gbrt_timed_jump(ctx, 0x44DD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DD: L_44DD: {
        // LD A,(0xDCF0)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF0, 16);
        ctx->pc = 0x44E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E0: L_44E0: {
        // LD L,A
        GBRT_COUNT_NATIVE(391);
        ctx->l = ctx->a;
        ctx->pc = 0x44E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E1: L_44E1: {
        // LD A,(0xDCF1)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF1, 16);
        ctx->pc = 0x44E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E4: L_44E4: {
        // LD H,A
        GBRT_COUNT_NATIVE(391);
        ctx->h = ctx->a;
        ctx->pc = 0x44E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E5: L_44E5: {
        // OR L
        GBRT_COUNT_NATIVE(391);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x44E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E6: L_44E6: {
        // JR Z,3
        GBRT_COUNT_NATIVE(391);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44EB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[391] && gb_rom_bank_of(ctx, 0x44EB) == 0x02) goto L_44EB;
            return;
        }
        gbrt_timed_jump(ctx, 0x44E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E8: L_44E8: {
        // DEC HL
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x44E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E9: L_44E9: {
        // JR 49
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_jump(ctx, 0x451C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[391] && gb_rom_bank_of(ctx, 0x451C) == 0x02) goto L_451C;
        return;
    }
    case 0x44EB: L_44EB: {
        // LD A,0x15
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x15;
        ctx->pc = 0x44ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44ED: L_44ED: {
        // RST 10H
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_rst(ctx, 0x0010, 0x44EE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x44EE: L_44EE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x01;
        ctx->pc = 0x44F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F0: L_44F0: {
        // LD (0xDCEC),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCEC, ctx->a, 16);
        ctx->pc = 0x44F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F3: L_44F3: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x44F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F5: L_44F5: {
        // LD (0xDCED),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCED, ctx->a, 16);
        ctx->pc = 0x44F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F8: L_44F8: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x28;
        ctx->pc = 0x44FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FA: L_44FA: {
        // LD (0xDCEE),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCEE, ctx->a, 16);
        ctx->pc = 0x44FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FD: L_44FD: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x10;
        ctx->pc = 0x44FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FF: L_44FF: {
        // LD (0xDCF4),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCF4, ctx->a, 16);
        ctx->pc = 0x4502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4502: L_4502: {
        // LD A,0x2C
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x2C;
        ctx->pc = 0x4504;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4504: L_4504: {
        // LD (0xDCF6),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCF6, ctx->a, 16);
        ctx->pc = 0x4507;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4507: L_4507: {
        // XOR A
        GBRT_COUNT_NATIVE(391);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4508;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4508: L_4508: {
        // LD (0xDCF5),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCF5, ctx->a, 16);
        ctx->pc = 0x450B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450B: L_450B: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x450E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450E: L_450E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x450F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450F: L_450F: {
        // ADD A,A
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4510;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4510: L_4510: {
        // ADD A,A
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4511;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4511: L_4511: {
        // ADD A,A
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4512;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4512: L_4512: {
        // ADD A,0xBA
        GBRT_COUNT_NATIVE(391);
        gb_add8(ctx, 0xBA);
        ctx->pc = 0x4514;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4514: L_4514: {
        // LD L,A
        GBRT_COUNT_NATIVE(391);
        ctx->l = ctx->a;
        ctx->pc = 0x4515;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4515: L_4515: {
        // ADC A,0x45
        GBRT_COUNT_NATIVE(391);
        gb_adc8(ctx, 0x45);
        ctx->pc = 0x4517;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4517: L_4517: {
        // SUB L
        GBRT_COUNT_NATIVE(391);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x4518;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4518: L_4518: {
        // LD H,A
        GBRT_COUNT_NATIVE(391);
        ctx->h = ctx->a;
        ctx->pc = 0x4519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4519: L_4519: {
        // CALL 0x45EA
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_call(ctx, 0x45EA, 0x451C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[393] && gb_rom_bank_of(ctx, 0x45EA) == 0x02) return func_02_45ea(ctx);
        return;
    }
    case 0x451C: L_451C: {
        // LD A,L
        GBRT_COUNT_NATIVE(391);
        ctx->a = ctx->l;
        ctx->pc = 0x451D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451D: L_451D: {
        // LD (0xDCF0),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCF0, ctx->a, 16);
        ctx->pc = 0x4520;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4520: L_4520: {
        // LD A,H
        GBRT_COUNT_NATIVE(391);
        ctx->a = ctx->h;
        ctx->pc = 0x4521;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4521: L_4521: {
        // LD (0xDCF1),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xDCF1, ctx->a, 16);
        ctx->pc = 0x4524;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4524: L_4524: {
        // RET
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4525: L_4525: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x4528;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4528: L_4528: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x452A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452A: L_452A: {
        // XOR A
        GBRT_COUNT_NATIVE(391);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x452B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452B: L_452B: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x452D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452D: L_452D: {
        // LD A,(0xDCEE)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEE, 16);
        ctx->pc = 0x4530;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4530: L_4530: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4532;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4532: L_4532: {
        // XOR A
        GBRT_COUNT_NATIVE(391);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4533;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4533: L_4533: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4535: L_4535: {
        // LD A,(0xDCF4)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF4, 16);
        ctx->pc = 0x4538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4538: L_4538: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x453A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453A: L_453A: {
        // LD A,(0xDCF5)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF5, 16);
        ctx->pc = 0x453D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453D: L_453D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x453F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453F: L_453F: {
        // LD A,(0xDCF6)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF6, 16);
        ctx->pc = 0x4542;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4542: L_4542: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4544;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4544: L_4544: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(391);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4546;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4546: L_4546: {
        // AND A
        GBRT_COUNT_NATIVE(391);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4547;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4547: L_4547: {
        // JR Z,10
        GBRT_COUNT_NATIVE(391);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4553, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x4553) == 0x02) goto L_4553;
            return;
        }
        gbrt_timed_jump(ctx, 0x4549, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4549: L_4549: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(391);
        ctx->a = 0x01;
        ctx->pc = 0x454B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454B: L_454B: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(391);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x454D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454D: L_454D: {
        // RST 08H
        GBRT_COUNT_NATIVE(391);
        gbrt_timed_rst(ctx, 0x0008, 0x454E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4553: L_4553: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x4555;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4555: L_4555: {
        // INC A
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4556;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4556: L_4556: {
        // CP 0x08
        GBRT_COUNT_NATIVE(392);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x4558;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4558: L_4558: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4561, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x4561) == 0x02) goto L_4561;
            return;
        }
        gbrt_timed_jump(ctx, 0x455A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455A: L_455A: {
        // XOR A
        GBRT_COUNT_NATIVE(392);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x455B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455B: L_455B: {
        // LD (0xDCEC),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xDCEC, ctx->a, 16);
        ctx->pc = 0x455E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455E: L_455E: {
        // JP 0x459F
        GBRT_COUNT_NATIVE(392);
        gbrt_timed_jump(ctx, 0x459F, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
        return;
    }
    case 0x4561: L_4561: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4563;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4563: L_4563: {
        // JP 0x459F
        GBRT_COUNT_NATIVE(392);
        gbrt_timed_jump(ctx, 0x459F, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
        return;
    }
    case 0x4566: L_4566: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4568;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4568: L_4568: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(392);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x456A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456A: L_456A: {
        // JP NZ,0x459F
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x459F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
            return;
        }
        gbrt_timed_jump(ctx, 0x456D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456D: L_456D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x456F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456F: L_456F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(392);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4571;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4571: L_4571: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x457F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x457F) == 0x02) goto L_457F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4573, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4573: L_4573: {
        // CP 0x40
        GBRT_COUNT_NATIVE(392);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x4575;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4575: L_4575: {
        // JR C,8
        GBRT_COUNT_NATIVE(392);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x457F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x457F) == 0x02) goto L_457F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4577, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4577: L_4577: {
        // XOR A
        GBRT_COUNT_NATIVE(392);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4578;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4578: L_4578: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x457A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457A: L_457A: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x457C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457C: L_457C: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(392);
        ctx->a = 0x11;
        ctx->pc = 0x457E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457E: L_457E: {
        // RST 10H
        GBRT_COUNT_NATIVE(392);
        gbrt_timed_rst(ctx, 0x0010, 0x457F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x457F: L_457F: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4581: L_4581: {
        // LD B,A
        GBRT_COUNT_NATIVE(392);
        ctx->b = ctx->a;
        ctx->pc = 0x4582;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4582: L_4582: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4584: L_4584: {
        // SUB B
        GBRT_COUNT_NATIVE(392);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x4585;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4585: L_4585: {
        // JR NC,2
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4589, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x4589) == 0x02) goto L_4589;
            return;
        }
        gbrt_timed_jump(ctx, 0x4587, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4587: L_4587: {
        // CPL
        GBRT_COUNT_NATIVE(392);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x4588;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4588: L_4588: {
        // INC A
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4589;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4589: L_4589: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(392);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x458B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458B: L_458B: {
        // JP NC,0x459F
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x459F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
            return;
        }
        gbrt_timed_jump(ctx, 0x458E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458E: L_458E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4590: L_4590: {
        // LD B,A
        GBRT_COUNT_NATIVE(392);
        ctx->b = ctx->a;
        ctx->pc = 0x4591;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4591: L_4591: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4593;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4593: L_4593: {
        // SUB B
        GBRT_COUNT_NATIVE(392);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x4594;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4594: L_4594: {
        // JP C,0x459F
        GBRT_COUNT_NATIVE(392);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x459F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4597, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4597: L_4597: {
        // CP 0x18
        GBRT_COUNT_NATIVE(392);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x4599;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4599: L_4599: {
        // JP NC,0x459F
        GBRT_COUNT_NATIVE(392);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x459F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[392] && gb_rom_bank_of(ctx, 0x459F) == 0x02) goto L_459F;
            return;
        }
        gbrt_timed_jump(ctx, 0x459C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459C: L_459C: {
        // CALL 0x4614
        GBRT_COUNT_NATIVE(392);
        gbrt_timed_call(ctx, 0x4614, 0x459F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[394] && gb_rom_bank_of(ctx, 0x4614) == 0x02) return func_02_4614(ctx);
        return;
    }
    case 0x459F: L_459F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x45A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A1: L_45A1: {
        // LD (0xDCEE),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xDCEE, ctx->a, 16);
        ctx->pc = 0x45A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A4: L_45A4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x45A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A6: L_45A6: {
        // LD (0xDCF4),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xDCF4, ctx->a, 16);
        ctx->pc = 0x45A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A9: L_45A9: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x45AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AB: L_45AB: {
        // LD (0xDCF5),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xDCF5, ctx->a, 16);
        ctx->pc = 0x45AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AE: L_45AE: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(392);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x45B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B0: L_45B0: {
        // LD (0xDCF6),A
        GBRT_COUNT_NATIVE(392);
        gb_timed_fast_write8(ctx, 0xDCF6, ctx->a, 16);
        ctx->pc = 0x45B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B3: L_45B3: {
        // RET
        GBRT_COUNT_NATIVE(392);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_44d5(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_44eb(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_451c(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_4525(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_4553(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_4561(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_457f(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_4589(gb_context* ctx) { step_hazard_object(ctx); }
void func_02_459f(gb_context* ctx) { step_hazard_object(ctx); }

// ---------------------------------------------------------------------------
// Region hazard_delay_lookup: bank 0x02, 30 instruction(s) in 1 routine(s):
//   hazard_delay_lookup          0x45EA-0x4613  reconstructed
// ---------------------------------------------------------------------------
void func_02_45ea(gb_context* ctx) { hazard_delay_lookup(ctx); }
static void hazard_delay_lookup(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45EA: L_45EA: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(393);
        ctx->b = 0x04;
        ctx->pc = 0x45EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EC: L_45EC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(393);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x45ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45ED: L_45ED: {
        // PUSH BC
        GBRT_COUNT_NATIVE(393);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x45EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EE: L_45EE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(393);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x45EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EF: L_45EF: {
        // LD E,A
        GBRT_COUNT_NATIVE(393);
        ctx->e = ctx->a;
        ctx->pc = 0x45F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F0: L_45F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(393);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x45F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F1: L_45F1: {
        // LD D,A
        GBRT_COUNT_NATIVE(393);
        ctx->d = ctx->a;
        ctx->pc = 0x45F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F2: L_45F2: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(393);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x45F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F5: L_45F5: {
        // CP D
        GBRT_COUNT_NATIVE(393);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x45F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F6: L_45F6: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(393);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[393] && gb_rom_bank_of(ctx, 0x45FC) == 0x02) goto L_45FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x45F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F8: L_45F8: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(393);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x45FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FB: L_45FB: {
        // CP E
        GBRT_COUNT_NATIVE(393);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x45FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FC: L_45FC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(393);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x45FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FD: L_45FD: {
        // LD E,A
        GBRT_COUNT_NATIVE(393);
        ctx->e = ctx->a;
        ctx->pc = 0x45FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FE: L_45FE: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(393);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x45FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FF: L_45FF: {
        // POP BC
        GBRT_COUNT_NATIVE(393);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4600;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4600: L_4600: {
        // POP HL
        GBRT_COUNT_NATIVE(393);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4601;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4601: L_4601: {
        // JR NC,14
        GBRT_COUNT_NATIVE(393);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4611, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[393] && gb_rom_bank_of(ctx, 0x4611) == 0x02) goto L_4611;
            return;
        }
        gbrt_timed_jump(ctx, 0x4603, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4603: L_4603: {
        // LD A,L
        GBRT_COUNT_NATIVE(393);
        ctx->a = ctx->l;
        ctx->pc = 0x4604;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4604: L_4604: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(393);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x4606;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4606: L_4606: {
        // LD L,A
        GBRT_COUNT_NATIVE(393);
        ctx->l = ctx->a;
        ctx->pc = 0x4607;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4607: L_4607: {
        // LD A,H
        GBRT_COUNT_NATIVE(393);
        ctx->a = ctx->h;
        ctx->pc = 0x4608;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4608: L_4608: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(393);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x460A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460A: L_460A: {
        // LD H,A
        GBRT_COUNT_NATIVE(393);
        ctx->h = ctx->a;
        ctx->pc = 0x460B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460B: L_460B: {
        // DEC B
        GBRT_COUNT_NATIVE(393);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x460C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460C: L_460C: {
        // JR NZ,-34
        GBRT_COUNT_NATIVE(393);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45EC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[393] && gb_rom_bank_of(ctx, 0x45EC) == 0x02) goto L_45EC;
            return;
        }
        gbrt_timed_jump(ctx, 0x460E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460E: L_460E: {
        // LD DE,0x0000
        GBRT_COUNT_NATIVE(393);
        ctx->de = 0x0000;
        ctx->pc = 0x4611;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4611: L_4611: {
        // LD L,E
        GBRT_COUNT_NATIVE(393);
        ctx->l = ctx->e;
        ctx->pc = 0x4612;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4612: L_4612: {
        // LD H,D
        GBRT_COUNT_NATIVE(393);
        ctx->h = ctx->d;
        ctx->pc = 0x4613;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4613: L_4613: {
        // RET
        GBRT_COUNT_NATIVE(393);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_45ec(gb_context* ctx) { hazard_delay_lookup(ctx); }
void func_02_45fc(gb_context* ctx) { hazard_delay_lookup(ctx); }
void func_02_4611(gb_context* ctx) { hazard_delay_lookup(ctx); }

// ---------------------------------------------------------------------------
// Region player_damage: bank 0x02, 23 instruction(s) in 1 routine(s):
//   player_damage                0x4614-0x463F  reconstructed
// ---------------------------------------------------------------------------
void func_02_4614(gb_context* ctx) { player_damage(ctx); }
static void player_damage(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4614: L_4614: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(394);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x4617;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4617: L_4617: {
        // CP 0x02
        GBRT_COUNT_NATIVE(394);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x4619;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4619: L_4619: {
        // RET NC
        GBRT_COUNT_NATIVE(394);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x461A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461A: L_461A: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(394);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x461D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461D: L_461D: {
        // AND A
        GBRT_COUNT_NATIVE(394);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x461E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461E: L_461E: {
        // RET NZ
        GBRT_COUNT_NATIVE(394);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x461F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461F: L_461F: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(394);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x4622;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4622: L_4622: {
        // DEC A
        GBRT_COUNT_NATIVE(394);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4623;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4623: L_4623: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(394);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x4626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4626: L_4626: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(394);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4628: L_4628: {
        // RET Z
        GBRT_COUNT_NATIVE(394);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4629, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4629: L_4629: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(394);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 16);
        ctx->pc = 0x462C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462C: L_462C: {
        // CP 0x0B
        GBRT_COUNT_NATIVE(394);
        gb_cp8(ctx, 0x0B);
        ctx->pc = 0x462E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462E: L_462E: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(394);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4637, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[394] && gb_rom_bank_of(ctx, 0x4637) == 0x02) goto L_4637;
            return;
        }
        gbrt_timed_jump(ctx, 0x4630, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4630: L_4630: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(394);
        ctx->a = 0x01;
        ctx->pc = 0x4632;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4632: L_4632: {
        // RST 10H
        GBRT_COUNT_NATIVE(394);
        gbrt_timed_rst(ctx, 0x0010, 0x4633);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x4633: L_4633: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(394);
        ctx->a = 0x0A;
        ctx->pc = 0x4635;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4635: L_4635: {
        // JR 5
        GBRT_COUNT_NATIVE(394);
        gbrt_timed_jump(ctx, 0x463C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[394] && gb_rom_bank_of(ctx, 0x463C) == 0x02) goto L_463C;
        return;
    }
    case 0x4637: L_4637: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(394);
        ctx->a = 0x0F;
        ctx->pc = 0x4639;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4639: L_4639: {
        // RST 10H
        GBRT_COUNT_NATIVE(394);
        gbrt_timed_rst(ctx, 0x0010, 0x463A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x463A: L_463A: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(394);
        ctx->a = 0x78;
        ctx->pc = 0x463C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463C: L_463C: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(394);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x463F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463F: L_463F: {
        // RET
        GBRT_COUNT_NATIVE(394);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4637(gb_context* ctx) { player_damage(ctx); }
void func_02_463c(gb_context* ctx) { player_damage(ctx); }

// ---------------------------------------------------------------------------
// Region draw_hazard_sprite: bank 0x02, 40 instruction(s) in 1 routine(s):
//   draw_hazard_sprite           0x4640-0x468D  reconstructed
// ---------------------------------------------------------------------------
void func_02_4640(gb_context* ctx) { draw_hazard_sprite(ctx); }
static void draw_hazard_sprite(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4640: L_4640: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x4643;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4643: L_4643: {
        // AND A
        GBRT_COUNT_NATIVE(395);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4644;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4644: L_4644: {
        // RET Z
        GBRT_COUNT_NATIVE(395);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4645, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4645: L_4645: {
        // XOR A
        GBRT_COUNT_NATIVE(395);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4646;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4646: L_4646: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x4648;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4648: L_4648: {
        // LD A,(0xDCF4)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF4, 16);
        ctx->pc = 0x464B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464B: L_464B: {
        // AND A
        GBRT_COUNT_NATIVE(395);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x464C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464C: L_464C: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(395);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x465C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[395] && gb_rom_bank_of(ctx, 0x465C) == 0x02) goto L_465C;
            return;
        }
        gbrt_timed_jump(ctx, 0x464E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464E: L_464E: {
        // LD A,(0xDCF6)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF6, 16);
        ctx->pc = 0x4651;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4651: L_4651: {
        // AND 0x04
        GBRT_COUNT_NATIVE(395);
        gb_and8(ctx, 0x04);
        ctx->pc = 0x4653;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4653: L_4653: {
        // RRCA
        GBRT_COUNT_NATIVE(395);
        gb_rrca(ctx);
        ctx->pc = 0x4654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4654: L_4654: {
        // RRCA
        GBRT_COUNT_NATIVE(395);
        gb_rrca(ctx);
        ctx->pc = 0x4655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4655: L_4655: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(395);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x4657;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4657: L_4657: {
        // LD (0xFFBB),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 16);
        ctx->pc = 0x465A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465A: L_465A: {
        // JR 26
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_jump(ctx, 0x4676, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[395] && gb_rom_bank_of(ctx, 0x4676) == 0x02) goto L_4676;
        return;
    }
    case 0x465C: L_465C: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(395);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x465E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465E: L_465E: {
        // JR Z,5
        GBRT_COUNT_NATIVE(395);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[395] && gb_rom_bank_of(ctx, 0x4665) == 0x02) goto L_4665;
            return;
        }
        gbrt_timed_jump(ctx, 0x4660, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4660: L_4660: {
        // LD HL,0x468E
        GBRT_COUNT_NATIVE(395);
        ctx->hl = 0x468E;
        ctx->pc = 0x4663;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4663: L_4663: {
        // JR 3
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_jump(ctx, 0x4668, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[395] && gb_rom_bank_of(ctx, 0x4668) == 0x02) goto L_4668;
        return;
    }
    case 0x4665: L_4665: {
        // LD HL,0x4692
        GBRT_COUNT_NATIVE(395);
        ctx->hl = 0x4692;
        ctx->pc = 0x4668;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4668: L_4668: {
        // LD A,(0xDCF6)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF6, 16);
        ctx->pc = 0x466B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466B: L_466B: {
        // CP (HL)
        GBRT_COUNT_NATIVE(395);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x466C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466C: L_466C: {
        // JR C,4
        GBRT_COUNT_NATIVE(395);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4672, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[395] && gb_rom_bank_of(ctx, 0x4672) == 0x02) goto L_4672;
            return;
        }
        gbrt_timed_jump(ctx, 0x466E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466E: L_466E: {
        // INC HL
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x466F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466F: L_466F: {
        // INC HL
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4670;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4670: L_4670: {
        // JR -7
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_jump(ctx, 0x466B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[395] && gb_rom_bank_of(ctx, 0x466B) == 0x02) goto L_466B;
        return;
    }
    case 0x4672: L_4672: {
        // INC HL
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4673;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4673: L_4673: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(395);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4674: L_4674: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x4676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4676: L_4676: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x4679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4679: L_4679: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x467B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467B: L_467B: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(395);
        ctx->a = 0x00;
        ctx->pc = 0x467D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467D: L_467D: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x467F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467F: L_467F: {
        // LD A,(0xDCEE)
        GBRT_COUNT_NATIVE(395);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEE, 16);
        ctx->pc = 0x4682;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4682: L_4682: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x4684;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4684: L_4684: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(395);
        ctx->a = 0x00;
        ctx->pc = 0x4686;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4686: L_4686: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(395);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x4688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4688: L_4688: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(395);
        ctx->a = 0x01;
        ctx->pc = 0x468A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468A: L_468A: {
        // CALL 0x016C
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_call(ctx, 0x016C, 0x468D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[31] && gb_rom_bank_of(ctx, 0x016C) == 0x00) return func_016c(ctx);
        return;
    }
    case 0x468D: L_468D: {
        // RET
        GBRT_COUNT_NATIVE(395);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_465c(gb_context* ctx) { draw_hazard_sprite(ctx); }
void func_02_4665(gb_context* ctx) { draw_hazard_sprite(ctx); }
void func_02_4668(gb_context* ctx) { draw_hazard_sprite(ctx); }
void func_02_466b(gb_context* ctx) { draw_hazard_sprite(ctx); }
void func_02_4672(gb_context* ctx) { draw_hazard_sprite(ctx); }
void func_02_4676(gb_context* ctx) { draw_hazard_sprite(ctx); }

// ---------------------------------------------------------------------------
// Region lane_map_setup: bank 0x02, 20 instruction(s) in 1 routine(s):
//   lane_map_setup               0x469A-0x46B6  reconstructed
// ---------------------------------------------------------------------------
void func_02_469a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x469A: L_469A: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(396);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x469D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469D: L_469D: {
        // LD B,A
        GBRT_COUNT_NATIVE(396);
        ctx->b = ctx->a;
        ctx->pc = 0x469E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469E: L_469E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(396);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x469F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469F: L_469F: {
        // ADD A,A
        GBRT_COUNT_NATIVE(396);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x46A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A0: L_46A0: {
        // ADD A,B
        GBRT_COUNT_NATIVE(396);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x46A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A1: L_46A1: {
        // ADD A,0xB7
        GBRT_COUNT_NATIVE(396);
        gb_add8(ctx, 0xB7);
        ctx->pc = 0x46A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A3: L_46A3: {
        // LD L,A
        GBRT_COUNT_NATIVE(396);
        ctx->l = ctx->a;
        ctx->pc = 0x46A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A4: L_46A4: {
        // ADC A,0x46
        GBRT_COUNT_NATIVE(396);
        gb_adc8(ctx, 0x46);
        ctx->pc = 0x46A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A6: L_46A6: {
        // SUB L
        GBRT_COUNT_NATIVE(396);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x46A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A7: L_46A7: {
        // LD H,A
        GBRT_COUNT_NATIVE(396);
        ctx->h = ctx->a;
        ctx->pc = 0x46A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A8: L_46A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(396);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A9: L_46A9: {
        // LD (0xC2FB),A
        GBRT_COUNT_NATIVE(396);
        gb_timed_fast_write8(ctx, 0xC2FB, ctx->a, 16);
        ctx->pc = 0x46AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AC: L_46AC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(396);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AD: L_46AD: {
        // LD (0xC2FC),A
        GBRT_COUNT_NATIVE(396);
        gb_timed_fast_write8(ctx, 0xC2FC, ctx->a, 16);
        ctx->pc = 0x46B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B0: L_46B0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(396);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B1: L_46B1: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(396);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x46B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B3: L_46B3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(396);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B4: L_46B4: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(396);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B5: L_46B5: {
        // LD L,A
        GBRT_COUNT_NATIVE(396);
        ctx->l = ctx->a;
        ctx->pc = 0x46B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B6: L_46B6: {
        // JP (HL)
        GBRT_COUNT_NATIVE(396);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region build_lane_map_a: bank 0x02, 30 instruction(s) in 1 routine(s):
//   build_lane_map_a             0x46C6-0x470E  reconstructed
// ---------------------------------------------------------------------------
void func_02_46c6(gb_context* ctx) { build_lane_map_a(ctx); }
static void build_lane_map_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x46C6: L_46C6: {
        // LD HL,0xD5C3
        GBRT_COUNT_NATIVE(397);
        ctx->hl = 0xD5C3;
        ctx->pc = 0x46C9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C9: L_46C9: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0x000A;
        ctx->pc = 0x46CC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CC: L_46CC: {
        // LD BC,0x0A00
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0A00;
        ctx->pc = 0x46CF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CF: L_46CF: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46D2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46D2: L_46D2: {
        // LD DE,0xD611
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD611;
        ctx->pc = 0x46D5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D5: L_46D5: {
        // LD BC,0x0703
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0703;
        ctx->pc = 0x46D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D8: L_46D8: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46DB: L_46DB: {
        // LD DE,0xD655
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD655;
        ctx->pc = 0x46DE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DE: L_46DE: {
        // LD BC,0x0603
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0603;
        ctx->pc = 0x46E1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E1: L_46E1: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46E4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46E4: L_46E4: {
        // LD DE,0xD699
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD699;
        ctx->pc = 0x46E7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E7: L_46E7: {
        // LD BC,0x0503
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0503;
        ctx->pc = 0x46EA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EA: L_46EA: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46ED: L_46ED: {
        // LD DE,0xD6DD
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD6DD;
        ctx->pc = 0x46F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F0: L_46F0: {
        // LD BC,0x0303
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0303;
        ctx->pc = 0x46F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F3: L_46F3: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46F6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46F6: L_46F6: {
        // LD DE,0xD721
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD721;
        ctx->pc = 0x46F9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F9: L_46F9: {
        // LD BC,0x0203
        GBRT_COUNT_NATIVE(397);
        ctx->bc = 0x0203;
        ctx->pc = 0x46FC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FC: L_46FC: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_call(ctx, 0x47A1, 0x46FF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x46FF: L_46FF: {
        // LD DE,0xD735
        GBRT_COUNT_NATIVE(397);
        ctx->de = 0xD735;
        ctx->pc = 0x4702;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4702: L_4702: {
        // LD A,H
        GBRT_COUNT_NATIVE(397);
        ctx->a = ctx->h;
        ctx->pc = 0x4703;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4703: L_4703: {
        // SUB D
        GBRT_COUNT_NATIVE(397);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x4704;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4704: L_4704: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(397);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x470A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[397] && gb_rom_bank_of(ctx, 0x470A) == 0x02) goto L_470A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4706, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4706: L_4706: {
        // LD A,L
        GBRT_COUNT_NATIVE(397);
        ctx->a = ctx->l;
        ctx->pc = 0x4707;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4707: L_4707: {
        // SUB E
        GBRT_COUNT_NATIVE(397);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4708;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4708: L_4708: {
        // JR Z,4
        GBRT_COUNT_NATIVE(397);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x470E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[397] && gb_rom_bank_of(ctx, 0x470E) == 0x02) goto L_470E;
            return;
        }
        gbrt_timed_jump(ctx, 0x470A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470A: L_470A: {
        // XOR A
        GBRT_COUNT_NATIVE(397);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x470B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470B: L_470B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x470C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470C: L_470C: {
        // JR -12
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_jump(ctx, 0x4702, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[397] && gb_rom_bank_of(ctx, 0x4702) == 0x02) goto L_4702;
        return;
    }
    case 0x470E: L_470E: {
        // RET
        GBRT_COUNT_NATIVE(397);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4702(gb_context* ctx) { build_lane_map_a(ctx); }
void func_02_470a(gb_context* ctx) { build_lane_map_a(ctx); }
void func_02_470e(gb_context* ctx) { build_lane_map_a(ctx); }

// ---------------------------------------------------------------------------
// Region build_lane_map_b: bank 0x02, 30 instruction(s) in 1 routine(s):
//   build_lane_map_b             0x470F-0x4757  reconstructed
// ---------------------------------------------------------------------------
void func_02_470f(gb_context* ctx) { build_lane_map_b(ctx); }
static void build_lane_map_b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x470F: L_470F: {
        // LD HL,0xD5C3
        GBRT_COUNT_NATIVE(398);
        ctx->hl = 0xD5C3;
        ctx->pc = 0x4712;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4712: L_4712: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0x000A;
        ctx->pc = 0x4715;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4715: L_4715: {
        // LD BC,0x0A00
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0A00;
        ctx->pc = 0x4718;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4718: L_4718: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x471B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x471B: L_471B: {
        // LD DE,0xD611
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD611;
        ctx->pc = 0x471E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x471E: L_471E: {
        // LD BC,0x0703
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0703;
        ctx->pc = 0x4721;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4721: L_4721: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x4724);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4724: L_4724: {
        // LD DE,0xD655
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD655;
        ctx->pc = 0x4727;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4727: L_4727: {
        // LD BC,0x0603
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0603;
        ctx->pc = 0x472A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472A: L_472A: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x472D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x472D: L_472D: {
        // LD DE,0xD699
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD699;
        ctx->pc = 0x4730;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4730: L_4730: {
        // LD BC,0x0503
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0503;
        ctx->pc = 0x4733;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4733: L_4733: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x4736);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4736: L_4736: {
        // LD DE,0xD6DD
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD6DD;
        ctx->pc = 0x4739;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4739: L_4739: {
        // LD BC,0x0303
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0303;
        ctx->pc = 0x473C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473C: L_473C: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x473F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x473F: L_473F: {
        // LD DE,0xD721
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD721;
        ctx->pc = 0x4742;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4742: L_4742: {
        // LD BC,0x0203
        GBRT_COUNT_NATIVE(398);
        ctx->bc = 0x0203;
        ctx->pc = 0x4745;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4745: L_4745: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_call(ctx, 0x47A1, 0x4748);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4748: L_4748: {
        // LD DE,0xD735
        GBRT_COUNT_NATIVE(398);
        ctx->de = 0xD735;
        ctx->pc = 0x474B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474B: L_474B: {
        // LD A,H
        GBRT_COUNT_NATIVE(398);
        ctx->a = ctx->h;
        ctx->pc = 0x474C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474C: L_474C: {
        // SUB D
        GBRT_COUNT_NATIVE(398);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x474D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474D: L_474D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(398);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4753, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[398] && gb_rom_bank_of(ctx, 0x4753) == 0x02) goto L_4753;
            return;
        }
        gbrt_timed_jump(ctx, 0x474F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474F: L_474F: {
        // LD A,L
        GBRT_COUNT_NATIVE(398);
        ctx->a = ctx->l;
        ctx->pc = 0x4750;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4750: L_4750: {
        // SUB E
        GBRT_COUNT_NATIVE(398);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4751;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4751: L_4751: {
        // JR Z,4
        GBRT_COUNT_NATIVE(398);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4757, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[398] && gb_rom_bank_of(ctx, 0x4757) == 0x02) goto L_4757;
            return;
        }
        gbrt_timed_jump(ctx, 0x4753, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4753: L_4753: {
        // XOR A
        GBRT_COUNT_NATIVE(398);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4754;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4754: L_4754: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4755: L_4755: {
        // JR -12
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_jump(ctx, 0x474B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[398] && gb_rom_bank_of(ctx, 0x474B) == 0x02) goto L_474B;
        return;
    }
    case 0x4757: L_4757: {
        // RET
        GBRT_COUNT_NATIVE(398);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_474b(gb_context* ctx) { build_lane_map_b(ctx); }
void func_02_4753(gb_context* ctx) { build_lane_map_b(ctx); }
void func_02_4757(gb_context* ctx) { build_lane_map_b(ctx); }

// ---------------------------------------------------------------------------
// Region build_lane_map_c: bank 0x02, 30 instruction(s) in 1 routine(s):
//   build_lane_map_c             0x4758-0x47A0  reconstructed
// ---------------------------------------------------------------------------
void func_02_4758(gb_context* ctx) { build_lane_map_c(ctx); }
static void build_lane_map_c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4758: L_4758: {
        // LD HL,0xD5C3
        GBRT_COUNT_NATIVE(399);
        ctx->hl = 0xD5C3;
        ctx->pc = 0x475B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475B: L_475B: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0x000A;
        ctx->pc = 0x475E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475E: L_475E: {
        // LD BC,0x0A00
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0A00;
        ctx->pc = 0x4761;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4761: L_4761: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x4764);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4764: L_4764: {
        // LD DE,0xD611
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD611;
        ctx->pc = 0x4767;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4767: L_4767: {
        // LD BC,0x0703
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0703;
        ctx->pc = 0x476A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476A: L_476A: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x476D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x476D: L_476D: {
        // LD DE,0xD655
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD655;
        ctx->pc = 0x4770;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4770: L_4770: {
        // LD BC,0x0603
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0603;
        ctx->pc = 0x4773;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4773: L_4773: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x4776);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4776: L_4776: {
        // LD DE,0xD699
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD699;
        ctx->pc = 0x4779;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4779: L_4779: {
        // LD BC,0x0503
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0503;
        ctx->pc = 0x477C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477C: L_477C: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x477F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x477F: L_477F: {
        // LD DE,0xD6DD
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD6DD;
        ctx->pc = 0x4782;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4782: L_4782: {
        // LD BC,0x0303
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0303;
        ctx->pc = 0x4785;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4785: L_4785: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x4788);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4788: L_4788: {
        // LD DE,0xD721
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD721;
        ctx->pc = 0x478B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478B: L_478B: {
        // LD BC,0x0203
        GBRT_COUNT_NATIVE(399);
        ctx->bc = 0x0203;
        ctx->pc = 0x478E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478E: L_478E: {
        // CALL 0x47A1
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_call(ctx, 0x47A1, 0x4791);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) return func_02_47a1(ctx);
        return;
    }
    case 0x4791: L_4791: {
        // LD DE,0xD735
        GBRT_COUNT_NATIVE(399);
        ctx->de = 0xD735;
        ctx->pc = 0x4794;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4794: L_4794: {
        // LD A,H
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->h;
        ctx->pc = 0x4795;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4795: L_4795: {
        // SUB D
        GBRT_COUNT_NATIVE(399);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x4796;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4796: L_4796: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(399);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x479C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[399] && gb_rom_bank_of(ctx, 0x479C) == 0x02) goto L_479C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4798, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4798: L_4798: {
        // LD A,L
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->l;
        ctx->pc = 0x4799;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4799: L_4799: {
        // SUB E
        GBRT_COUNT_NATIVE(399);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x479A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479A: L_479A: {
        // JR Z,4
        GBRT_COUNT_NATIVE(399);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47A0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[399] && gb_rom_bank_of(ctx, 0x47A0) == 0x02) goto L_47A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x479C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479C: L_479C: {
        // XOR A
        GBRT_COUNT_NATIVE(399);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x479D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479D: L_479D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x479E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479E: L_479E: {
        // JR -12
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_jump(ctx, 0x4794, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[399] && gb_rom_bank_of(ctx, 0x4794) == 0x02) goto L_4794;
        return;
    }
    case 0x47A0: L_47A0: {
        // RET
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4794(gb_context* ctx) { build_lane_map_c(ctx); }
void func_02_479c(gb_context* ctx) { build_lane_map_c(ctx); }
void func_02_47a0(gb_context* ctx) { build_lane_map_c(ctx); }

// ---------------------------------------------------------------------------
// Region fill_lane_segment: bank 0x02, 74 instruction(s) in 2 routine(s):
//   fill_lane_segment            0x47A1-0x47DD  reconstructed
//   window_object_step           0x47DE-0x4821  reconstructed
// ---------------------------------------------------------------------------
void func_02_47a1(gb_context* ctx) { fill_lane_segment(ctx); }
static void fill_lane_segment(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x47A1: L_47A1: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_call(ctx, 0x1497, 0x47A4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x47A4: L_47A4: {
        // AND C
        GBRT_COUNT_NATIVE(400);
        gb_and8(ctx, ctx->c);
        ctx->pc = 0x47A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A5: L_47A5: {
        // ADD A,B
        GBRT_COUNT_NATIVE(400);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x47A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A6: L_47A6: {
        // DEC A
        GBRT_COUNT_NATIVE(400);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x47A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A7: L_47A7: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(400);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x47A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A9: L_47A9: {
        // INC HL
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x47AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AA: L_47AA: {
        // DEC A
        GBRT_COUNT_NATIVE(400);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x47AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AB: L_47AB: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(400);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47A7) == 0x02) goto L_47A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x47AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AD: L_47AD: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_call(ctx, 0x1497, 0x47B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x47B0: L_47B0: {
        // CP 0x55
        GBRT_COUNT_NATIVE(400);
        gb_cp8(ctx, 0x55);
        ctx->pc = 0x47B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B2: L_47B2: {
        // JR NC,4
        GBRT_COUNT_NATIVE(400);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47B8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47B8) == 0x02) goto L_47B8;
            return;
        }
        gbrt_timed_jump(ctx, 0x47B4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B4: L_47B4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(400);
        ctx->a = 0x01;
        ctx->pc = 0x47B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B6: L_47B6: {
        // JR 10
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_jump(ctx, 0x47C2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47C2) == 0x02) goto L_47C2;
        return;
    }
    case 0x47B8: L_47B8: {
        // CP 0xAA
        GBRT_COUNT_NATIVE(400);
        gb_cp8(ctx, 0xAA);
        ctx->pc = 0x47BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BA: L_47BA: {
        // JR NC,4
        GBRT_COUNT_NATIVE(400);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47C0) == 0x02) goto L_47C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x47BC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BC: L_47BC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(400);
        ctx->a = 0x02;
        ctx->pc = 0x47BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BE: L_47BE: {
        // JR 2
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_jump(ctx, 0x47C2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[400] && gb_rom_bank_of(ctx, 0x47C2) == 0x02) goto L_47C2;
        return;
    }
    case 0x47C0: L_47C0: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(400);
        ctx->a = 0x03;
        ctx->pc = 0x47C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C2: L_47C2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x47C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C3: L_47C3: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(400);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x47C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C5: L_47C5: {
        // PUSH BC
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x47C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C6: L_47C6: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(400);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x47C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C8: L_47C8: {
        // LD C,A
        GBRT_COUNT_NATIVE(400);
        ctx->c = ctx->a;
        ctx->pc = 0x47C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C9: L_47C9: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_call(ctx, 0x1497, 0x47CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x47CC: L_47CC: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(400);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x47CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CE: L_47CE: {
        // CP C
        GBRT_COUNT_NATIVE(400);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x47CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CF: L_47CF: {
        // POP BC
        GBRT_COUNT_NATIVE(400);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x47D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D0: L_47D0: {
        // JR NC,3
        GBRT_COUNT_NATIVE(400);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47D5) == 0x02) goto L_47D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x47D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D2: L_47D2: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(400);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x47D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D4: L_47D4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x47D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D5: L_47D5: {
        // LD A,H
        GBRT_COUNT_NATIVE(400);
        ctx->a = ctx->h;
        ctx->pc = 0x47D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D6: L_47D6: {
        // CP D
        GBRT_COUNT_NATIVE(400);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x47D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D7: L_47D7: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(400);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47DB) == 0x02) goto L_47DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x47D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D9: L_47D9: {
        // LD A,L
        GBRT_COUNT_NATIVE(400);
        ctx->a = ctx->l;
        ctx->pc = 0x47DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DA: L_47DA: {
        // CP E
        GBRT_COUNT_NATIVE(400);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x47DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DB: L_47DB: {
        // JR C,-60
        GBRT_COUNT_NATIVE(400);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x47A1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[400] && gb_rom_bank_of(ctx, 0x47A1) == 0x02) goto L_47A1;
            return;
        }
        gbrt_timed_jump(ctx, 0x47DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DD: L_47DD: {
        // RET
        GBRT_COUNT_NATIVE(400);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x47DE: L_47DE: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(401);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x47E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E1: L_47E1: {
        // LD L,A
        GBRT_COUNT_NATIVE(401);
        ctx->l = ctx->a;
        ctx->pc = 0x47E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E2: L_47E2: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(401);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x47E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E5: L_47E5: {
        // LD H,A
        GBRT_COUNT_NATIVE(401);
        ctx->h = ctx->a;
        ctx->pc = 0x47E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E6: L_47E6: {
        // OR L
        GBRT_COUNT_NATIVE(401);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x47E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E7: L_47E7: {
        // JR Z,43
        GBRT_COUNT_NATIVE(401);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4814, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[401] && gb_rom_bank_of(ctx, 0x4814) == 0x02) goto L_4814;
            return;
        }
        gbrt_timed_jump(ctx, 0x47E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E9: L_47E9: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(401);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x47EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EB: L_47EB: {
        // LD E,A
        GBRT_COUNT_NATIVE(401);
        ctx->e = ctx->a;
        ctx->pc = 0x47EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EC: L_47EC: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(401);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x47EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EE: L_47EE: {
        // LD D,A
        GBRT_COUNT_NATIVE(401);
        ctx->d = ctx->a;
        ctx->pc = 0x47EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EF: L_47EF: {
        // CP H
        GBRT_COUNT_NATIVE(401);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x47F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F0: L_47F0: {
        // RET C
        GBRT_COUNT_NATIVE(401);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47F1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F1: L_47F1: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(401);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47F6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[401] && gb_rom_bank_of(ctx, 0x47F6) == 0x02) goto L_47F6;
            return;
        }
        gbrt_timed_jump(ctx, 0x47F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F3: L_47F3: {
        // LD A,E
        GBRT_COUNT_NATIVE(401);
        ctx->a = ctx->e;
        ctx->pc = 0x47F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F4: L_47F4: {
        // CP L
        GBRT_COUNT_NATIVE(401);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x47F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F5: L_47F5: {
        // RET C
        GBRT_COUNT_NATIVE(401);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F6: L_47F6: {
        // LD HL,0xDCD4
        GBRT_COUNT_NATIVE(401);
        ctx->hl = 0xDCD4;
        ctx->pc = 0x47F9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F9: L_47F9: {
        // XOR A
        GBRT_COUNT_NATIVE(401);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x47FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FA: L_47FA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x47FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FB: L_47FB: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(401);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FC: L_47FC: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(401);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x47FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FF: L_47FF: {
        // AND A
        GBRT_COUNT_NATIVE(401);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4800;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4800: L_4800: {
        // RET Z
        GBRT_COUNT_NATIVE(401);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4801, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4801: L_4801: {
        // CP 0x03
        GBRT_COUNT_NATIVE(401);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x4803;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4803: L_4803: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(401);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x480D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[401] && gb_rom_bank_of(ctx, 0x480D) == 0x02) goto L_480D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4805, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4805: L_4805: {
        // LD HL,0x2E1A
        GBRT_COUNT_NATIVE(401);
        ctx->hl = 0x2E1A;
        ctx->pc = 0x4808;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4808: L_4808: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_call(ctx, 0x2D56, 0x480B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x480B: L_480B: {
        // JR 6
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_jump(ctx, 0x4813, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[401] && gb_rom_bank_of(ctx, 0x4813) == 0x02) goto L_4813;
        return;
    }
    case 0x480D: L_480D: {
        // LD HL,0x2E31
        GBRT_COUNT_NATIVE(401);
        ctx->hl = 0x2E31;
        ctx->pc = 0x4810;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4810: L_4810: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_call(ctx, 0x2D56, 0x4813);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4813: L_4813: {
        // RET
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4814: L_4814: {
        // LD HL,0x4822
        GBRT_COUNT_NATIVE(401);
        ctx->hl = 0x4822;
        ctx->pc = 0x4817;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4817: L_4817: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(401);
        ctx->c = 0x01;
        ctx->pc = 0x4819;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4819: L_4819: {
        // CALL 0x482E
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_call(ctx, 0x482E, 0x481C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[402] && gb_rom_bank_of(ctx, 0x482E) == 0x02) return func_02_482e(ctx);
        return;
    }
    case 0x481C: L_481C: {
        // LD C,0x03
        GBRT_COUNT_NATIVE(401);
        ctx->c = 0x03;
        ctx->pc = 0x481E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481E: L_481E: {
        // CALL 0x482E
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_call(ctx, 0x482E, 0x4821);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[402] && gb_rom_bank_of(ctx, 0x482E) == 0x02) return func_02_482e(ctx);
        return;
    }
    case 0x4821: L_4821: {
        // RET
        GBRT_COUNT_NATIVE(401);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_47a7(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47b8(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47c0(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47c2(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47d5(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47db(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47de(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_47f6(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_480d(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_4813(gb_context* ctx) { fill_lane_segment(ctx); }
void func_02_4814(gb_context* ctx) { fill_lane_segment(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_window_object: bank 0x02, 74 instruction(s) in 2 routine(s):
//   spawn_window_object          0x482E-0x48A1  reconstructed
//   spawn_window_object_exit     0x48A8-0x48AE  reconstructed
// ---------------------------------------------------------------------------
void func_02_482e(gb_context* ctx) { spawn_window_object(ctx); }
static void spawn_window_object(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x482E: L_482E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x482F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x482F: L_482F: {
        // PUSH BC
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4830;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4830: L_4830: {
        // LD A,C
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->c;
        ctx->pc = 0x4831;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4831: L_4831: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x4833;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4833: L_4833: {
        // LD A,0xD0
        GBRT_COUNT_NATIVE(402);
        ctx->a = 0xD0;
        ctx->pc = 0x4835;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4835: L_4835: {
        // ADD A,C
        GBRT_COUNT_NATIVE(402);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4836: L_4836: {
        // LD E,A
        GBRT_COUNT_NATIVE(402);
        ctx->e = ctx->a;
        ctx->pc = 0x4837;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4837: L_4837: {
        // LD D,0xDC
        GBRT_COUNT_NATIVE(402);
        ctx->d = 0xDC;
        ctx->pc = 0x4839;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4839: L_4839: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x483A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483A: L_483A: {
        // AND A
        GBRT_COUNT_NATIVE(402);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x483B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483B: L_483B: {
        // JP NZ,0x48A8
        GBRT_COUNT_NATIVE(402);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48A8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[403] && gb_rom_bank_of(ctx, 0x48A8) == 0x02) goto L_48A8;
            return;
        }
        gbrt_timed_jump(ctx, 0x483E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483E: L_483E: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x483F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483F: L_483F: {
        // INC HL
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4840;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4840: L_4840: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4841;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4841: L_4841: {
        // INC HL
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4842;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4842: L_4842: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(402);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4845: L_4845: {
        // SUB 0x28
        GBRT_COUNT_NATIVE(402);
        gb_sub8(ctx, 0x28);
        ctx->pc = 0x4847;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4847: L_4847: {
        // LD E,A
        GBRT_COUNT_NATIVE(402);
        ctx->e = ctx->a;
        ctx->pc = 0x4848;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4848: L_4848: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(402);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x484B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484B: L_484B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(402);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x484D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484D: L_484D: {
        // LD D,A
        GBRT_COUNT_NATIVE(402);
        ctx->d = ctx->a;
        ctx->pc = 0x484E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484E: L_484E: {
        // LD A,D
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->d;
        ctx->pc = 0x484F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484F: L_484F: {
        // CP B
        GBRT_COUNT_NATIVE(402);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x4850;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4850: L_4850: {
        // JR C,6
        GBRT_COUNT_NATIVE(402);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4858, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[402] && gb_rom_bank_of(ctx, 0x4858) == 0x02) goto L_4858;
            return;
        }
        gbrt_timed_jump(ctx, 0x4852, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4852: L_4852: {
        // JR NZ,84
        GBRT_COUNT_NATIVE(402);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48A8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[403] && gb_rom_bank_of(ctx, 0x48A8) == 0x02) goto L_48A8;
            return;
        }
        gbrt_timed_jump(ctx, 0x4854, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4854: L_4854: {
        // LD A,E
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->e;
        ctx->pc = 0x4855;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4855: L_4855: {
        // CP C
        GBRT_COUNT_NATIVE(402);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4856;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4856: L_4856: {
        // JR NC,80
        GBRT_COUNT_NATIVE(402);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48A8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[403] && gb_rom_bank_of(ctx, 0x48A8) == 0x02) goto L_48A8;
            return;
        }
        gbrt_timed_jump(ctx, 0x4858, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4858: L_4858: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(402);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x485B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485B: L_485B: {
        // CP B
        GBRT_COUNT_NATIVE(402);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x485C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485C: L_485C: {
        // JR C,74
        GBRT_COUNT_NATIVE(402);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48A8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[403] && gb_rom_bank_of(ctx, 0x48A8) == 0x02) goto L_48A8;
            return;
        }
        gbrt_timed_jump(ctx, 0x485E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485E: L_485E: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(402);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4866, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[402] && gb_rom_bank_of(ctx, 0x4866) == 0x02) goto L_4866;
            return;
        }
        gbrt_timed_jump(ctx, 0x4860, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4860: L_4860: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(402);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4863;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4863: L_4863: {
        // CP C
        GBRT_COUNT_NATIVE(402);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4864;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4864: L_4864: {
        // JR C,66
        GBRT_COUNT_NATIVE(402);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48A8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[403] && gb_rom_bank_of(ctx, 0x48A8) == 0x02) goto L_48A8;
            return;
        }
        gbrt_timed_jump(ctx, 0x4866, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4866: L_4866: {
        // LD A,C
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->c;
        ctx->pc = 0x4867;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4867: L_4867: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(402);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x4869;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4869: L_4869: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x486B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486B: L_486B: {
        // LD A,B
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->b;
        ctx->pc = 0x486C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486C: L_486C: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(402);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x486E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486E: L_486E: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4870;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4870: L_4870: {
        // LD A,0x90
        GBRT_COUNT_NATIVE(402);
        ctx->a = 0x90;
        ctx->pc = 0x4872;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4872: L_4872: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4874;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4874: L_4874: {
        // XOR A
        GBRT_COUNT_NATIVE(402);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4875;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4875: L_4875: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4877;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4877: L_4877: {
        // LD A,C
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->c;
        ctx->pc = 0x4878;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4878: L_4878: {
        // ADD A,0x70
        GBRT_COUNT_NATIVE(402);
        gb_add8(ctx, 0x70);
        ctx->pc = 0x487A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487A: L_487A: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x487D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487D: L_487D: {
        // LD A,B
        GBRT_COUNT_NATIVE(402);
        ctx->a = ctx->b;
        ctx->pc = 0x487E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487E: L_487E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(402);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4880;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4880: L_4880: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x4883;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4883: L_4883: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(402);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4885;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4885: L_4885: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(402);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4888;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4888: L_4888: {
        // ADD A,0xD0
        GBRT_COUNT_NATIVE(402);
        gb_add8(ctx, 0xD0);
        ctx->pc = 0x488A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488A: L_488A: {
        // LD E,A
        GBRT_COUNT_NATIVE(402);
        ctx->e = ctx->a;
        ctx->pc = 0x488B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488B: L_488B: {
        // LD D,0xDC
        GBRT_COUNT_NATIVE(402);
        ctx->d = 0xDC;
        ctx->pc = 0x488D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488D: L_488D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(402);
        ctx->a = 0x01;
        ctx->pc = 0x488F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488F: L_488F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4890;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4890: L_4890: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4891;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4891: L_4891: {
        // INC HL
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4892;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4892: L_4892: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4893;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4893: L_4893: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4894;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4894: L_4894: {
        // LD L,A
        GBRT_COUNT_NATIVE(402);
        ctx->l = ctx->a;
        ctx->pc = 0x4895;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4895: L_4895: {
        // INC DE
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4896;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4896: L_4896: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(402);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4897;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4897: L_4897: {
        // LD H,A
        GBRT_COUNT_NATIVE(402);
        ctx->h = ctx->a;
        ctx->pc = 0x4898;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4898: L_4898: {
        // RST 08H
        GBRT_COUNT_NATIVE(402);
        gbrt_timed_rst(ctx, 0x0008, 0x4899);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x48A8: L_48A8: {
        // POP BC
        GBRT_COUNT_NATIVE(403);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x48A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A9: L_48A9: {
        // POP HL
        GBRT_COUNT_NATIVE(403);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x48AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AA: L_48AA: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(403);
        ctx->de = 0x0004;
        ctx->pc = 0x48AD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AD: L_48AD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(403);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x48AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AE: L_48AE: {
        // RET
        GBRT_COUNT_NATIVE(403);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4858(gb_context* ctx) { spawn_window_object(ctx); }
void func_02_4866(gb_context* ctx) { spawn_window_object(ctx); }
void func_02_48a8(gb_context* ctx) { spawn_window_object(ctx); }

// ---------------------------------------------------------------------------
// Region box_script_event: bank 0x02, 60 instruction(s) in 1 routine(s):
//   box_script_event             0x48AF-0x4928  reconstructed
// ---------------------------------------------------------------------------
void func_02_48af(gb_context* ctx) { box_script_event(ctx); }
static void box_script_event(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48AF: L_48AF: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x48B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B1: L_48B1: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B2: L_48B2: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48B3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B3: L_48B3: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x48B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B6: L_48B6: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B7: L_48B7: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48B8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B8: L_48B8: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x48BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BB: L_48BB: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BC: L_48BC: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BD: L_48BD: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x48C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C0: L_48C0: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C1: L_48C1: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C2: L_48C2: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x48C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C4: L_48C4: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(404);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x48C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C6: L_48C6: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C7: L_48C7: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x48C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C9: L_48C9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x48CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CB: L_48CB: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x48CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CD: L_48CD: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x48CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CF: L_48CF: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x48D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D1: L_48D1: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x48D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D3: L_48D3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x48D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D5: L_48D5: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x48D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D7: L_48D7: {
        // XOR A
        GBRT_COUNT_NATIVE(404);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x48D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D8: L_48D8: {
        // LD (0xFFB0),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 16);
        ctx->pc = 0x48DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DB: L_48DB: {
        // LD (0xFFB1),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 16);
        ctx->pc = 0x48DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DE: L_48DE: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(404);
        ctx->a = 0x50;
        ctx->pc = 0x48E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E0: L_48E0: {
        // LD (0xFFB2),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 16);
        ctx->pc = 0x48E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E3: L_48E3: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(404);
        ctx->a = 0x00;
        ctx->pc = 0x48E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E5: L_48E5: {
        // LD (0xFFB3),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 16);
        ctx->pc = 0x48E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E8: L_48E8: {
        // LD A,0xE4
        GBRT_COUNT_NATIVE(404);
        ctx->a = 0xE4;
        ctx->pc = 0x48EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EA: L_48EA: {
        // LD (0xFFB4),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 16);
        ctx->pc = 0x48ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48ED: L_48ED: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(404);
        ctx->a = 0x0A;
        ctx->pc = 0x48EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EF: L_48EF: {
        // LD (0xFFB5),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 16);
        ctx->pc = 0x48F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F2: L_48F2: {
        // XOR A
        GBRT_COUNT_NATIVE(404);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x48F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F3: L_48F3: {
        // LD (0xFFB6),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 16);
        ctx->pc = 0x48F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F6: L_48F6: {
        // LD A,0x0B
        GBRT_COUNT_NATIVE(404);
        ctx->a = 0x0B;
        ctx->pc = 0x48F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F8: L_48F8: {
        // LD (0xFFB7),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 16);
        ctx->pc = 0x48FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FB: L_48FB: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(404);
        gbrt_timed_call(ctx, 0x1A71, 0x48FE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x48FE: L_48FE: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FF: L_48FF: {
        // RET Z
        GBRT_COUNT_NATIVE(404);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4900, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4900: L_4900: {
        // LD A,(0xDF81)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF81, 16);
        ctx->pc = 0x4903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4903: L_4903: {
        // CP 0x05
        GBRT_COUNT_NATIVE(404);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x4905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4905: L_4905: {
        // RET C
        GBRT_COUNT_NATIVE(404);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4906, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4906: L_4906: {
        // LD A,(0xDF75)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF75, 16);
        ctx->pc = 0x4909;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4909: L_4909: {
        // CP 0x05
        GBRT_COUNT_NATIVE(404);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x490B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490B: L_490B: {
        // RET C
        GBRT_COUNT_NATIVE(404);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x490C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490C: L_490C: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x490F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490F: L_490F: {
        // DEC A
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4910;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4910: L_4910: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(404);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x4913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4913: L_4913: {
        // RET NZ
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4914, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4914: L_4914: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(404);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x4917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4917: L_4917: {
        // AND A
        GBRT_COUNT_NATIVE(404);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4918;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4918: L_4918: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(404);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4922, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[404] && gb_rom_bank_of(ctx, 0x4922) == 0x02) goto L_4922;
            return;
        }
        gbrt_timed_jump(ctx, 0x491A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491A: L_491A: {
        // LD HL,0x2D8B
        GBRT_COUNT_NATIVE(404);
        ctx->hl = 0x2D8B;
        ctx->pc = 0x491D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491D: L_491D: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(404);
        gbrt_timed_call(ctx, 0x2D56, 0x4920);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4920: L_4920: {
        // JR 6
        GBRT_COUNT_NATIVE(404);
        gbrt_timed_jump(ctx, 0x4928, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[404] && gb_rom_bank_of(ctx, 0x4928) == 0x02) goto L_4928;
        return;
    }
    case 0x4922: L_4922: {
        // LD HL,0x2D92
        GBRT_COUNT_NATIVE(404);
        ctx->hl = 0x2D92;
        ctx->pc = 0x4925;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4925: L_4925: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(404);
        gbrt_timed_call(ctx, 0x2D56, 0x4928);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4928: L_4928: {
        // RET
        GBRT_COUNT_NATIVE(404);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4922(gb_context* ctx) { box_script_event(ctx); }
void func_02_4928(gb_context* ctx) { box_script_event(ctx); }

// ---------------------------------------------------------------------------
// Region step_mode4_counters: bank 0x02, 36 instruction(s) in 1 routine(s):
//   step_mode4_counters          0x41BB-0x4206  reconstructed
// ---------------------------------------------------------------------------
void func_02_41bb(gb_context* ctx) { step_mode4_counters(ctx); }
static void step_mode4_counters(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x41BB: L_41BB: {
        // LD A,(0xDCF8)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF8, 16);
        ctx->pc = 0x41BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BE: L_41BE: {
        // INC A
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // CP 0x08
        GBRT_COUNT_NATIVE(405);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x41C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(405);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41D0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[405] && gb_rom_bank_of(ctx, 0x41D0) == 0x02) goto L_41D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x41C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // LD A,(0xDCF7)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF7, 16);
        ctx->pc = 0x41C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C6: L_41C6: {
        // INC A
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C7: L_41C7: {
        // CP 0x03
        GBRT_COUNT_NATIVE(405);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x41C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C9: L_41C9: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(405);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[405] && gb_rom_bank_of(ctx, 0x41CC) == 0x02) goto L_41CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x41CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CB: L_41CB: {
        // XOR A
        GBRT_COUNT_NATIVE(405);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x41CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CC: L_41CC: {
        // LD (0xDCF7),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCF7, ctx->a, 16);
        ctx->pc = 0x41CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CF: L_41CF: {
        // XOR A
        GBRT_COUNT_NATIVE(405);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x41D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D0: L_41D0: {
        // LD (0xDCF8),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCF8, ctx->a, 16);
        ctx->pc = 0x41D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D3: L_41D3: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x41D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D6: L_41D6: {
        // INC A
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x41D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D7: L_41D7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(405);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x41D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D9: L_41D9: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x41DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DC: L_41DC: {
        // RET NZ
        GBRT_COUNT_NATIVE(405);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DD: L_41DD: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x41E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E0: L_41E0: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(405);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x41E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E2: L_41E2: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x41E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E5: L_41E5: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x41E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E8: L_41E8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(405);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x41EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x41ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41ED: L_41ED: {
        // LD A,(0xC2FB)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FB, 16);
        ctx->pc = 0x41F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F0: L_41F0: {
        // LD L,A
        GBRT_COUNT_NATIVE(405);
        ctx->l = ctx->a;
        ctx->pc = 0x41F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // LD A,(0xC2FC)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FC, 16);
        ctx->pc = 0x41F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // LD H,A
        GBRT_COUNT_NATIVE(405);
        ctx->h = ctx->a;
        ctx->pc = 0x41F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F5: L_41F5: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x41F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F8: L_41F8: {
        // CP H
        GBRT_COUNT_NATIVE(405);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x41F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F9: L_41F9: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(405);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4206, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[405] && gb_rom_bank_of(ctx, 0x4206) == 0x02) goto L_4206;
            return;
        }
        gbrt_timed_jump(ctx, 0x41FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FB: L_41FB: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(405);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x41FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FE: L_41FE: {
        // CP L
        GBRT_COUNT_NATIVE(405);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x41FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FF: L_41FF: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(405);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4206, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[405] && gb_rom_bank_of(ctx, 0x4206) == 0x02) goto L_4206;
            return;
        }
        gbrt_timed_jump(ctx, 0x4201, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4201: L_4201: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(405);
        ctx->a = 0x01;
        ctx->pc = 0x4203;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4203: L_4203: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(405);
        gb_timed_fast_write8(ctx, 0xDCEB, ctx->a, 16);
        ctx->pc = 0x4206;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4206: L_4206: {
        // RET
        GBRT_COUNT_NATIVE(405);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_41cc(gb_context* ctx) { step_mode4_counters(ctx); }
void func_02_41d0(gb_context* ctx) { step_mode4_counters(ctx); }
void func_02_4206(gb_context* ctx) { step_mode4_counters(ctx); }

// ---------------------------------------------------------------------------
// Region upload_map_buffer: bank 0x02, 8 instruction(s) in 1 routine(s):
//   upload_map_buffer            0x4207-0x4215  exact
// ---------------------------------------------------------------------------
void func_02_4207(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4207: L_4207: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(406);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4209: L_4209: {
        // PUSH AF
        GBRT_COUNT_NATIVE(406);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x420A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420A: L_420A: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(406);
        ctx->hl = 0xC835;
        ctx->pc = 0x420D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420D: L_420D: {
        // CALL 0x4216
        GBRT_COUNT_NATIVE(406);
        gbrt_timed_call(ctx, 0x4216, 0x4210);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[407] && gb_rom_bank_of(ctx, 0x4216) == 0x02) return func_02_4216(ctx);
        return;
    }
    case 0x4210: L_4210: {
        // POP AF
        GBRT_COUNT_NATIVE(406);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4211: L_4211: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(406);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4213;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4213: L_4213: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(406);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4215;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4215: L_4215: {
        // RET
        GBRT_COUNT_NATIVE(406);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region upload_bg_map_rows: bank 0x02, 158 instruction(s) in 1 routine(s):
//   upload_bg_map_rows           0x4216-0x42C6  reconstructed
// ---------------------------------------------------------------------------
void func_02_4216(gb_context* ctx) { upload_bg_map_rows(ctx); }
static void upload_bg_map_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4216: L_4216: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(407);
        ctx->de = 0x9800;
        ctx->pc = 0x4219;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4219: L_4219: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(407);
        ctx->b = 0x10;
        ctx->pc = 0x421B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421B: L_421B: {
        // PUSH DE
        GBRT_COUNT_NATIVE(407);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x421C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421C: L_421C: {
        // XOR A
        GBRT_COUNT_NATIVE(407);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x421D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421D: L_421D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x421F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421F: L_421F: {
        // PUSH BC
        GBRT_COUNT_NATIVE(407);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4220: L_4220: {
        // LD BC,0x0341
        GBRT_COUNT_NATIVE(407);
        ctx->bc = 0x0341;
        ctx->pc = 0x4223;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4223: L_4223: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4224;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4224: L_4224: {
        // AND B
        GBRT_COUNT_NATIVE(407);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4225: L_4225: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(407);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4223, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[407] && gb_rom_bank_of(ctx, 0x4223) == 0x02) goto L_4223;
            return;
        }
        gbrt_timed_jump(ctx, 0x4227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4227: L_4227: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4228: L_4228: {
        // AND B
        GBRT_COUNT_NATIVE(407);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4229: L_4229: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(407);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4227, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[407] && gb_rom_bank_of(ctx, 0x4227) == 0x02) goto L_4227;
            return;
        }
        gbrt_timed_jump(ctx, 0x422B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422C: L_422C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x422D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422D: L_422D: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x422E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422E: L_422E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422F: L_422F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4230;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4230: L_4230: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4231;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4231: L_4231: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4232: L_4232: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4233: L_4233: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4234;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4234: L_4234: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4235: L_4235: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4236: L_4236: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4238: L_4238: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4239: L_4239: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x423A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423B: L_423B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423C: L_423C: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x423D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423D: L_423D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4240;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4240: L_4240: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4241;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4243;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4243: L_4243: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4249: L_4249: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424A: L_424A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424B: L_424B: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x424C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424C: L_424C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424D: L_424D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424E: L_424E: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x424F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424F: L_424F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4251;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4251: L_4251: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4252;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4252: L_4252: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4253;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4253: L_4253: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4254;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4254: L_4254: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4255;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4257;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4257: L_4257: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4258;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4258: L_4258: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4259;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x425A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425A: L_425A: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x425B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425B: L_425B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x425C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425C: L_425C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x425D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x425E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425E: L_425E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x425F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4260;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4260: L_4260: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4261;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4261: L_4261: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4262;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4262: L_4262: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4264;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4264: L_4264: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4265: L_4265: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4266;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4266: L_4266: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4267;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4267: L_4267: {
        // POP BC
        GBRT_COUNT_NATIVE(407);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // POP DE
        GBRT_COUNT_NATIVE(407);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4269: L_4269: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(407);
        ctx->a = 0x01;
        ctx->pc = 0x426B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x426D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426D: L_426D: {
        // PUSH BC
        GBRT_COUNT_NATIVE(407);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x426E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426E: L_426E: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(407);
        ctx->b = 0x03;
        ctx->pc = 0x4270;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4270: L_4270: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(407);
        ctx->c = 0x41;
        ctx->pc = 0x4272;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4272: L_4272: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4273;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // AND B
        GBRT_COUNT_NATIVE(407);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4274;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4274: L_4274: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(407);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4272, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[407] && gb_rom_bank_of(ctx, 0x4272) == 0x02) goto L_4272;
            return;
        }
        gbrt_timed_jump(ctx, 0x4276, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4277;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4277: L_4277: {
        // AND B
        GBRT_COUNT_NATIVE(407);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4278;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(407);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4276, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[407] && gb_rom_bank_of(ctx, 0x4276) == 0x02) goto L_4276;
            return;
        }
        gbrt_timed_jump(ctx, 0x427A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x427B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427B: L_427B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x427C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427C: L_427C: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x427D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427D: L_427D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x427E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427E: L_427E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x427F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427F: L_427F: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4280;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4280: L_4280: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4281: L_4281: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4282: L_4282: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4283;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4283: L_4283: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4285: L_4285: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4287;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4287: L_4287: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4288;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4288: L_4288: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4289;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4289: L_4289: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428A: L_428A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428B: L_428B: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x428C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428C: L_428C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428D: L_428D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428E: L_428E: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x428F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428F: L_428F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4290;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4290: L_4290: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4291;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4291: L_4291: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4292;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4292: L_4292: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4293: L_4293: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4294: L_4294: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4295;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4295: L_4295: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4296;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4296: L_4296: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4297;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4297: L_4297: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4298;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4298: L_4298: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4299: L_4299: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x429A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429A: L_429A: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x429B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429B: L_429B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x429C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429C: L_429C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x429D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429D: L_429D: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x429E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429E: L_429E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x429F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429F: L_429F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A0: L_42A0: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A1: L_42A1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A2: L_42A2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A3: L_42A3: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A4: L_42A4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A5: L_42A5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A6: L_42A6: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A7: L_42A7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A8: L_42A8: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A9: L_42A9: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AA: L_42AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AB: L_42AB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AC: L_42AC: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AD: L_42AD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AE: L_42AE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AF: L_42AF: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B0: L_42B0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B1: L_42B1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B2: L_42B2: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B3: L_42B3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(407);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B4: L_42B4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B5: L_42B5: {
        // INC E
        GBRT_COUNT_NATIVE(407);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x42B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B6: L_42B6: {
        // POP BC
        GBRT_COUNT_NATIVE(407);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x42B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B7: L_42B7: {
        // LD A,E
        GBRT_COUNT_NATIVE(407);
        ctx->a = ctx->e;
        ctx->pc = 0x42B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B8: L_42B8: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(407);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x42BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BA: L_42BA: {
        // LD E,A
        GBRT_COUNT_NATIVE(407);
        ctx->e = ctx->a;
        ctx->pc = 0x42BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BB: L_42BB: {
        // LD A,D
        GBRT_COUNT_NATIVE(407);
        ctx->a = ctx->d;
        ctx->pc = 0x42BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BC: L_42BC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(407);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x42BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BE: L_42BE: {
        // LD D,A
        GBRT_COUNT_NATIVE(407);
        ctx->d = ctx->a;
        ctx->pc = 0x42BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BF: L_42BF: {
        // DEC B
        GBRT_COUNT_NATIVE(407);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x42C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C0: L_42C0: {
        // JP NZ,0x421B
        GBRT_COUNT_NATIVE(407);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x421B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[407] && gb_rom_bank_of(ctx, 0x421B) == 0x02) goto L_421B;
            return;
        }
        gbrt_timed_jump(ctx, 0x42C3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C3: L_42C3: {
        // XOR A
        GBRT_COUNT_NATIVE(407);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x42C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C4: L_42C4: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(407);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x42C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C6: L_42C6: {
        // RET
        GBRT_COUNT_NATIVE(407);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_421b(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4223(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4227(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4272(gb_context* ctx) { upload_bg_map_rows(ctx); }
void func_02_4276(gb_context* ctx) { upload_bg_map_rows(ctx); }

// ---------------------------------------------------------------------------
// Region level_frame_step: bank 0x02, 53 instruction(s) in 1 routine(s):
//   level_frame_step             0x40BE-0x413B  reconstructed
// ---------------------------------------------------------------------------
void func_02_40be(gb_context* ctx) { level_frame_step(ctx); }
static void level_frame_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x40BE: L_40BE: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x14A1, 0x40C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x40C1: L_40C1: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x0B3B, 0x40C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x40C4: L_40C4: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x40C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C6: L_40C6: {
        // INC A
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x40C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C7: L_40C7: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x40C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C9: L_40C9: {
        // CALL 0x41BB
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x41BB, 0x40CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[405] && gb_rom_bank_of(ctx, 0x41BB) == 0x02) return func_02_41bb(ctx);
        return;
    }
    case 0x40CC: L_40CC: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x40CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CF: L_40CF: {
        // AND A
        GBRT_COUNT_NATIVE(408);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x40D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D0: L_40D0: {
        // JP NZ,0x4132
        GBRT_COUNT_NATIVE(408);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4132, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[408] && gb_rom_bank_of(ctx, 0x4132) == 0x02) goto L_4132;
            return;
        }
        gbrt_timed_jump(ctx, 0x40D3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D3: L_40D3: {
        // CALL 0x44BD
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x44BD, 0x40D6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[391] && gb_rom_bank_of(ctx, 0x44BD) == 0x02) return func_02_44bd(ctx);
        return;
    }
    case 0x40D6: L_40D6: {
        // CALL 0x42C7
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x42C7, 0x40D9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[414] && gb_rom_bank_of(ctx, 0x42C7) == 0x02) return func_02_42c7(ctx);
        return;
    }
    case 0x40D9: L_40D9: {
        // CALL 0x4207
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x4207, 0x40DC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[406] && gb_rom_bank_of(ctx, 0x4207) == 0x02) return func_02_4207(ctx);
        return;
    }
    case 0x40DC: L_40DC: {
        // RST 08H
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_rst(ctx, 0x0008, 0x40DD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x40E0: L_40E0: {
        // CALL 0x413C
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x413C, 0x40E3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[409] && gb_rom_bank_of(ctx, 0x413C) == 0x02) return func_02_413c(ctx);
        return;
    }
    case 0x40E3: L_40E3: {
        // RST 08H
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_rst(ctx, 0x0008, 0x40E4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x40EB: L_40EB: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x40EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EE: L_40EE: {
        // LD C,A
        GBRT_COUNT_NATIVE(408);
        ctx->c = ctx->a;
        ctx->pc = 0x40EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EF: L_40EF: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x40F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F1: L_40F1: {
        // LD (0xDE79),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xDE79, ctx->a, 16);
        ctx->pc = 0x40F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F4: L_40F4: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x40F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F7: L_40F7: {
        // LD C,A
        GBRT_COUNT_NATIVE(408);
        ctx->c = ctx->a;
        ctx->pc = 0x40F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F8: L_40F8: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x40FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FA: L_40FA: {
        // LD (0xDE78),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xDE78, ctx->a, 16);
        ctx->pc = 0x40FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FD: L_40FD: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(408);
        ctx->hl = 0xC000;
        ctx->pc = 0x4100;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4100: L_4100: {
        // LD A,L
        GBRT_COUNT_NATIVE(408);
        ctx->a = ctx->l;
        ctx->pc = 0x4101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4101: L_4101: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x4103;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4103: L_4103: {
        // LD A,H
        GBRT_COUNT_NATIVE(408);
        ctx->a = ctx->h;
        ctx->pc = 0x4104;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4104: L_4104: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x4106;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4106: L_4106: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x4108;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4108: L_4108: {
        // PUSH AF
        GBRT_COUNT_NATIVE(408);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4109;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4109: L_4109: {
        // CALL 0x155C
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x155C, 0x410C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[3] && gb_rom_bank_of(ctx, 0x155C) == 0x00) return dorvex_stage_actor_frame(ctx);
        return;
    }
    case 0x410C: L_410C: {
        // CALL 0x178F
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x178F, 0x410F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[4] && gb_rom_bank_of(ctx, 0x178F) == 0x00) return func_178f(ctx);
        return;
    }
    case 0x410F: L_410F: {
        // CALL 0x1A0B
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x1A0B, 0x4112);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A0B) == 0x00) return func_1a0b(ctx);
        return;
    }
    case 0x4112: L_4112: {
        // POP AF
        GBRT_COUNT_NATIVE(408);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4113;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4113: L_4113: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x4115;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4115: L_4115: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(408);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4118;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x4118) != 0x02) return;
        [[fallthrough]];
    }
    case 0x4118: L_4118: {
        // CALL 0x4640
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x4640, 0x411B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[395] && gb_rom_bank_of(ctx, 0x4640) == 0x02) return func_02_4640(ctx);
        return;
    }
    case 0x411B: L_411B: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x1548, 0x411E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x411E: L_411E: {
        // CALL 0x2A19
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x2A19, 0x4121);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[250] && gb_rom_bank_of(ctx, 0x2A19) == 0x00) return func_2a19(ctx);
        return;
    }
    case 0x4121: L_4121: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x4124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4124: L_4124: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(408);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4126;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4126: L_4126: {
        // JR Z,14
        GBRT_COUNT_NATIVE(408);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4136, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[408] && gb_rom_bank_of(ctx, 0x4136) == 0x02) goto L_4136;
            return;
        }
        gbrt_timed_jump(ctx, 0x4128, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4128: L_4128: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(408);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x412B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412B: L_412B: {
        // AND A
        GBRT_COUNT_NATIVE(408);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x412C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412C: L_412C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(408);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4132, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[408] && gb_rom_bank_of(ctx, 0x4132) == 0x02) goto L_4132;
            return;
        }
        gbrt_timed_jump(ctx, 0x412E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412E: L_412E: {
        // CALL 0x44B5
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x44B5, 0x4131);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[390] && gb_rom_bank_of(ctx, 0x44B5) == 0x02) return func_02_44b5(ctx);
        return;
    }
    case 0x4131: L_4131: {
        // RET
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4132: L_4132: {
        // CALL 0x2A97
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_call(ctx, 0x2A97, 0x4135);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[251] && gb_rom_bank_of(ctx, 0x2A97) == 0x00) return func_2a97(ctx);
        return;
    }
    case 0x4135: L_4135: {
        // RET
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4136: L_4136: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(408);
        ctx->a = 0x01;
        ctx->pc = 0x4138;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4138: L_4138: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(408);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x413B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413B: L_413B: {
        // RET
        GBRT_COUNT_NATIVE(408);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4132(gb_context* ctx) { level_frame_step(ctx); }
void func_02_4136(gb_context* ctx) { level_frame_step(ctx); }

// ---------------------------------------------------------------------------
// Region mode4_player_step: bank 0x02, 45 instruction(s) in 2 routine(s):
//   mode4_player_step            0x413C-0x4152  reconstructed
//   mode4_player_step_after_move 0x4156-0x418E  reconstructed
// ---------------------------------------------------------------------------
void func_02_413c(gb_context* ctx) { mode4_player_step(ctx); }
static void mode4_player_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x413C: L_413C: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(409);
        ctx->a = 0x02;
        ctx->pc = 0x413E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413E: L_413E: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(409);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x4140;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4140: L_4140: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(409);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x4142;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4142: L_4142: {
        // CALL 0x6A64
        GBRT_COUNT_NATIVE(409);
        gbrt_timed_call(ctx, 0x6A64, 0x4145);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[500] && gb_rom_bank_of(ctx, 0x6A64) == 0x02) return func_02_6a64(ctx);
        return;
    }
    case 0x4145: L_4145: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(409);
        ctx->a = 0x00;
        ctx->pc = 0x4147;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4147: L_4147: {
        // NOP
        GBRT_COUNT_NATIVE(409);
        ctx->pc = 0x4148;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4148: L_4148: {
        // LD (0xDF8B),A
        GBRT_COUNT_NATIVE(409);
        gb_timed_fast_write8(ctx, 0xDF8B, ctx->a, 16);
        ctx->pc = 0x414B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414B: L_414B: {
        // CALL 0x418F
        GBRT_COUNT_NATIVE(409);
        gbrt_timed_call(ctx, 0x418F, 0x414E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[411] && gb_rom_bank_of(ctx, 0x418F) == 0x02) return func_02_418f(ctx);
        return;
    }
    case 0x414E: L_414E: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(409);
        ctx->a = 0x04;
        ctx->pc = 0x4150;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4150: L_4150: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(409);
        gb_timed_fast_write8(ctx, 0xFFF5, ctx->a, 12);
        ctx->pc = 0x4152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4152: L_4152: {
        // RST 08H
        GBRT_COUNT_NATIVE(409);
        gbrt_timed_rst(ctx, 0x0008, 0x4153);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4158: L_4158: {
        // CP 0x40
        GBRT_COUNT_NATIVE(410);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x415A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415A: L_415A: {
        // JR C,7
        GBRT_COUNT_NATIVE(410);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4163, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[410] && gb_rom_bank_of(ctx, 0x4163) == 0x02) goto L_4163;
            return;
        }
        gbrt_timed_jump(ctx, 0x415C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415C: L_415C: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(410);
        ctx->a = 0x40;
        ctx->pc = 0x415E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415E: L_415E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(410);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4160;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4160: L_4160: {
        // XOR A
        GBRT_COUNT_NATIVE(410);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4161;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4161: L_4161: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(410);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4163;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4163: L_4163: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(410);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x4166;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4166: L_4166: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(410);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4168;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4168: L_4168: {
        // LD L,A
        GBRT_COUNT_NATIVE(410);
        ctx->l = ctx->a;
        ctx->pc = 0x4169;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4169: L_4169: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(410);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x416C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416C: L_416C: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(410);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x416E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416E: L_416E: {
        // LD H,A
        GBRT_COUNT_NATIVE(410);
        ctx->h = ctx->a;
        ctx->pc = 0x416F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416F: L_416F: {
        // LD DE,0xD5C3
        GBRT_COUNT_NATIVE(410);
        ctx->de = 0xD5C3;
        ctx->pc = 0x4172;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4172: L_4172: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(410);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4173;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4173: L_4173: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(410);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4174: L_4174: {
        // AND A
        GBRT_COUNT_NATIVE(410);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4175: L_4175: {
        // RET Z
        GBRT_COUNT_NATIVE(410);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4176, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4176: L_4176: {
        // LD E,A
        GBRT_COUNT_NATIVE(410);
        ctx->e = ctx->a;
        ctx->pc = 0x4177;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4177: L_4177: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(410);
        ctx->d = 0x00;
        ctx->pc = 0x4179;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4179: L_4179: {
        // LD HL,0x44B9
        GBRT_COUNT_NATIVE(410);
        ctx->hl = 0x44B9;
        ctx->pc = 0x417C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417C: L_417C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(410);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x417D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417D: L_417D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(410);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x417F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417F: L_417F: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(410);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x4180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4180: L_4180: {
        // JR NC,2
        GBRT_COUNT_NATIVE(410);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4184, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[410] && gb_rom_bank_of(ctx, 0x4184) == 0x02) goto L_4184;
            return;
        }
        gbrt_timed_jump(ctx, 0x4182, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4182: L_4182: {
        // CPL
        GBRT_COUNT_NATIVE(410);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x4183;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4183: L_4183: {
        // INC A
        GBRT_COUNT_NATIVE(410);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4184;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4184: L_4184: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(410);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x4186;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4186: L_4186: {
        // RET NC
        GBRT_COUNT_NATIVE(410);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4187, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4187: L_4187: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(410);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4189;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4189: L_4189: {
        // AND A
        GBRT_COUNT_NATIVE(410);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x418A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418A: L_418A: {
        // RET NZ
        GBRT_COUNT_NATIVE(410);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x418B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418B: L_418B: {
        // CALL 0x4614
        GBRT_COUNT_NATIVE(410);
        gbrt_timed_call(ctx, 0x4614, 0x418E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[394] && gb_rom_bank_of(ctx, 0x4614) == 0x02) return func_02_4614(ctx);
        return;
    }
    case 0x418E: L_418E: {
        // RET
        GBRT_COUNT_NATIVE(410);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4158(gb_context* ctx) { mode4_player_step(ctx); }
void func_02_4163(gb_context* ctx) { mode4_player_step(ctx); }
void func_02_4184(gb_context* ctx) { mode4_player_step(ctx); }

// ---------------------------------------------------------------------------
// Region clamp_object_x: bank 0x02, 22 instruction(s) in 1 routine(s):
//   clamp_object_x               0x418F-0x41BA  reconstructed
// ---------------------------------------------------------------------------
void func_02_418f(gb_context* ctx) { clamp_object_x(ctx); }
static void clamp_object_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x418F: L_418F: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(411);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4191;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4191: L_4191: {
        // CP 0x38
        GBRT_COUNT_NATIVE(411);
        gb_cp8(ctx, 0x38);
        ctx->pc = 0x4193;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4193: L_4193: {
        // JR NC,4
        GBRT_COUNT_NATIVE(411);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4199, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[411] && gb_rom_bank_of(ctx, 0x4199) == 0x02) goto L_4199;
            return;
        }
        gbrt_timed_jump(ctx, 0x4195, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4195: L_4195: {
        // LD A,0x38
        GBRT_COUNT_NATIVE(411);
        ctx->a = 0x38;
        ctx->pc = 0x4197;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4197: L_4197: {
        // JR 6
        GBRT_COUNT_NATIVE(411);
        gbrt_timed_jump(ctx, 0x419F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[411] && gb_rom_bank_of(ctx, 0x419F) == 0x02) goto L_419F;
        return;
    }
    case 0x4199: L_4199: {
        // CP 0x68
        GBRT_COUNT_NATIVE(411);
        gb_cp8(ctx, 0x68);
        ctx->pc = 0x419B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419B: L_419B: {
        // JR C,7
        GBRT_COUNT_NATIVE(411);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x41A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[411] && gb_rom_bank_of(ctx, 0x41A4) == 0x02) goto L_41A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x419D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419D: L_419D: {
        // LD A,0x67
        GBRT_COUNT_NATIVE(411);
        ctx->a = 0x67;
        ctx->pc = 0x419F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419F: L_419F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(411);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x41A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A1: L_41A1: {
        // XOR A
        GBRT_COUNT_NATIVE(411);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x41A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A2: L_41A2: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(411);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x41A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A4: L_41A4: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(411);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x41A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A6: L_41A6: {
        // CP 0x34
        GBRT_COUNT_NATIVE(411);
        gb_cp8(ctx, 0x34);
        ctx->pc = 0x41A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A8: L_41A8: {
        // JP C,0x41AE
        GBRT_COUNT_NATIVE(411);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x41AE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[411] && gb_rom_bank_of(ctx, 0x41AE) == 0x02) goto L_41AE;
            return;
        }
        gbrt_timed_jump(ctx, 0x41AB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AB: L_41AB: {
        // CP 0x64
        GBRT_COUNT_NATIVE(411);
        gb_cp8(ctx, 0x64);
        ctx->pc = 0x41AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AD: L_41AD: {
        // RET C
        GBRT_COUNT_NATIVE(411);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AE: L_41AE: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(411);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x41B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B1: L_41B1: {
        // CP 0x14
        GBRT_COUNT_NATIVE(411);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x41B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B3: L_41B3: {
        // JR C,2
        GBRT_COUNT_NATIVE(411);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x41B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[411] && gb_rom_bank_of(ctx, 0x41B7) == 0x02) goto L_41B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x41B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B5: L_41B5: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(411);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x41B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B7: L_41B7: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(411);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x41BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BA: L_41BA: {
        // RET
        GBRT_COUNT_NATIVE(411);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4199(gb_context* ctx) { clamp_object_x(ctx); }
void func_02_419f(gb_context* ctx) { clamp_object_x(ctx); }
void func_02_41a4(gb_context* ctx) { clamp_object_x(ctx); }
void func_02_41ae(gb_context* ctx) { clamp_object_x(ctx); }
void func_02_41b7(gb_context* ctx) { clamp_object_x(ctx); }

// ---------------------------------------------------------------------------
// Region setup_game_mode_4: bank 0x02, 68 instruction(s) in 1 routine(s):
//   setup_game_mode_4            0x4000-0x40A9  reconstructed
// ---------------------------------------------------------------------------
void func_02_4000(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4000: L_4000: {
        // CALL 0x0185
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x0185, 0x4003);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[32] && gb_rom_bank_of(ctx, 0x0185) == 0x00) return func_0185(ctx);
        return;
    }
    case 0x4003: L_4003: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x04;
        ctx->pc = 0x4005;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4005: L_4005: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x4008;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4008: L_4008: {
        // CALL 0x019C
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x019C, 0x400B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[86] && gb_rom_bank_of(ctx, 0x019C) == 0x00) return func_019c(ctx);
        return;
    }
    case 0x400B: L_400B: {
        // LD HL,0x57F8
        GBRT_COUNT_NATIVE(412);
        ctx->hl = 0x57F8;
        ctx->pc = 0x400E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x400E: L_400E: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(412);
        ctx->b = 0x13;
        ctx->pc = 0x4010;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4010: L_4010: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(412);
        ctx->c = 0x40;
        ctx->pc = 0x4012;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4012: L_4012: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(412);
        ctx->de = 0xD020;
        ctx->pc = 0x4015;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4015: L_4015: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x196B, 0x4018);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x4018: L_4018: {
        // LD HL,0x5138
        GBRT_COUNT_NATIVE(412);
        ctx->hl = 0x5138;
        ctx->pc = 0x401B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401B: L_401B: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(412);
        ctx->b = 0x13;
        ctx->pc = 0x401D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401D: L_401D: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(412);
        ctx->c = 0x40;
        ctx->pc = 0x401F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x401F: L_401F: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(412);
        ctx->de = 0xD060;
        ctx->pc = 0x4022;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4022: L_4022: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x1997, 0x4025);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x4025: L_4025: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x00;
        ctx->pc = 0x4027;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4027: L_4027: {
        // LD (0xC4A7),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xC4A7, ctx->a, 16);
        ctx->pc = 0x402A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x402A: L_402A: {
        // LD HL,0x020C
        GBRT_COUNT_NATIVE(412);
        ctx->hl = 0x020C;
        ctx->pc = 0x402D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x402D: L_402D: {
        // CALL 0x225E
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x225E, 0x4030);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[35] && gb_rom_bank_of(ctx, 0x225E) == 0x00) return func_225e(ctx);
        return;
    }
    case 0x4030: L_4030: {
        // XOR A
        GBRT_COUNT_NATIVE(412);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4031: L_4031: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCEB, ctx->a, 16);
        ctx->pc = 0x4034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4034: L_4034: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x4037;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4037: L_4037: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x04;
        ctx->pc = 0x4039;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4039: L_4039: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x403C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403C: L_403C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x00;
        ctx->pc = 0x403E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x403E: L_403E: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x4041;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4041: L_4041: {
        // LD (0xDCEC),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCEC, ctx->a, 16);
        ctx->pc = 0x4044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4044: L_4044: {
        // LD (0xDCF0),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCF0, ctx->a, 16);
        ctx->pc = 0x4047;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4047: L_4047: {
        // LD (0xDCF1),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCF1, ctx->a, 16);
        ctx->pc = 0x404A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x404A: L_404A: {
        // LD (0xDCF7),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCF7, ctx->a, 16);
        ctx->pc = 0x404D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x404D: L_404D: {
        // LD (0xDCF8),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xDCF8, ctx->a, 16);
        ctx->pc = 0x4050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4050: L_4050: {
        // CALL 0x42C7
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x42C7, 0x4053);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[414] && gb_rom_bank_of(ctx, 0x42C7) == 0x02) return func_02_42c7(ctx);
        return;
    }
    case 0x4053: L_4053: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x50;
        ctx->pc = 0x4055;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4055: L_4055: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x4057;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4057: L_4057: {
        // XOR A
        GBRT_COUNT_NATIVE(412);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4058;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4058: L_4058: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x405A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405A: L_405A: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x40;
        ctx->pc = 0x405C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405C: L_405C: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x405E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405E: L_405E: {
        // XOR A
        GBRT_COUNT_NATIVE(412);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x405F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x405F: L_405F: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x4061;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4061: L_4061: {
        // RST 08H
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_rst(ctx, 0x0008, 0x4062);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4068: L_4068: {
        // LD DE,0xCB05
        GBRT_COUNT_NATIVE(412);
        ctx->de = 0xCB05;
        ctx->pc = 0x406B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406B: L_406B: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(412);
        ctx->c = 0x02;
        ctx->pc = 0x406D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x406D: L_406D: {
        // CALL 0x40AA
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x40AA, 0x4070);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[413] && gb_rom_bank_of(ctx, 0x40AA) == 0x02) return func_02_40aa(ctx);
        return;
    }
    case 0x4070: L_4070: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x02;
        ctx->pc = 0x4072;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4072: L_4072: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4074;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4074: L_4074: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(412);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4076;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4076: L_4076: {
        // LD HL,0xC849
        GBRT_COUNT_NATIVE(412);
        ctx->hl = 0xC849;
        ctx->pc = 0x4079;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4079: L_4079: {
        // LD DE,0xD260
        GBRT_COUNT_NATIVE(412);
        ctx->de = 0xD260;
        ctx->pc = 0x407C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x407C: L_407C: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(412);
        ctx->b = 0x14;
        ctx->pc = 0x407E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x407E: L_407E: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(412);
        ctx->c = 0x02;
        ctx->pc = 0x4080;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4080: L_4080: {
        // CALL 0x40AA
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x40AA, 0x4083);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[413] && gb_rom_bank_of(ctx, 0x40AA) == 0x02) return func_02_40aa(ctx);
        return;
    }
    case 0x4083: L_4083: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x01;
        ctx->pc = 0x4085;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4085: L_4085: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4087;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4087: L_4087: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(412);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4089: L_4089: {
        // RST 08H
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_rst(ctx, 0x0008, 0x408A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4090: L_4090: {
        // CALL 0x469A
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x469A, 0x4093);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[396] && gb_rom_bank_of(ctx, 0x469A) == 0x02) return func_02_469a(ctx);
        return;
    }
    case 0x4093: L_4093: {
        // LD HL,0x40BE
        GBRT_COUNT_NATIVE(412);
        ctx->hl = 0x40BE;
        ctx->pc = 0x4096;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4096: L_4096: {
        // LD A,L
        GBRT_COUNT_NATIVE(412);
        ctx->a = ctx->l;
        ctx->pc = 0x4097;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4097: L_4097: {
        // LD (0xC4AE),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xC4AE, ctx->a, 16);
        ctx->pc = 0x409A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409A: L_409A: {
        // LD A,H
        GBRT_COUNT_NATIVE(412);
        ctx->a = ctx->h;
        ctx->pc = 0x409B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409B: L_409B: {
        // LD (0xC4AF),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xC4AF, ctx->a, 16);
        ctx->pc = 0x409E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409E: L_409E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(412);
        ctx->a = 0x02;
        ctx->pc = 0x40A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A0: L_40A0: {
        // LD (0xC4B0),A
        GBRT_COUNT_NATIVE(412);
        gb_timed_fast_write8(ctx, 0xC4B0, ctx->a, 16);
        ctx->pc = 0x40A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A3: L_40A3: {
        // CALL 0x18F2
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x18F2, 0x40A6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[113] && gb_rom_bank_of(ctx, 0x18F2) == 0x00) return func_18f2(ctx);
        return;
    }
    case 0x40A6: L_40A6: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_call(ctx, 0x1474, 0x40A9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x40A9: L_40A9: {
        // RET
        GBRT_COUNT_NATIVE(412);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region copy_buffer_half_rows: bank 0x02, 15 instruction(s) in 1 routine(s):
//   copy_buffer_half_rows        0x40AA-0x40BD  reconstructed
// ---------------------------------------------------------------------------
void func_02_40aa(gb_context* ctx) { copy_buffer_half_rows(ctx); }
static void copy_buffer_half_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x40AA: L_40AA: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(413);
        ctx->b = 0x14;
        ctx->pc = 0x40AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AC: L_40AC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(413);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x40AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AD: L_40AD: {
        // INC DE
        GBRT_COUNT_NATIVE(413);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x40AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AE: L_40AE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(413);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AF: L_40AF: {
        // DEC B
        GBRT_COUNT_NATIVE(413);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x40B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B0: L_40B0: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(413);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x40AC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[413] && gb_rom_bank_of(ctx, 0x40AC) == 0x02) goto L_40AC;
            return;
        }
        gbrt_timed_jump(ctx, 0x40B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B2: L_40B2: {
        // LD A,L
        GBRT_COUNT_NATIVE(413);
        ctx->a = ctx->l;
        ctx->pc = 0x40B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B3: L_40B3: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(413);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x40B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B5: L_40B5: {
        // LD L,A
        GBRT_COUNT_NATIVE(413);
        ctx->l = ctx->a;
        ctx->pc = 0x40B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B6: L_40B6: {
        // LD A,H
        GBRT_COUNT_NATIVE(413);
        ctx->a = ctx->h;
        ctx->pc = 0x40B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B7: L_40B7: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(413);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x40B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B9: L_40B9: {
        // LD H,A
        GBRT_COUNT_NATIVE(413);
        ctx->h = ctx->a;
        ctx->pc = 0x40BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BA: L_40BA: {
        // DEC C
        GBRT_COUNT_NATIVE(413);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x40BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BB: L_40BB: {
        // JR NZ,-19
        GBRT_COUNT_NATIVE(413);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x40AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[413] && gb_rom_bank_of(ctx, 0x40AA) == 0x02) goto L_40AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x40BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BD: L_40BD: {
        // RET
        GBRT_COUNT_NATIVE(413);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_40ac(gb_context* ctx) { copy_buffer_half_rows(ctx); }

// ---------------------------------------------------------------------------
// Region build_mode4_view: bank 0x02, 210 instruction(s) in 2 routine(s):
//   build_mode4_view             0x42C7-0x4431  reconstructed
//   copy_block_to_map_buffer     0x4456-0x446A  reconstructed
// ---------------------------------------------------------------------------
void func_02_42c7(gb_context* ctx) { build_mode4_view(ctx); }
static void build_mode4_view(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x42C7: L_42C7: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x42CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CA: L_42CA: {
        // LD C,A
        GBRT_COUNT_NATIVE(414);
        ctx->c = ctx->a;
        ctx->pc = 0x42CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CB: L_42CB: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x42CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CE: L_42CE: {
        // LD B,A
        GBRT_COUNT_NATIVE(414);
        ctx->b = ctx->a;
        ctx->pc = 0x42CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CF: L_42CF: {
        // PUSH BC
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x42D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D0: L_42D0: {
        // LD A,(0xDCF7)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCF7, 16);
        ctx->pc = 0x42D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D3: L_42D3: {
        // ADD A,A
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x42D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D4: L_42D4: {
        // ADD A,0x95
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, 0x95);
        ctx->pc = 0x42D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D6: L_42D6: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x42D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D7: L_42D7: {
        // ADC A,0x44
        GBRT_COUNT_NATIVE(414);
        gb_adc8(ctx, 0x44);
        ctx->pc = 0x42D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D9: L_42D9: {
        // SUB L
        GBRT_COUNT_NATIVE(414);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x42DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DA: L_42DA: {
        // LD H,A
        GBRT_COUNT_NATIVE(414);
        ctx->h = ctx->a;
        ctx->pc = 0x42DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DB: L_42DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DC: L_42DC: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x42DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DD: L_42DD: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x42DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DE: L_42DE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x42DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DF: L_42DF: {
        // LD DE,0xCB2D
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xCB2D;
        ctx->pc = 0x42E2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E2: L_42E2: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x42E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E3: L_42E3: {
        // LD DE,0xC885
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC885;
        ctx->pc = 0x42E6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E6: L_42E6: {
        // CALL 0x446B
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x446B, 0x42E9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[418] && gb_rom_bank_of(ctx, 0x446B) == 0x02) return func_02_446b(ctx);
        return;
    }
    case 0x42E9: L_42E9: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x42EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EA: L_42EA: {
        // LD DE,0xD288
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xD288;
        ctx->pc = 0x42ED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42ED: L_42ED: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x42EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EE: L_42EE: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x42F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F0: L_42F0: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x42F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F2: L_42F2: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x42F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F4: L_42F4: {
        // LD DE,0xC899
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC899;
        ctx->pc = 0x42F7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F7: L_42F7: {
        // CALL 0x446B
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x446B, 0x42FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[418] && gb_rom_bank_of(ctx, 0x446B) == 0x02) return func_02_446b(ctx);
        return;
    }
    case 0x42FA: L_42FA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x42FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FC: L_42FC: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x42FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FE: L_42FE: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4300;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4300: L_4300: {
        // POP BC
        GBRT_COUNT_NATIVE(414);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4301;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4301: L_4301: {
        // PUSH BC
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4302;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4302: L_4302: {
        // LD A,C
        GBRT_COUNT_NATIVE(414);
        ctx->a = ctx->c;
        ctx->pc = 0x4303;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4303: L_4303: {
        // AND 0x07
        GBRT_COUNT_NATIVE(414);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x4305;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4305: L_4305: {
        // ADD A,A
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4306;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4306: L_4306: {
        // ADD A,0x9D
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, 0x9D);
        ctx->pc = 0x4308;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4308: L_4308: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x4309;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4309: L_4309: {
        // ADC A,0x44
        GBRT_COUNT_NATIVE(414);
        gb_adc8(ctx, 0x44);
        ctx->pc = 0x430B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430B: L_430B: {
        // SUB L
        GBRT_COUNT_NATIVE(414);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x430C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430C: L_430C: {
        // LD H,A
        GBRT_COUNT_NATIVE(414);
        ctx->h = ctx->a;
        ctx->pc = 0x430D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430D: L_430D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x430E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430E: L_430E: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x430F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430F: L_430F: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x4310;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4310: L_4310: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4311: L_4311: {
        // LD DE,0xCBE1
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xCBE1;
        ctx->pc = 0x4314;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4314: L_4314: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4315;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4315: L_4315: {
        // LD DE,0xC8FD
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC8FD;
        ctx->pc = 0x4318;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4318: L_4318: {
        // CALL 0x4480
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4480, 0x431B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[419] && gb_rom_bank_of(ctx, 0x4480) == 0x02) return func_02_4480(ctx);
        return;
    }
    case 0x431B: L_431B: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x431C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431C: L_431C: {
        // LD DE,0xD33C
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xD33C;
        ctx->pc = 0x431F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431F: L_431F: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4320;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4320: L_4320: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x4322;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4322: L_4322: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4324;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4324: L_4324: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4326;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4326: L_4326: {
        // LD DE,0xC911
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC911;
        ctx->pc = 0x4329;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4329: L_4329: {
        // CALL 0x4480
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4480, 0x432C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[419] && gb_rom_bank_of(ctx, 0x4480) == 0x02) return func_02_4480(ctx);
        return;
    }
    case 0x432C: L_432C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x432E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432E: L_432E: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4330;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4330: L_4330: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4332;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4332: L_4332: {
        // POP BC
        GBRT_COUNT_NATIVE(414);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4333;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4333: L_4333: {
        // PUSH BC
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4334;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4334: L_4334: {
        // LD A,C
        GBRT_COUNT_NATIVE(414);
        ctx->a = ctx->c;
        ctx->pc = 0x4335;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4335: L_4335: {
        // AND 0x07
        GBRT_COUNT_NATIVE(414);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x4337;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4337: L_4337: {
        // ADD A,A
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4338;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4338: L_4338: {
        // ADD A,0x9D
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, 0x9D);
        ctx->pc = 0x433A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433A: L_433A: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x433B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433B: L_433B: {
        // ADC A,0x44
        GBRT_COUNT_NATIVE(414);
        gb_adc8(ctx, 0x44);
        ctx->pc = 0x433D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433D: L_433D: {
        // SUB L
        GBRT_COUNT_NATIVE(414);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x433E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433E: L_433E: {
        // LD H,A
        GBRT_COUNT_NATIVE(414);
        ctx->h = ctx->a;
        ctx->pc = 0x433F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433F: L_433F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4340;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4340: L_4340: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4341;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4341: L_4341: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x4342;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4342: L_4342: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4343;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4343: L_4343: {
        // LD DE,0xCDF1
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xCDF1;
        ctx->pc = 0x4346;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4346: L_4346: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4347;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4347: L_4347: {
        // LD DE,0xC90B
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC90B;
        ctx->pc = 0x434A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434A: L_434A: {
        // CALL 0x4480
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4480, 0x434D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[419] && gb_rom_bank_of(ctx, 0x4480) == 0x02) return func_02_4480(ctx);
        return;
    }
    case 0x434D: L_434D: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x434E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434E: L_434E: {
        // LD DE,0xD54C
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xD54C;
        ctx->pc = 0x4351;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4351: L_4351: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4352;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4352: L_4352: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x4354;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4354: L_4354: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4356;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4356: L_4356: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4358;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4358: L_4358: {
        // LD DE,0xC91F
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC91F;
        ctx->pc = 0x435B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435B: L_435B: {
        // CALL 0x4480
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4480, 0x435E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[419] && gb_rom_bank_of(ctx, 0x4480) == 0x02) return func_02_4480(ctx);
        return;
    }
    case 0x435E: L_435E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x4360;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4360: L_4360: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4362;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4362: L_4362: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4364: L_4364: {
        // POP BC
        GBRT_COUNT_NATIVE(414);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4365;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4365: L_4365: {
        // LD A,C
        GBRT_COUNT_NATIVE(414);
        ctx->a = ctx->c;
        ctx->pc = 0x4366;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4366: L_4366: {
        // ADD A,0xC3
        GBRT_COUNT_NATIVE(414);
        gb_add8(ctx, 0xC3);
        ctx->pc = 0x4368;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4368: L_4368: {
        // LD L,A
        GBRT_COUNT_NATIVE(414);
        ctx->l = ctx->a;
        ctx->pc = 0x4369;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4369: L_4369: {
        // LD A,B
        GBRT_COUNT_NATIVE(414);
        ctx->a = ctx->b;
        ctx->pc = 0x436A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436A: L_436A: {
        // ADC A,0xD5
        GBRT_COUNT_NATIVE(414);
        gb_adc8(ctx, 0xD5);
        ctx->pc = 0x436C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436C: L_436C: {
        // LD H,A
        GBRT_COUNT_NATIVE(414);
        ctx->h = ctx->a;
        ctx->pc = 0x436D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436D: L_436D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x436E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436E: L_436E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x436F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436F: L_436F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(414);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4370;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4370: L_4370: {
        // CALL 0x4432
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4432, 0x4373);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[416] && gb_rom_bank_of(ctx, 0x4432) == 0x02) return func_02_4432(ctx);
        return;
    }
    case 0x4373: L_4373: {
        // LD DE,0xC903
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC903;
        ctx->pc = 0x4376;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4376: L_4376: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x02;
        ctx->pc = 0x4378;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4378: L_4378: {
        // LD C,0x08
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x08;
        ctx->pc = 0x437A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437A: L_437A: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x437D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x437D: L_437D: {
        // POP AF
        GBRT_COUNT_NATIVE(414);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x437E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437E: L_437E: {
        // CALL 0x4444
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4444, 0x4381);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[417] && gb_rom_bank_of(ctx, 0x4444) == 0x02) return func_02_4444(ctx);
        return;
    }
    case 0x4381: L_4381: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x4383;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4383: L_4383: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4385: L_4385: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4387;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4387: L_4387: {
        // LD DE,0xC917
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC917;
        ctx->pc = 0x438A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438A: L_438A: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x02;
        ctx->pc = 0x438C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438C: L_438C: {
        // LD C,0x08
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x08;
        ctx->pc = 0x438E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438E: L_438E: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x4391);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x4391: L_4391: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x4393;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4393: L_4393: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4395;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4395: L_4395: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4397;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4397: L_4397: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4398: L_4398: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4399;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4399: L_4399: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x439A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439A: L_439A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(414);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x439B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439B: L_439B: {
        // CALL 0x4432
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4432, 0x439E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[416] && gb_rom_bank_of(ctx, 0x4432) == 0x02) return func_02_4432(ctx);
        return;
    }
    case 0x439E: L_439E: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x0010;
        ctx->pc = 0x43A1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A1: L_43A1: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x43A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A2: L_43A2: {
        // LD DE,0xC952
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC952;
        ctx->pc = 0x43A5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A5: L_43A5: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x02;
        ctx->pc = 0x43A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A7: L_43A7: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x0A;
        ctx->pc = 0x43A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A9: L_43A9: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x43AC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x43AC: L_43AC: {
        // POP AF
        GBRT_COUNT_NATIVE(414);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x43AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AD: L_43AD: {
        // CALL 0x4444
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4444, 0x43B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[417] && gb_rom_bank_of(ctx, 0x4444) == 0x02) return func_02_4444(ctx);
        return;
    }
    case 0x43B0: L_43B0: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x0010;
        ctx->pc = 0x43B3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B3: L_43B3: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x43B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B4: L_43B4: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x43B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B6: L_43B6: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x43B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B8: L_43B8: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BA: L_43BA: {
        // LD DE,0xC966
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC966;
        ctx->pc = 0x43BD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BD: L_43BD: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x02;
        ctx->pc = 0x43BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BF: L_43BF: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x0A;
        ctx->pc = 0x43C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C1: L_43C1: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x43C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x43C4: L_43C4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x43C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C6: L_43C6: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x43C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C8: L_43C8: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CA: L_43CA: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x43CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CB: L_43CB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x43CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CC: L_43CC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x43CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CD: L_43CD: {
        // PUSH AF
        GBRT_COUNT_NATIVE(414);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x43CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CE: L_43CE: {
        // CALL 0x4432
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4432, 0x43D1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[416] && gb_rom_bank_of(ctx, 0x4432) == 0x02) return func_02_4432(ctx);
        return;
    }
    case 0x43D1: L_43D1: {
        // LD DE,0x0024
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x0024;
        ctx->pc = 0x43D4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D4: L_43D4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x43D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D5: L_43D5: {
        // LD DE,0xC9A0
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC9A0;
        ctx->pc = 0x43D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D8: L_43D8: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x04;
        ctx->pc = 0x43DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DA: L_43DA: {
        // LD C,0x0E
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x0E;
        ctx->pc = 0x43DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DC: L_43DC: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x43DF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x43DF: L_43DF: {
        // POP AF
        GBRT_COUNT_NATIVE(414);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x43E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E0: L_43E0: {
        // CALL 0x4444
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4444, 0x43E3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[417] && gb_rom_bank_of(ctx, 0x4444) == 0x02) return func_02_4444(ctx);
        return;
    }
    case 0x43E3: L_43E3: {
        // LD DE,0x0024
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x0024;
        ctx->pc = 0x43E6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E6: L_43E6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x43E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E7: L_43E7: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x43E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E9: L_43E9: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x43EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EB: L_43EB: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43ED: L_43ED: {
        // LD DE,0xC9B4
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xC9B4;
        ctx->pc = 0x43F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F0: L_43F0: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x04;
        ctx->pc = 0x43F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F2: L_43F2: {
        // LD C,0x0E
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x0E;
        ctx->pc = 0x43F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F4: L_43F4: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x43F7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x43F7: L_43F7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x43F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F9: L_43F9: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x43FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FB: L_43FB: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FD: L_43FD: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x43FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FE: L_43FE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(414);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x43FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FF: L_43FF: {
        // PUSH HL
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4400: L_4400: {
        // PUSH AF
        GBRT_COUNT_NATIVE(414);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4401: L_4401: {
        // CALL 0x4432
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4432, 0x4404);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[416] && gb_rom_bank_of(ctx, 0x4432) == 0x02) return func_02_4432(ctx);
        return;
    }
    case 0x4404: L_4404: {
        // LD DE,0x005C
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x005C;
        ctx->pc = 0x4407;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4407: L_4407: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4408;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4408: L_4408: {
        // LD DE,0xCA3F
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xCA3F;
        ctx->pc = 0x440B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440B: L_440B: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x03;
        ctx->pc = 0x440D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440D: L_440D: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x10;
        ctx->pc = 0x440F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440F: L_440F: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x4412);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x4412: L_4412: {
        // POP AF
        GBRT_COUNT_NATIVE(414);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4413;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4413: L_4413: {
        // CALL 0x4444
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4444, 0x4416);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[417] && gb_rom_bank_of(ctx, 0x4444) == 0x02) return func_02_4444(ctx);
        return;
    }
    case 0x4416: L_4416: {
        // LD DE,0x005C
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0x005C;
        ctx->pc = 0x4419;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4419: L_4419: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(414);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x441A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441A: L_441A: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x02;
        ctx->pc = 0x441C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441C: L_441C: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x441E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441E: L_441E: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4420;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4420: L_4420: {
        // LD DE,0xCA53
        GBRT_COUNT_NATIVE(414);
        ctx->de = 0xCA53;
        ctx->pc = 0x4423;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4423: L_4423: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(414);
        ctx->b = 0x03;
        ctx->pc = 0x4425;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4425: L_4425: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(414);
        ctx->c = 0x10;
        ctx->pc = 0x4427;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4427: L_4427: {
        // CALL 0x4456
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_call(ctx, 0x4456, 0x442A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
        return;
    }
    case 0x442A: L_442A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(414);
        ctx->a = 0x01;
        ctx->pc = 0x442C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442C: L_442C: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(414);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x442E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442E: L_442E: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(414);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4430;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4430: L_4430: {
        // POP HL
        GBRT_COUNT_NATIVE(414);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4431;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4431: L_4431: {
        // RET
        GBRT_COUNT_NATIVE(414);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4456: L_4456: {
        // PUSH BC
        GBRT_COUNT_NATIVE(415);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4457: L_4457: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(415);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4458;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4458: L_4458: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(415);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4459;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4459: L_4459: {
        // INC DE
        GBRT_COUNT_NATIVE(415);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x445A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445A: L_445A: {
        // DEC C
        GBRT_COUNT_NATIVE(415);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x445B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445B: L_445B: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(415);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4457, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[415] && gb_rom_bank_of(ctx, 0x4457) == 0x02) goto L_4457;
            return;
        }
        gbrt_timed_jump(ctx, 0x445D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445D: L_445D: {
        // POP BC
        GBRT_COUNT_NATIVE(415);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x445E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445E: L_445E: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(415);
        ctx->a = 0x28;
        ctx->pc = 0x4460;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4460: L_4460: {
        // SUB C
        GBRT_COUNT_NATIVE(415);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4461;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4461: L_4461: {
        // ADD A,E
        GBRT_COUNT_NATIVE(415);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4462;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4462: L_4462: {
        // LD E,A
        GBRT_COUNT_NATIVE(415);
        ctx->e = ctx->a;
        ctx->pc = 0x4463;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4463: L_4463: {
        // LD A,D
        GBRT_COUNT_NATIVE(415);
        ctx->a = ctx->d;
        ctx->pc = 0x4464;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4464: L_4464: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(415);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4466;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4466: L_4466: {
        // LD D,A
        GBRT_COUNT_NATIVE(415);
        ctx->d = ctx->a;
        ctx->pc = 0x4467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4467: L_4467: {
        // DEC B
        GBRT_COUNT_NATIVE(415);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4468;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4468: L_4468: {
        // JR NZ,-20
        GBRT_COUNT_NATIVE(415);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4456, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[415] && gb_rom_bank_of(ctx, 0x4456) == 0x02) goto L_4456;
            return;
        }
        gbrt_timed_jump(ctx, 0x446A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446A: L_446A: {
        // RET
        GBRT_COUNT_NATIVE(415);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4456(gb_context* ctx) { build_mode4_view(ctx); }
void func_02_4457(gb_context* ctx) { build_mode4_view(ctx); }

// ---------------------------------------------------------------------------
// Region lane_tile_source: bank 0x02, 13 instruction(s) in 1 routine(s):
//   lane_tile_source             0x4432-0x4443  reconstructed
// ---------------------------------------------------------------------------
void func_02_4432(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4432: L_4432: {
        // AND 0x03
        GBRT_COUNT_NATIVE(416);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x4434;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4434: L_4434: {
        // ADD A,A
        GBRT_COUNT_NATIVE(416);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4435;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4435: L_4435: {
        // ADD A,0xAD
        GBRT_COUNT_NATIVE(416);
        gb_add8(ctx, 0xAD);
        ctx->pc = 0x4437;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4437: L_4437: {
        // LD L,A
        GBRT_COUNT_NATIVE(416);
        ctx->l = ctx->a;
        ctx->pc = 0x4438;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4438: L_4438: {
        // ADC A,0x44
        GBRT_COUNT_NATIVE(416);
        gb_adc8(ctx, 0x44);
        ctx->pc = 0x443A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443A: L_443A: {
        // SUB L
        GBRT_COUNT_NATIVE(416);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x443B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443B: L_443B: {
        // LD H,A
        GBRT_COUNT_NATIVE(416);
        ctx->h = ctx->a;
        ctx->pc = 0x443C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443C: L_443C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(416);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x443D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443D: L_443D: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(416);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x443E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443E: L_443E: {
        // LD L,A
        GBRT_COUNT_NATIVE(416);
        ctx->l = ctx->a;
        ctx->pc = 0x443F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443F: L_443F: {
        // LD DE,0xD001
        GBRT_COUNT_NATIVE(416);
        ctx->de = 0xD001;
        ctx->pc = 0x4442;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4442: L_4442: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(416);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4443;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4443: L_4443: {
        // RET
        GBRT_COUNT_NATIVE(416);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lane_attr_source: bank 0x02, 13 instruction(s) in 1 routine(s):
//   lane_attr_source             0x4444-0x4455  reconstructed
// ---------------------------------------------------------------------------
void func_02_4444(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4444: L_4444: {
        // AND 0x03
        GBRT_COUNT_NATIVE(417);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x4446;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4446: L_4446: {
        // ADD A,A
        GBRT_COUNT_NATIVE(417);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4447;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4447: L_4447: {
        // ADD A,0xAD
        GBRT_COUNT_NATIVE(417);
        gb_add8(ctx, 0xAD);
        ctx->pc = 0x4449;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4449: L_4449: {
        // LD L,A
        GBRT_COUNT_NATIVE(417);
        ctx->l = ctx->a;
        ctx->pc = 0x444A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444A: L_444A: {
        // ADC A,0x44
        GBRT_COUNT_NATIVE(417);
        gb_adc8(ctx, 0x44);
        ctx->pc = 0x444C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444C: L_444C: {
        // SUB L
        GBRT_COUNT_NATIVE(417);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x444D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444D: L_444D: {
        // LD H,A
        GBRT_COUNT_NATIVE(417);
        ctx->h = ctx->a;
        ctx->pc = 0x444E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444E: L_444E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(417);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x444F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444F: L_444F: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(417);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4450;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4450: L_4450: {
        // LD L,A
        GBRT_COUNT_NATIVE(417);
        ctx->l = ctx->a;
        ctx->pc = 0x4451;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4451: L_4451: {
        // LD DE,0xD75C
        GBRT_COUNT_NATIVE(417);
        ctx->de = 0xD75C;
        ctx->pc = 0x4454;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4454: L_4454: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(417);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4455;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4455: L_4455: {
        // RET
        GBRT_COUNT_NATIVE(417);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region copy_three_map_rows: bank 0x02, 16 instruction(s) in 1 routine(s):
//   copy_three_map_rows          0x446B-0x447F  reconstructed
// ---------------------------------------------------------------------------
void func_02_446b(gb_context* ctx) { copy_three_map_rows(ctx); }
static void copy_three_map_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x446B: L_446B: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(418);
        ctx->b = 0x03;
        ctx->pc = 0x446D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446D: L_446D: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(418);
        ctx->c = 0x14;
        ctx->pc = 0x446F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446F: L_446F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(418);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4470: L_4470: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(418);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4471;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4471: L_4471: {
        // INC DE
        GBRT_COUNT_NATIVE(418);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4472;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4472: L_4472: {
        // DEC C
        GBRT_COUNT_NATIVE(418);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x4473;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4473: L_4473: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(418);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x446F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[418] && gb_rom_bank_of(ctx, 0x446F) == 0x02) goto L_446F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4475, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4475: L_4475: {
        // LD A,E
        GBRT_COUNT_NATIVE(418);
        ctx->a = ctx->e;
        ctx->pc = 0x4476;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4476: L_4476: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(418);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x4478;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4478: L_4478: {
        // LD E,A
        GBRT_COUNT_NATIVE(418);
        ctx->e = ctx->a;
        ctx->pc = 0x4479;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4479: L_4479: {
        // ADC A,D
        GBRT_COUNT_NATIVE(418);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x447A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447A: L_447A: {
        // SUB E
        GBRT_COUNT_NATIVE(418);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x447B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447B: L_447B: {
        // LD D,A
        GBRT_COUNT_NATIVE(418);
        ctx->d = ctx->a;
        ctx->pc = 0x447C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447C: L_447C: {
        // DEC B
        GBRT_COUNT_NATIVE(418);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x447D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447D: L_447D: {
        // JR NZ,-18
        GBRT_COUNT_NATIVE(418);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x446D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[418] && gb_rom_bank_of(ctx, 0x446D) == 0x02) goto L_446D;
            return;
        }
        gbrt_timed_jump(ctx, 0x447F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447F: L_447F: {
        // RET
        GBRT_COUNT_NATIVE(418);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_446d(gb_context* ctx) { copy_three_map_rows(ctx); }
void func_02_446f(gb_context* ctx) { copy_three_map_rows(ctx); }

// ---------------------------------------------------------------------------
// Region copy_side_strip: bank 0x02, 16 instruction(s) in 1 routine(s):
//   copy_side_strip              0x4480-0x4494  reconstructed
// ---------------------------------------------------------------------------
void func_02_4480(gb_context* ctx) { copy_side_strip(ctx); }
static void copy_side_strip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4480: L_4480: {
        // LD B,0x0B
        GBRT_COUNT_NATIVE(419);
        ctx->b = 0x0B;
        ctx->pc = 0x4482;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4482: L_4482: {
        // LD C,0x06
        GBRT_COUNT_NATIVE(419);
        ctx->c = 0x06;
        ctx->pc = 0x4484;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4484: L_4484: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(419);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4485;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4485: L_4485: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(419);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4486: L_4486: {
        // INC DE
        GBRT_COUNT_NATIVE(419);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4487;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4487: L_4487: {
        // DEC C
        GBRT_COUNT_NATIVE(419);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x4488;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4488: L_4488: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(419);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4484, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[419] && gb_rom_bank_of(ctx, 0x4484) == 0x02) goto L_4484;
            return;
        }
        gbrt_timed_jump(ctx, 0x448A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448A: L_448A: {
        // LD A,E
        GBRT_COUNT_NATIVE(419);
        ctx->a = ctx->e;
        ctx->pc = 0x448B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448B: L_448B: {
        // ADD A,0x22
        GBRT_COUNT_NATIVE(419);
        gb_add8(ctx, 0x22);
        ctx->pc = 0x448D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448D: L_448D: {
        // LD E,A
        GBRT_COUNT_NATIVE(419);
        ctx->e = ctx->a;
        ctx->pc = 0x448E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448E: L_448E: {
        // ADC A,D
        GBRT_COUNT_NATIVE(419);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x448F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448F: L_448F: {
        // SUB E
        GBRT_COUNT_NATIVE(419);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4490;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4490: L_4490: {
        // LD D,A
        GBRT_COUNT_NATIVE(419);
        ctx->d = ctx->a;
        ctx->pc = 0x4491;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4491: L_4491: {
        // DEC B
        GBRT_COUNT_NATIVE(419);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4492: L_4492: {
        // JR NZ,-18
        GBRT_COUNT_NATIVE(419);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4482, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[419] && gb_rom_bank_of(ctx, 0x4482) == 0x02) goto L_4482;
            return;
        }
        gbrt_timed_jump(ctx, 0x4494, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4494: L_4494: {
        // RET
        GBRT_COUNT_NATIVE(419);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4482(gb_context* ctx) { copy_side_strip(ctx); }
void func_02_4484(gb_context* ctx) { copy_side_strip(ctx); }

// ---------------------------------------------------------------------------
// Region draw_hud_icons: bank 0x02, 23 instruction(s) in 1 routine(s):
//   draw_hud_icons               0x4929-0x494C  reconstructed
// ---------------------------------------------------------------------------
void func_02_4929(gb_context* ctx) { draw_hud_icons(ctx); }
static void draw_hud_icons(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4929: L_4929: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(420);
        ctx->hl = 0x9E12;
        ctx->pc = 0x492C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492C: L_492C: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(420);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x492F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492F: L_492F: {
        // AND A
        GBRT_COUNT_NATIVE(420);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4930;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4930: L_4930: {
        // JR Z,7
        GBRT_COUNT_NATIVE(420);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4939, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[420] && gb_rom_bank_of(ctx, 0x4939) == 0x02) goto L_4939;
            return;
        }
        gbrt_timed_jump(ctx, 0x4932, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // LD A,0x49
        GBRT_COUNT_NATIVE(420);
        ctx->a = 0x49;
        ctx->pc = 0x4934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4934: L_4934: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4935;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4935: L_4935: {
        // INC A
        GBRT_COUNT_NATIVE(420);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4936;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(420);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4937;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4937: L_4937: {
        // JR 2
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_jump(ctx, 0x493B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[420] && gb_rom_bank_of(ctx, 0x493B) == 0x02) goto L_493B;
        return;
    }
    case 0x4939: L_4939: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x493A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493A: L_493A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(420);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x493B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493B: L_493B: {
        // LD HL,0x9E10
        GBRT_COUNT_NATIVE(420);
        ctx->hl = 0x9E10;
        ctx->pc = 0x493E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493E: L_493E: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(420);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x4941;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4941: L_4941: {
        // AND A
        GBRT_COUNT_NATIVE(420);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4942;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4942: L_4942: {
        // JR Z,6
        GBRT_COUNT_NATIVE(420);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x494A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[420] && gb_rom_bank_of(ctx, 0x494A) == 0x02) goto L_494A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4944, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4944: L_4944: {
        // LD A,0x4B
        GBRT_COUNT_NATIVE(420);
        ctx->a = 0x4B;
        ctx->pc = 0x4946;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4946: L_4946: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4947: L_4947: {
        // INC A
        GBRT_COUNT_NATIVE(420);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(420);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4949: L_4949: {
        // RET
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x494A: L_494A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x494B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494B: L_494B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(420);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x494C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // RET
        GBRT_COUNT_NATIVE(420);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4939(gb_context* ctx) { draw_hud_icons(ctx); }
void func_02_493b(gb_context* ctx) { draw_hud_icons(ctx); }
void func_02_494a(gb_context* ctx) { draw_hud_icons(ctx); }
